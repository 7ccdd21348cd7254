/*
 * Renders a score to stereo, track by track. Notes in steps become strokes in seconds, the patch's
 * samples for them are summed into one mono buffer, and perform() pans that into the mix and adds
 * a share to a common send. The room comes last, since it needs the finished send. One generator
 * with a fixed seed runs through all tracks in the map's order, so a score comes out the same each
 * time, but an added stroke alters the looseness of those after it.
 */
#include "bake/audio/Sequencer.h"

#include <algorithm>
#include <random>

#include "bake/audio/Reverb.h"

namespace zumbalo::bake {
namespace {

constexpr double rollInterval = 0.085;  // seconds between the strokes of a roll
constexpr double rollStrength = 0.28;   // of its later strokes, against the first

/// One blow on an instrument; times are in seconds.
struct Stroke {
  double time;
  double held;
  int key;
  double strength;
};

std::vector<Stroke> strokesOf(const Score& score, const Phrase& phrase) {
  std::vector<Stroke> strokes;
  for (const Note& note : phrase.notes) {
    const double start = score.timeOf(note.start);
    const double held = score.timeOf(note.start + note.length) - start;
    // A roll held for 0.5 s gets 6 strokes, 0.083 s each. The minimum of 1 keeps the shortest
    // rolls audible and the division below valid.
    const long count = note.isRolled ? std::max(1L, std::lround(held / rollInterval)) : 1;
    const double each = held / static_cast<double>(count);
    // Strokes a whole number of periods apart add up; others would cancel what still rings, at some pitches only.
    const double period = 1 / frequencyOf(note.key);
    for (long i = 0; i < count; ++i) {
      // At key 69 a period is 1/440 s, so a second stroke due after 0.0833 s, or 36.7 periods,
      // moves to 37 periods, 0.0841 s.
      const double delay = std::round(each * static_cast<double>(i) / period) * period;
      strokes.push_back({start + delay, each, note.key, note.strength * (i == 0 ? 1 : rollStrength)});
    }
  }
  return strokes;
}

Samples playTrack(const Score& score, const Track& track, std::mt19937& random) {
  Samples played;
  // Strokes of equal key and length share one rendering; strength and looseness enter only through
  // the gain.
  std::map<std::pair<int, std::size_t>, Samples> notes;
  for (const Stroke& stroke : strokesOf(score, track.phrase)) {
    Samples& note = notes[{stroke.key, framesIn(stroke.held)}];
    if (note.empty()) note = track.patch.play(stroke.key, stroke.held);

    const double slip = score.looseness * static_cast<double>(random()) / static_cast<double>(std::mt19937::max());
    const auto gain = static_cast<float>(fromDecibels(track.level) * stroke.strength * (1 - slip));
    const std::size_t start = framesIn(stroke.time);
    played.resize(std::max(played.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) played[start + i] += note[i] * gain;
  }
  return played;
}

}  // namespace

Stereo perform(const Score& score) {
  std::mt19937 random;
  Stereo mix;
  Samples send;
  for (const auto& [name, track] : score.tracks) {
    const Samples played = playTrack(score, track, random);
    mix.resize(std::max(mix.size(), played.size()));
    send.resize(mix.size());

    // Equal power: the squares of both gains add up to 1, so a track is as loud at the side as in
    // the middle, where each gain is 0.71.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(std::cos(angle));
    const auto right = static_cast<float>(std::sin(angle));
    const auto reverb = static_cast<float>(track.reverb);
    for (std::size_t i = 0; i < played.size(); ++i) {
      mix.left[i] += played[i] * left;
      mix.right[i] += played[i] * right;
      send[i] += played[i] * reverb;
    }
  }
  addReverb(send, score.room, mix);
  return mix;
}

}  // namespace zumbalo::bake
