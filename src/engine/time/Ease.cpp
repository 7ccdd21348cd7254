#include "engine/time/Ease.h"

#include <cmath>

namespace zumbalo::engine::ease {

double linear(double t) { return t; }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return 1 - inQuad(1 - t); }
double inOutQuad(double t) { return t < 0.5 ? inQuad(2 * t) / 2 : 0.5 + outQuad(2 * t - 1) / 2; }

double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return 1 - inCubic(1 - t); }

double inExpo(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double outExpo(double t) { return 1 - inExpo(1 - t); }

double inBack(double t) {
  constexpr double pull = 1.70158;  // Backs off by a tenth of the way.
  return t * t * ((pull + 1) * t - pull);
}
double outBack(double t) { return 1 - inBack(1 - t); }

double outBounce(double t) {
  // A drop that takes one unit of time, then three bounces, each half as long and a quarter as high as the last.
  const double time = t * 2.75;
  const auto arc = [time](double peakTime, double height) { return 1 - height + inQuad(time - peakTime); };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5, 1.0 / 4);
  if (time < 2.5) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

}  // namespace zumbalo::engine::ease
