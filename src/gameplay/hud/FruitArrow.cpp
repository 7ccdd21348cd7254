/*
 * Points to objects that are still to the left of the screen. FruitSpawn chooses a picture, by
 * fruit if the object has one and otherwise by kind, and gives the object an arrow from the pool.
 * The arrow checks its target every frame and hides itself once the target is well inside,
 * inactive or on another flight. Pause and Resume act on that per-frame task, and Reset and Exit
 * hide the arrows in use.
 */
#include "gameplay/hud/FruitArrow.h"

#include <string>

#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t poolSize = 100;
constexpr double inset = 10;
/// An object this far into the screen will not drift out again, and needs its arrow no more.
constexpr double releaseDistance = 50;

// A kind that carries no fruit needs an entry here, since its picture is looked up by kind alone.
constexpr auto kindNames = std::to_array<std::pair<ObjectKind, std::string_view>>({
    {ObjectKind::GoldenFruit, "goldenfruit"},
    {ObjectKind::Rainbow, "star"},
    {ObjectKind::Bomb, "bomb"},
    {ObjectKind::ClockFruit, "clock"},
    {ObjectKind::SpecialFruit, "special"},
    {ObjectKind::MagnetFruit, "magnet"},
    {ObjectKind::LifeFruit, "heart-swings"},
});

}  // namespace

FruitArrow::FruitArrow(HudLayer& hud) : arrows(poolSize, hud) {
  const auto picture = [&hud](std::string_view name) {
    return hud.context.sprites.frame("fruit/arrow-" + std::string{name});
  };
  // The frames are fetched once, so that a spawn builds no names.
  for (const auto fruit : shell::allOf<shell::FruitKind>) fruitPictures[fruit] = picture(nameOf(fruit));
  for (const auto& [kind, name] : kindNames) kindPictures[kind] = picture(name);

  listeners += hud.scope.on<FruitSpawn>([this](auto& event) {
    const BounceObject& object = event.target;
    const auto fruit = object.fruit();
    arrows.show(object, fruit ? fruitPictures[*fruit] : kindPictures[object.kind]);
  });
  listeners += hud.scope.onAny<Reset, Exit>([this] { arrows.forEachInUse(&Arrow::hide); });
  listeners += hud.scope.on<Pause>([this] { arrows.forEachInUse(&Arrow::pause); });
  listeners += hud.scope.on<Resume>([this] { arrows.forEachInUse(&Arrow::resume); });
}

FruitArrow::Arrow::Arrow(HudLayer& layer)
    : hud(layer),
      icon(hud.group, nullptr, {.x = hud.left() + inset, .anchor = engine::anchors::left, .isVisible = false}) {}

void FruitArrow::Arrow::show(const BounceObject& object, const engine::FrameRef& picture) {
  target = &object;
  // The pointer alone cannot tell one flight of an object from its next, so the number is kept for
  // comparison.
  flight = object.flight();
  icon.setImage(picture);
  // Begun after the object's own motion, so that it follows in the same frame.
  tracking = hud.context.clock.eachFrame([this] { trackFruit(); });
  // Places the arrow without waiting for the next frame. It may hide the arrow at once, so
  // tracking must already hold the task that hide() cancels.
  trackFruit();
}

void FruitArrow::Arrow::hide() {
  icon.isVisible = false;
  tracking.cancel();
  dispose();
}

void FruitArrow::Arrow::trackFruit() {
  const engine::Vec2 place = hud.group.contentToLocal(target->group.localToContent({}));
  if (!target->isActive() || target->flight() != flight || place.x > hud.left() + releaseDistance) {
    hide();
    return;
  }
  // With the left edge at -240, the arrow shows up to x = -240, is invisible but still tracking up
  // to -190, and is released beyond that.
  icon.isVisible = place.x <= hud.left();
  icon.y = place.y;
}

}  // namespace zumbalo::gameplay
