/*
 * Turns a patch file into layers of sine tones and filtered noise, and renders single notes from
 * them. The constructor reads and range-checks the file once; after that play() lets addLayer()
 * sum the layers into one buffer, which grows to fit the longest, and then fades the note out if
 * the patch has a release. Oscillators and filters live for one layer of one note, so the same key
 * and length always give the same samples.
 */
#include "bake/audio/Patch.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "bake/audio/SourceLine.h"

namespace zumbalo::bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr int middleC = 60;
// This stays below half the sample rate, 22050 Hz, so that tones do not alias and the tangent in
// NoiseBand stays finite and positive.
constexpr double highestFrequency = 16000;
// A layer is played for this many decay times: by then it is 90 dB down and may simply stop.
constexpr double decaysToSilence = 1.5;

class Tone {
public:
  double next(double frequency) {
    // The phase is summed up, not computed from the time, so a frequency that bends or wobbles
    // makes no jump in the wave.
    phase += turn * frequency / sampleRate;
    return std::sin(phase);
  }

private:
  double phase = 0;
};

/// White noise through a state-variable band-pass filter, as loud as a tone wherever its band lies.
class NoiseBand {
public:
  explicit NoiseBand(unsigned seed) : random(seed) {}

  double next(double frequency, double q) {
    const double white = 2.0 * static_cast<double>(random()) / static_cast<double>(std::mt19937::max()) - 1;
    const double g = std::tan(std::numbers::pi * frequency / sampleRate);
    const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / q));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    // At its centre the filter amplifies by q, over a band about g / q wide, so the noise's power
    // grows with g * q. Dividing by the root takes that out.
    return band / std::sqrt(g * q);
  }

private:
  std::mt19937 random;
  double bandState = 0;
  double lowState = 0;
};

}  // namespace

Patch::Patch(const std::filesystem::path& file) {
  for (const SourceLine& line : readSourceLines(file)) {
    const std::string& kind = line.word(0);
    if (kind != "tone" && kind != "noise") {
      line.readSettings(0, {{"release", release, 0.005, 5}, {"damping", damping, 0, 1}});
      continue;
    }
    Layer& layer = layers.emplace_back(Layer{.isNoise = kind == "noise"});
    line.readSettings(1, {{"ratio", layer.ratio, 0.1, 40},
                          {"level", layer.level, -60, 0},
                          {"attack", layer.attack, 0.0005, 2},
                          {"decay", layer.decay, 0.005, 10},
                          {"bend", layer.bend, -48, 48},
                          {"glide", layer.glide, 0.001, 2},
                          {"vibrato", layer.vibrato, 0, 12},
                          {"rate", layer.rate, 0.1, 100},
                          {"q", layer.q, 0.3, 30}});
  }
  if (layers.empty()) throw std::runtime_error(file.string() + ": a patch needs a tone or a noise");
}

Samples Patch::play(int key, double held) const {
  Samples note;
  for (const Layer& layer : layers) addLayer(layer, key, note);
  if (release > 0) {
    // With 0.5 s held and a release of 0.1 s, the fade starts at frame 22050, is at one half at
    // 24255 and ends the note at 26460. A note that has died away before `held` is left as it is.
    const std::size_t end = framesIn(held);
    note.resize(std::min(note.size(), framesIn(held + release)));
    for (std::size_t i = end; i < note.size(); ++i) {
      note[i] *= static_cast<float>(1 - smoothRise(static_cast<double>(i - end) / sampleRate / release));
    }
  }
  return note;
}

void Patch::addLayer(const Layer& layer, int key, Samples& note) const {
  // A tone whose resting pitch is too high is left out, since the clamp below would hold it at a
  // wrong pitch. Noise is only clamped.
  if (!layer.isNoise && frequencyOf(key) * layer.ratio > highestFrequency) return;

  // With a damping of 1, a decay of 0.5 s becomes 0.25 s at key 72 and 1 s at key 48.
  const double decay = layer.decay * std::exp2(-damping * (key - middleC) / 12);
  const std::size_t frames = framesIn(layer.attack + decay * decaysToSilence);
  note.resize(std::max(note.size(), frames));

  Tone tone;
  // Seeding with the key makes the noise repeatable; the noise layers of one note all filter the
  // same white noise.
  NoiseBand noise(key);
  const double fall = decayed(1.0 / sampleRate, decay);
  const double settle = std::exp(-1 / (layer.glide * sampleRate));
  double level = fromDecibels(layer.level);
  double bend = layer.bend;
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    const double wobble = layer.vibrato > 0 ? layer.vibrato * std::sin(turn * layer.rate * time) : 0;
    const double frequency = std::min(frequencyOf(key + bend + wobble) * layer.ratio, highestFrequency);
    const double wave = layer.isNoise ? noise.next(frequency, layer.q) : tone.next(frequency);
    note[i] += static_cast<float>(wave * level * smoothRise(time / layer.attack));
    // The decay starts only when the attack is over, which is why `frames` counts the attack in
    // full and the decay on top.
    if (time >= layer.attack) level *= fall;
    bend *= settle;
  }
}

}  // namespace zumbalo::bake
