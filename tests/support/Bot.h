#pragma once

#include "engine/SeededRandom.h"
#include "gameplay/Field.h"
#include "support/Forecast.h"
#include "support/Harness.h"

namespace zumbalo::test {

/// How well a bot plays. The defaults are those of a decent human.
struct Skill {
  int framesPerThought = 15;
  int framesPerPress = 5;     ///< The finger changes no more often than this.
  std::size_t attention = 3;  ///< How many objects it keeps in mind: those that come down first.
  int misjudgement = 36;      ///< How far off it can be about a landing that is a second away.
  bool chasesRings = true;
  bool swipes = true;
};

/// Plain steering with no human failings, and nothing but the objects in mind.
inline constexpr Skill flawless{.framesPerThought = 2,
                                .framesPerPress = 1,
                                .attention = 20,
                                .misjudgement = 0,
                                .chasesRings = false,
                                .swipes = false};

/// Plays the game, and the tutorial too. It sees what is in the air and acts by touches alone, and only while there is
/// a bush to steer. It has dice of its own, so watching a game changes nothing in it.
class Bot {
public:
  Bot(Harness& driver, const gameplay::Field& playField, const Skill& ability = {}, std::uint64_t seed = 1);

  /// Plays for this many frames and then lifts its finger. Stops early, and answers true, at the event of that name.
  bool play(int frames, std::string_view until = "showGameOverMenu");
  /// Queues the touches for the next step, for a caller that does the stepping.
  void act();

private:
  void think();
  void look();
  void patrol();
  std::optional<double> ringWithinReach(const std::optional<Forecast::Landing>& duty) const;
  void hold(int side);
  void swipe();
  engine::Vec2 placeOf(int side) const;

  Harness& harness;
  gameplay::Field field;
  Skill skill;
  engine::SeededRandom dice;
  Forecast seen;
  Forecast trial;
  double target = 0;  ///< The x that it is making for.
  int heldSide = 0;
  std::int64_t nextThought = 0;
  std::int64_t nextPress = 0;
};

}  // namespace zumbalo::test
