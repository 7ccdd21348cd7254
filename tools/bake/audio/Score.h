#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/audio/Notation.h"
#include "bake/audio/Patch.h"

namespace zumbalo::bake {

/// One player of a score: an instrument, its place in the mix and all that it plays.
struct Track {
  Patch patch;
  double level = 0;   // dB
  double pan = 0;     // -1 is left, 1 right
  double reverb = 0;  // the share sent to the room
  Phrase phrase;
};

/// An effect or a piece of music, with its sections laid end to end. assets/audio/README.md describes the file.
struct Score {
  double tempo = 120;  // beats a minute
  double stepsPerBeat = 4;
  double swing = 0;      // how late every second step comes, in steps
  double looseness = 0;  // how much the strength of a stroke varies, as a share
  double room = 0.4;     // seconds in which the reverb dies away
  double peak = -6;      // dBFS
  bool loops = false;
  std::size_t steps = 0;
  std::map<std::string, Track> tracks;

  /// When a step comes, in seconds.
  double timeOf(std::size_t step) const;
};

Score readScore(const std::filesystem::path& file, const std::filesystem::path& patchFolder);

}  // namespace zumbalo::bake
