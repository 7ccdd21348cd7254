#pragma once

#include "engine/scene/Image.h"
#include "gameplay/hud/HudLayer.h"
#include "shell/Pool.h"

namespace zumbalo::gameplay {

/// Announces each object that has yet to enter the screen: its picture on the left edge, at the height where it flies.
class FruitArrow {
public:
  explicit FruitArrow(HudLayer& hud);

private:
  class Arrow : public shell::Poolable {
  public:
    explicit Arrow(HudLayer& layer);

    void show(const BounceObject& object, const engine::FrameRef& picture);
    void hide();
    void pause() { tracking.pause(); }
    void resume() { tracking.resume(); }

  private:
    void trackFruit();

    HudLayer& hud;
    engine::Image icon;
    const BounceObject* target = nullptr;
    std::uint64_t flight = 0;
    engine::Task tracking;
  };

  shell::EnumMap<shell::FruitKind, engine::FrameRef> fruitPictures;
  shell::EnumMap<shell::ObjectClass, engine::FrameRef> kindPictures;
  shell::Pool<Arrow> arrows;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
