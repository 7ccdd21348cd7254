/*
 * Sets a text within a fixed width and, on request, enlarges it and eases it back to its normal
 * size.
 */
#include "menus/results/BumpText.h"

namespace zumbalo::menus {
namespace {

constexpr double bumpScale = 1.3;
constexpr auto bumpTime = 100ms;

}  // namespace

BumpText::BumpText(shell::Context& context, engine::Group& parent, shell::Charset charset, engine::Vec2 place,
                   double width)
    : Group(parent, {.x = place.x, .y = place.y}),
      clock(context.clock),
      text(*this, context.charsets[charset], "", {}, {.anchor = engine::anchors::left}),
      room(width) {}

void BumpText::setText(std::string_view value) {
  text.setText(value);
  text.fitWidth(room);
}

void BumpText::bumpValue(std::string_view value) {
  setText(value);
  // The jump to 1.3 is immediate and only the return to 1 takes time, so each bump starts from the
  // full size.
  setScale(bumpScale);
  trans = clock.tween(*this).to({.scl = 1}, bumpTime, engine::ease::outQuad);
}

}  // namespace zumbalo::menus
