/*
 * Turns words of musical notation into the notes of a phrase. Each word other than a bar line
 * takes one step: a chord, a rest or a hold. `steps` is both the length so far and the start of
 * whatever comes next, so lines and whole phrases can be joined end to end.
 */
#include "bake/audio/Notation.h"

#include <array>
#include <optional>
#include <sstream>

#include <fmt/core.h>

namespace zumbalo::bake {
namespace {

constexpr double accentStrength = 1.35;
constexpr double softStrength = 0.55;
// The same key as "A4".
constexpr int unpitchedKey = 69;

/// The key of a name such as "C4", "F#5" or "Bb2".
std::optional<int> keyOf(std::string_view name) {
  if (name == "x") return unpitchedKey;
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') return {};

  // Indexed from 'A', yet octaves begin at C: C4 is 12 * 5 + 0 = 60 and A4 is 60 + 9 = 69.
  constexpr std::array semitonesAboveC{9, 11, 0, 2, 4, 5, 7};
  const int natural = 12 * (name.back() - '0' + 1) + semitonesAboveC[name[0] - 'A'];
  const std::string_view accidental = name.substr(1, name.size() - 2);
  if (accidental.empty()) return natural;
  if (accidental == "#") return natural + 1;
  if (accidental == "b") return natural - 1;
  return {};
}

/// The notes of a word such as "C5", "E4+G4?" or "A5~".
std::vector<Note> chordOf(const SourceLine& line, const std::string& word, std::size_t step) {
  // A word made of marks alone gives npos + 1, which is 0, and its empty name is then refused.
  const std::size_t marks = word.find_last_not_of("!?~") + 1;
  Note note{.start = step};
  for (const char mark : word.substr(marks)) {
    // Marks apply to the whole chord and multiply: "!?" gives 1.35 * 0.55 = 0.7425.
    if (mark == '!') note.strength *= accentStrength;
    if (mark == '?') note.strength *= softStrength;
    if (mark == '~') note.isRolled = true;
  }

  std::vector<Note> chord;
  // getline drops an empty last piece, so the added '+' makes "E4+" yield an empty name and fail.
  std::istringstream names(word.substr(0, marks) + '+');
  for (std::string name; std::getline(names, name, '+');) {
    const std::optional<int> key = keyOf(name);
    if (!key) line.fail(fmt::format("\"{}\" is not a note", word));
    note.key = *key;
    chord.push_back(note);
  }
  return chord;
}

}  // namespace

void Phrase::append(const Phrase& other) {
  for (Note note : other.notes) {
    note.start += steps;
    notes.push_back(note);
  }
  steps += other.steps;
}

void Phrase::appendBars(const SourceLine& line, std::size_t barSteps) {
  std::size_t barStart = steps;
  const auto endBar = [&] {
    // Zero turns the check off. Otherwise a bar line at either end of the line encloses an empty
    // bar and fails.
    if (barSteps != 0 && steps - barStart != barSteps) {
      line.fail(fmt::format("a bar has {} steps instead of {}", steps - barStart, barSteps));
    }
    barStart = steps;
  };

  for (const std::string& word : line.wordsFrom(1)) {
    if (word == "|") {
      endBar();
      continue;
    }
    if (word == "-") {
      // Lengthens the notes that end exactly here, a whole chord at once, even from an earlier
      // line. After a rest none do, so the hold is silent.
      for (Note& note : notes) {
        if (note.start + note.length == steps) ++note.length;
      }
    } else if (word != ".") {
      const std::vector<Note> chord = chordOf(line, word, steps);
      notes.insert(notes.end(), chord.begin(), chord.end());
    }
    ++steps;
  }
  endBar();
}

}  // namespace zumbalo::bake
