#pragma once

namespace zumbalo::engine {

/// Maps the fraction of a tween's time that has passed to the fraction of the way that it has come.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inExpo(double t);
double outExpo(double t);
double inBack(double t);
double outBack(double t);
double outBounce(double t);
}  // namespace ease

}  // namespace zumbalo::engine
