#include "bake/audio/Reverb.h"

#include <algorithm>
#include <array>

namespace zumbalo::bake {
namespace {

// In frames, 16 to 53 ms. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> delays{709, 887, 1103, 1321, 1553, 1811, 2063, 2341};
constexpr double brightness = 0.55;  // the low-pass in each path: 1 would keep all the treble
constexpr double lowCut = 0.03;      // about 200 Hz: bass in the room would only be mud
constexpr double outputGain = 0.4;

/// One way that sound takes between two walls: it arrives later, duller and weaker.
class EchoPath {
public:
  EchoPath(std::size_t frames, double decay)
      : line(frames), gain(decayed(static_cast<double>(frames) / sampleRate, decay)) {}

  double arrive() {
    dulled += brightness * (line[position] - dulled);
    return dulled * gain;
  }

  void depart(double sample) {
    line[position] = sample;
    if (++position == line.size()) position = 0;
  }

private:
  std::vector<double> line;
  double gain;
  double dulled = 0;
  std::size_t position = 0;
};

/// Spreads every echo over all paths without gain or loss: a Hadamard transform.
void scatter(std::array<double, delays.size()>& echoes) {
  for (std::size_t bit = 1; bit < echoes.size(); bit *= 2) {
    for (std::size_t i = 0; i < echoes.size(); ++i) {
      if ((i & bit) != 0) continue;
      const double a = echoes[i] / std::numbers::sqrt2;
      const double b = echoes[i + bit] / std::numbers::sqrt2;
      echoes[i] = a + b;
      echoes[i + bit] = a - b;
    }
  }
}

}  // namespace

void addReverb(const Samples& send, double decay, Stereo& mix) {
  std::vector<EchoPath> paths;
  paths.reserve(delays.size());
  for (const std::size_t frames : delays) paths.emplace_back(frames, decay);

  const std::size_t frames = send.size() + framesIn(decay);
  mix.resize(std::max(mix.size(), frames));
  double bass = 0;
  std::array<double, delays.size()> echoes{};
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double input = frame < send.size() ? send[frame] : 0;
    bass += lowCut * (input - bass);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      echoes[i] = paths[i].arrive();
      (i % 2 == 0 ? mix.left : mix.right)[frame] += static_cast<float>(echoes[i] * outputGain);
    }
    scatter(echoes);
    for (std::size_t i = 0; i < paths.size(); ++i) paths[i].depart(echoes[i] + input - bass);
  }
}

}  // namespace zumbalo::bake
