#include "platform/standins/Sheet.h"

namespace zumbalo::platform {
namespace {

using engine::Gradient;
using engine::ShapeStyle;

constexpr std::string_view font = "System";
constexpr ShapeStyle cardStyle{
    .fill = slate::mid, .gradient = Gradient{slate::deep}, .stroke = slate::pale, .strokeWidth = 2, .cornerRadius = 16};
constexpr ShapeStyle mainButton{
    .fill = slate::accent, .gradient = Gradient{engine::Color::bytes(240, 150, 30)}, .cornerRadius = 11};
constexpr ShapeStyle plainButton{.fill = slate::mid, .stroke = slate::pale, .strokeWidth = 1.5, .cornerRadius = 11};
constexpr auto fadeTime = 150ms;

}  // namespace

// The corner radius is half the plate's height of 17, which makes its ends round.
StandinTag::StandinTag(engine::Engine& engine, engine::Group& parent, engine::Vec2 centre)
    : plate(parent, {66, 17}, {.fill = slate::accent, .cornerRadius = 8.5}, {.x = centre.x, .y = centre.y}),
      label(parent, engine.ports.fonts.face(font, 11), "STAND-IN", {.color = slate::deep},
            {.x = centre.x, .y = centre.y}) {}

SheetButton::SheetButton(engine::Engine& engine, engine::Group& parent, const Look& look, std::function<void()> action)
    : plate(parent, look.size, look.isMain ? mainButton : plainButton, {.x = look.centre.x, .y = look.centre.y}),
      label(parent, engine.ports.fonts.face(font, 15), look.text,
            {.color = look.isMain ? slate::deep : engine::colors::white}, {.x = look.centre.x, .y = look.centre.y}) {
  // The handler holds `this`, so a button must stay at its address once made. It touches no member
  // after `action`, which may have destroyed the button.
  plate.onTouch([this, action = std::move(action)](const engine::Touch& touch) {
    // The finger is remembered so that the lift of another one doesn't set off the action.
    if (touch.began()) finger = touch.id;
    if (touch.ended() && finger == touch.id && plate.contentBounds().contains(touch.start)) action();
    return true;
  });
}

// The group's origin is the middle of the content, and the card lies about it. At y -125 the tag
// straddles the card's top edge. Buttons at `footY` 93, 34 high, end at 110, which leaves 15 above
// the bottom edge.
Sheet::Sheet(engine::Engine& host, std::string_view heading, std::string_view explanation)
    : engine(host),
      group(host.dialogs.systemLayer(),
            {.x = host.screen.content.width / 2, .y = host.screen.content.height / 2, .alpha = 0.3}),
      screen(group, host.screen.content, {.fill = engine::colors::black.withAlpha(0.7)}),
      card(group, size, cardStyle),
      tag(host, group, {0, -size.height / 2}),
      title(group, host.ports.fonts.face(font, 22), heading, {}, {.y = -94}),
      message(group, host.ports.fonts.face(font, 13), explanation,
              {.color = slate::pale, .width = size.width - 40, .align = engine::Align::Centre}, {.y = 50}),
      fade(host.clock.tween(group).to({.alpha = 1}, fadeTime)),
      picture(group, {.y = -24}) {
  screen.onTouch(engine::swallowTouch);
}

void Sheet::addButton(std::string_view text, double x, bool isMain, std::function<void()> action) {
  // A deque doesn't move its elements when it grows at the end, so the handlers of earlier buttons
  // keep pointing at them.
  buttons.emplace_back(engine, group, SheetButton::Look{.text = text, .centre = {x, footY}, .isMain = isMain},
                       std::move(action));
}

}  // namespace zumbalo::platform
