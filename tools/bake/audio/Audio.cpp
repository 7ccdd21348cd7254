#include "bake/audio/Audio.h"

#include <algorithm>
#include <stdexcept>

#include "bake/audio/Ogg.h"
#include "bake/audio/Sequencer.h"

namespace zumbalo::bake {
namespace {

constexpr double inaudible = -50;  // dB below an effect's peak
constexpr double fadeOut = 0.02;   // seconds
constexpr double leadIn = 0.004;   // seconds of silence: the encoder smears an attack a little backwards in time

float levelAt(const Stereo& sound, std::size_t frame) {
  return std::max(std::abs(sound.left[frame]), std::abs(sound.right[frame]));
}

float peakOf(const Stereo& sound) {
  float peak = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) peak = std::max(peak, levelAt(sound, i));
  return peak;
}

/// Lays whatever rings past the end of a loop over its start, where the next round will hear it.
void wrapTail(Stereo& sound, std::size_t frames) {
  for (Samples* channel : {&sound.left, &sound.right}) {
    for (std::size_t i = frames; i < channel->size(); ++i) (*channel)[i % frames] += (*channel)[i];
  }
  sound.resize(frames);
}

/// Ends an effect as soon as it is inaudible, which frees its channel, and puts silence at both its ends.
void trim(Stereo& sound) {
  const double floor = peakOf(sound) * fromDecibels(inaudible);
  std::size_t end = sound.size();
  while (levelAt(sound, end - 1) < floor) --end;

  sound.resize(end + framesIn(fadeOut));
  for (Samples* channel : {&sound.left, &sound.right}) {
    for (std::size_t i = end; i < channel->size(); ++i) {
      (*channel)[i] *= static_cast<float>(1 - smoothRise(static_cast<double>(i - end) / sampleRate / fadeOut));
    }
    channel->insert(channel->begin(), framesIn(leadIn), 0);
  }
}

void normalise(Stereo& sound, double decibels) {
  const auto gain = static_cast<float>(fromDecibels(decibels) / peakOf(sound));
  for (Samples* channel : {&sound.left, &sound.right}) {
    for (float& sample : *channel) sample *= gain;
  }
}

}  // namespace

void bakeSound(const std::filesystem::path& source, const std::filesystem::path& ogg) {
  const Score score = readScore(source, (source.parent_path() / "../patches").lexically_normal());
  Stereo sound = perform(score);
  if (peakOf(sound) == 0) throw std::runtime_error(source.string() + ": the score is silent");

  if (score.loops) {
    wrapTail(sound, framesIn(score.timeOf(score.steps)));
  } else {
    trim(sound);
  }
  normalise(sound, score.peak);
  writeOgg(sound, ogg);
}

}  // namespace zumbalo::bake
