#pragma once

#include <cstddef>
#include <vector>

#include "bake/audio/SourceLine.h"

namespace zumbalo::bake {

/// A note, placed and measured in steps.
struct Note {
  std::size_t start = 0;
  std::size_t length = 1;
  int key = 0;  // semitones, with middle C at 60
  double strength = 1;
  bool isRolled = false;
};

/// A run of notes for one track.
struct Phrase {
  std::vector<Note> notes;
  std::size_t steps = 0;

  void append(const Phrase& other);
  /// Appends the bars that follow the line's first word. Each must have `barSteps` steps, unless that is 0.
  void appendBars(const SourceLine& line, std::size_t barSteps);
};

}  // namespace zumbalo::bake
