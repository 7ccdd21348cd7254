#pragma once

#include <concepts>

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
  virtual void pause() { trans.pause(); }
  virtual void resume() { trans.resume(); }

protected:
  engine::Group group;
  engine::Clock& clock;

private:
  void animOut();

  engine::Task trans;
  engine::Task hold;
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
