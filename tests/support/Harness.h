#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Things.h"
#include "support/Fakes.h"

namespace zumbalo::test {

inline const engine::Screen wideScreen{1136, 640};
inline const engine::Screen narrowScreen{960, 640};

/// An engine, and the hands and eyes to use it with. Tests, playtest and bench all drive the game through this.
class Harness {
public:
  static constexpr int longestWait = 36000;

  explicit Harness(Fakes& machine, const engine::Screen& screen = wideScreen);
  /// With ports of the caller's choice. `machine`'s wall clock is still the one that moves with the steps.
  Harness(Fakes& machine, engine::Ports ports, const engine::Screen& screen);

  void step(int frames = 1);
  /// Steps for this long, rounded up to whole frames.
  void wait(engine::Millis time);
  /// Steps until an event with this phase, or this bare name, is sent. False if none is.
  [[nodiscard]] bool until(std::string_view name, int mostFrames = longestWait);

  /// A finger, and then one frame.
  void down(engine::Vec2 position, int id = 0) { touch({engine::TouchPhase::Began, id, position}); }
  void move(engine::Vec2 position, int id = 0) { touch({engine::TouchPhase::Moved, id, position}); }
  void up(engine::Vec2 position, int id = 0) { touch({engine::TouchPhase::Ended, id, position}); }
  void tapAt(engine::Vec2 position);
  /// Taps the centre of the frontmost thing with this frame, image or text. False if there is none.
  bool tap(std::string_view what);

  std::vector<engine::Thing> look() const { return engine::thingsIn(engine.root); }
  /// The frontmost thing with this frame, image or text.
  std::optional<engine::Thing> find(std::string_view what) const;
  bool sees(std::string_view what) const { return find(what).has_value(); }
  int count(std::string_view what) const;

  /// How often an event with this phase, or this bare name, is in `events`.
  int heard(std::string_view name) const;

  engine::Engine engine;
  /// Runs before every step.
  std::function<void()> beforeStep;
  bool isRecording = true;  ///< Long runs turn it off.
  /// The phases and bare names of the events that were sent while recording, in order.
  std::vector<std::string_view> events;

private:
  void touch(const engine::Touch& finger);

  FakeWallClock& wallClock;
  engine::Subscription tracing;
};

}  // namespace zumbalo::test
