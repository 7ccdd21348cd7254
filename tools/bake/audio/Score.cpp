/*
 * Parses a score file and lays its sections end to end on the tracks. The first word of a line
 * picks its handler in ScoreReader: bars gather under the current section, and reach the tracks'
 * phrases only through a loop line or, without one, through finish(). The order of lines matters:
 * a track comes before its bars, a section before the loop that names it, and the bar length
 * before the bars it is to check.
 */
#include "bake/audio/Score.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

namespace zumbalo::bake {
namespace {

/// The phrase of each track that plays in a section.
using Section = std::map<std::string, Phrase>;

/// Builds a score line by line.
class ScoreReader {
public:
  explicit ScoreReader(std::filesystem::path patchFolder) : patchFolder(std::move(patchFolder)) {}

  void read(const SourceLine& line) {
    const std::string& first = line.word(0);
    if (first == "track") {
      readTrack(line);
    } else if (first == "section") {
      readSection(line);
    } else if (first == "loop") {
      readLoop(line);
    } else if (score.tracks.contains(first)) {
      // Until a section line comes, bars gather under the name that `current` starts with, so a
      // short effect needs no section line.
      sections[current][first].appendBars(line, static_cast<std::size_t>(barSteps));
    } else {
      line.readSettings(0, {{"tempo", score.tempo, 20, 1000},
                            {"beat", score.stepsPerBeat, 1, 16},
                            {"bar", barSteps, 1, 64},
                            {"swing", score.swing, 0, 0.5},
                            {"looseness", score.looseness, 0, 0.5},
                            {"room", score.room, 0.1, 4},
                            {"peak", score.peak, -40, -2}});
    }
  }

  // Without a loop line, only the section opened last is played, and once. The score is moved out,
  // so the reader is used up afterwards.
  Score finish() && {
    if (!score.loops) play(sections[current]);
    return std::move(score);
  }

private:
  void readTrack(const SourceLine& line) {
    const std::filesystem::path patch = patchFolder / (line.word(2) + ".patch");
    // Checking here lets the error name the line of the score that asks for the patch.
    if (!std::filesystem::exists(patch)) line.fail(fmt::format("there is no patch \"{}\"", line.word(2)));
    Track track{.patch = Patch(patch)};
    line.readSettings(3, {{"level", track.level, -60, 12}, {"pan", track.pan, -1, 1}, {"reverb", track.reverb, 0, 1}});
    if (!score.tracks.emplace(line.word(1), std::move(track)).second) line.fail("this track's name is taken");
  }

  void readSection(const SourceLine& line) {
    current = line.word(1);
    if (!sections.try_emplace(current).second) line.fail("this section's name is taken");
  }

  // Each word is one stretch of the loop, and sections joined by '+' in it sound together. Where
  // two of them have the same track, the later one's phrase replaces the earlier. Phrases are
  // copied as they stand now, so bars further down the file do not join in.
  void readLoop(const SourceLine& line) {
    score.loops = true;
    for (const std::string& word : line.wordsFrom(1)) {
      Section together;
      std::istringstream names(word);
      for (std::string name; std::getline(names, name, '+');) {
        const auto section = sections.find(name);
        if (section == sections.end()) line.fail(fmt::format("there is no section \"{}\"", name));
        for (const auto& [track, phrase] : section->second) together[track] = phrase;
      }
      const std::size_t steps = lengthOf(together);
      for (const auto& [track, phrase] : together) {
        // A phrase of 16 steps fills 64 in four rounds; one of 24 would leave 16 over and is
        // refused.
        if (steps % phrase.steps != 0) line.fail(fmt::format("\"{}\" does not fill \"{}\" evenly", track, word));
      }
      play(together);
    }
  }

  static std::size_t lengthOf(const Section& section) {
    std::size_t steps = 0;
    for (const auto& [track, phrase] : section) steps = std::max(steps, phrase.steps);
    return steps;
  }

  /// Adds a section to the end of the score. In a loop, short phrases repeat to fill it.
  void play(const Section& section) {
    const std::size_t end = score.steps + lengthOf(section);
    for (const auto& [track, phrase] : section) {
      Phrase& whole = score.tracks.at(track).phrase;
      // Brings the track up to where this section begins, past any sections that it sat out,
      // before append() adds to it.
      whole.steps = score.steps;
      do {
        whole.append(phrase);
      } while (score.loops && whole.steps < end);
    }
    score.steps = end;
  }

  std::filesystem::path patchFolder;
  Score score;
  std::map<std::string, Section> sections;
  std::string current;
  // A double because readSettings() writes doubles; 0 means that bars may have any length.
  double barSteps = 0;
};

}  // namespace

double Score::timeOf(std::size_t step) const {
  // At 120 beats a minute and 4 steps a beat, a step lasts 0.125 s; with a swing of 0.2, step 3
  // comes at 0.4 s instead of 0.375. As swing is at most 0.5, a late step still comes before the
  // next one.
  return (static_cast<double>(step) + (step % 2 == 1 ? swing : 0)) * 60 / (tempo * stepsPerBeat);
}

Score readScore(const std::filesystem::path& file, const std::filesystem::path& patchFolder) {
  ScoreReader reader(patchFolder);
  for (const SourceLine& line : readSourceLines(file)) reader.read(line);
  return std::move(reader).finish();
}

}  // namespace zumbalo::bake
