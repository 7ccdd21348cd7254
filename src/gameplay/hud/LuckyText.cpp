/*
 * Each HudLucky takes a pop-up from the pool and starts it 20 below the object's position with a
 * rise of 35, so several can show together.
 */
#include "gameplay/hud/LuckyText.h"

#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t poolSize = 15;
constexpr engine::Vec2 belowObject{0, 20};
constexpr double rise = 35;

}  // namespace

LuckyText::LuckyText(HudLayer& hud) : popups(poolSize, hud) {
  lucky = hud.on<HudLucky>([this, &hud](auto& event) {
    hud.context.log("LuckyText:onHudEvent > lucky show");
    popups.get().animIn(event.target.position() + belowObject, rise);
  });
}

}  // namespace zumbalo::gameplay
