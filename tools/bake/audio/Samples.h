#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace zumbalo::bake {

inline constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
  Samples left;
  Samples right;

  std::size_t size() const { return left.size(); }
  void resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
  }
};

inline std::size_t framesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * sampleRate)); }

/// In Hz. `key` counts semitones, with middle C at 60.
inline double frequencyOf(double key) { return 440 * std::exp2((key - 69) / 12); }

inline double fromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

/// What is left, after `elapsed`, of a sound that takes `decay` to die away, that is to fall by 60 dB.
inline double decayed(double elapsed, double decay) { return fromDecibels(-60 * elapsed / decay); }

/// Rises from 0 to 1 with no corner at either end, so that a fade makes no click.
inline double smoothRise(double progress) {
  return progress >= 1 ? 1 : (1 - std::cos(std::numbers::pi * progress)) / 2;
}

}  // namespace zumbalo::bake
