#pragma once

#include <filesystem>
#include <vector>

#include "bake/audio/Samples.h"

namespace zumbalo::bake {

/// An instrument: sine tones and bands of noise, each of which swells and dies away in its own time.
class Patch {
public:
  explicit Patch(const std::filesystem::path& file);

  /// One note, from silence to silence. `held` is in seconds.
  Samples play(int key, double held) const;

private:
  /// Times are in seconds, intervals in semitones.
  struct Layer {
    bool isNoise = false;
    double ratio = 1;  // to the note's frequency
    double level = 0;  // dB
    double attack = 0.002;
    double decay = 0.5;
    double bend = 0;      // the layer starts this far from its pitch...
    double glide = 0.05;  // ...and closes in on it with this time constant
    double vibrato = 0;
    double rate = 6;  // of the vibrato, Hz
    double q = 1;     // how narrow a band of noise is
  };

  void addLayer(const Layer& layer, int key, Samples& note) const;

  std::vector<Layer> layers;
  double release = 0;  // seconds in which a note is damped after its end; 0 lets it ring
  double damping = 0;  // how often the decays halve with each octave above middle C
};

}  // namespace zumbalo::bake
