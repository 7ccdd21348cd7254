#pragma once

#include <concepts>
#include <optional>

#include "gameplay/hud/HudLayer.h"
#include "shell/Pool.h"

namespace zumbalo::gameplay {

/// The base of the pooled marks that rise from where something happened, stay a moment and fade.
class RisingPopup : public shell::Poolable {
public:
  explicit RisingPopup(HudLayer& hud) : group(hud.group, engine::hidden), clock(hud.context.clock) {}
  virtual ~RisingPopup() = default;

  void animIn(engine::Vec2 from, double rise);
  /// Goes back to its pool.
  virtual void hide();
  /// Holds the rise or the fade. The stay between them runs on.
  virtual void pause();
  virtual void resume();

  /// Where its rise will have brought it after `later` more of play.
  engine::Vec2 placeIn(engine::Millis later) const;
  /// The y at which a rise of `height` from `from` stands after `risen`.
  static double risenY(double from, double height, engine::Millis risen);

  static constexpr engine::Millis riseTime = 350ms;

protected:
  engine::Group group;
  engine::Clock& clock;

private:
  void animOut();

  engine::Task trans;
  engine::Task hold;
  engine::Vec2 start;
  double height = 0;
  engine::Millis riseStart{};  ///< Moved on by each pause, so that the rise has lasted now - riseStart.
  std::optional<engine::Millis> pausedAt;
};

/// A pool of pop-ups that pause with the game, and vanish with one that is dropped.
template <std::derived_from<RisingPopup> T>
class PopupPool : public shell::Pool<T> {
public:
  PopupPool(std::size_t count, HudLayer& hud) : shell::Pool<T>(count, hud) {
    listeners += hud.scope.onAny<Reset, Exit>([this] { this->forEachInUse(&T::hide); });
    listeners += hud.scope.on<Pause>([this] { this->forEachInUse(&T::pause); });
    listeners += hud.scope.on<Resume>([this] { this->forEachInUse(&T::resume); });
  }

private:
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
