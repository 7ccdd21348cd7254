/*
 * Draws one fruit, its count and a discovery effect in two steps: setCount() picks the pictures
 * and puts the effect in its starting pose, and anim() later sets it moving. setCount() goes by
 * the fruit that show() stored, so show() comes first.
 */
#include "menus/results/FruitsIcon.h"

#include <fmt/format.h>

namespace zumbalo::menus {
namespace {

constexpr double countScale = 0.35;
constexpr double roomForCount = 32;
constexpr double flashScale = 1.2;
constexpr auto flashTime = 500ms;
constexpr double shineTurn = 0.5;  ///< Degrees a frame.

}  // namespace

FruitsIcon::FruitsIcon(shell::Context& services, engine::Group& panel)
    : context(services), group(panel, engine::hidden) {
  txt.setScale(countScale);
}

void FruitsIcon::show(shell::FruitKind kind, engine::Vec2 place) {
  fruit = kind;
  icon.setImage(look(context.data.user.fruits[fruit] > 0 ? "" : "-hidden"));
  white.setImage(look("-white"));
  group.showAt({}, place);
}

void FruitsIcon::setCount(const gameplay::Tally& tally) {
  const int count = tally.fruits[fruit];
  const std::int64_t everCaught = context.data.user.fruits[fruit];
  txt.setNumber(count);
  txt.fitWidth(roomForCount, countScale);
  icon.setImage(look(everCaught > 0 ? "" : "-hidden"));
  // With 3 caught in this game and 3 ever, the fruit is new; with 3 and 10 it is not. The first
  // test keeps 0 and 0 from passing as a discovery.
  setEffect(count > 0 && count == everCaught);
}

void FruitsIcon::setEffect(bool isDiscovery) {
  stop();
  white.set({.scl = 1, .alpha = 1});
  white.isVisible = shine.isVisible = isDiscovery;
}

void FruitsIcon::anim() {
  // The shine's visibility doubles as the record that setEffect() was given a discovery.
  if (!shine.isVisible) return;
  stop();
  white.setScale(flashScale);
  effect += context.clock.tween(white).to({.scl = 1, .alpha = 0}, flashTime);
  // Has no end of its own; stop() ends it.
  effect += context.clock.eachFrame([this] { shine.rotation += shineTurn; });
}

engine::FrameRef FruitsIcon::look(std::string_view suffix) const {
  return context.sprites.frame(fmt::format("menus/icon-{}{}", nameOf(fruit), suffix));
}

}  // namespace zumbalo::menus
