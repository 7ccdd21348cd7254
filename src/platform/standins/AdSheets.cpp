/*
 * Draws what appears in place of advertisements: a poster made of shapes, a sheet with a close
 * button, a sheet that runs for a fixed time, and a small banner. Both sheets add their own parts
 * to the card that `Sheet` builds and put a poster in its picture group. They tell their owner
 * that they are done only through a callback.
 */
#include "platform/standins/AdSheets.h"

#include <array>
#include <string>

namespace zumbalo::platform {
namespace {

using engine::Color;
using engine::Gradient;
using engine::Vec2;

constexpr engine::Size posterSize{240, 96};
// Points lie about the poster's middle. Both ridges span its full width, -120 to 120, and close
// along its bottom edge at 48.
constexpr auto farRidge = std::to_array<Vec2>(
    {{-120, 48}, {-120, 14}, {-78, -20}, {-36, 16}, {4, -4}, {44, 22}, {88, -10}, {120, 16}, {120, 48}});
constexpr auto nearRidge =
    std::to_array<Vec2>({{-120, 48}, {-120, 34}, {-52, 18}, {14, 38}, {72, 22}, {120, 36}, {120, 48}});

constexpr int videoSeconds = 5;
constexpr engine::Size trackSize{216, 8};

}  // namespace

// The shapes are made in the order the header declares them, whatever the order here, which is why
// the public sun stands between private members there.
Poster::Poster(engine::Group& parent)
    : sky(parent, posterSize, {.fill = Color::bytes(120, 110, 220), .gradient = Gradient{Color::bytes(255, 170, 130)}}),
      sun(parent, 17, {.fill = Color::bytes(255, 240, 170), .gradient = Gradient{slate::accent}}, {.x = 42, .y = -16}),
      farHills(parent, farRidge, {.fill = Color::bytes(96, 78, 168), .gradient = Gradient{slate::mid}}),
      nearHills(parent, nearRidge, {.fill = Color::bytes(36, 44, 96)}),
      border(parent, posterSize,
             {.fill = slate::pale.withAlpha(0), .stroke = slate::pale, .strokeWidth = 3, .cornerRadius = 3}) {}

InterstitialSheet::InterstitialSheet(engine::Engine& host, std::string_view network, std::function<void()> onClose)
    : Sheet(host, std::string{network} + " interstitial", "A real ad network would show its advertisement here.") {
  addButton("Close", 0, true, std::move(onClose));
}

// The bar is anchored at the track's left end, -12 - 216 / 2 = -120, so scaling it makes it grow
// to the right. It reads `track.x`, so `track` must be declared before it.
VideoSheet::VideoSheet(engine::Engine& host, std::function<void()> onEnd)
    : Sheet(host, "Rewarded video", "A real ad network would play its video here."),
      track(group, trackSize, {.fill = slate::mid, .cornerRadius = 4}, {.x = -12, .y = footY}),
      progress(group, trackSize, {.fill = slate::accent, .cornerRadius = 4},
               {.x = track.x - trackSize.width / 2, .y = footY, .anchor = engine::anchors::left}),
      countdown(group, host.ports.fonts.face("System", 18), std::to_string(videoSeconds), {}, {.x = 114, .y = footY}),
      secondsLeft(videoSeconds) {
  constexpr auto length = videoSeconds * 1000ms;
  progress.xScale = engine::tinyScale;
  poster.sun.y = 26;
  playing += host.clock.tween(poster.sun).to({.y = -24}, length, engine::ease::outQuad);
  // The text starts at 5 and loses one each second, so it reaches 0 as the bar fills up. `playing`
  // is the last member and so is destroyed before the shapes its tasks change.
  playing += host.clock.every(1000ms, [this] { countdown.setNumber(--secondsLeft); });
  playing += host.clock.tween(progress).to({.xScale = 1}, length).then(std::move(onEnd));
}

// The group's origin is the strip's middle: a top left of (0, 0) puts it at (108, 16), and the
// parts are placed from there.
BannerStrip::BannerStrip(engine::Engine& engine, std::string_view network, Vec2 topLeft, std::function<void()> onClose)
    : group(engine.dialogs.systemLayer(), {.x = topLeft.x + size.width / 2, .y = topLeft.y + size.height / 2}),
      plate(group, size, {.fill = slate::mid, .gradient = Gradient{slate::deep}, .cornerRadius = 6}),
      tag(engine, group, {-69, 0}),
      label(group, engine.ports.fonts.face("System", 13), std::string{network} + " banner", {}, {.x = 23}),
      closeButton(engine, group, {.text = "x", .centre = {92, 0}, .size = {24, 24}}, std::move(onClose)) {
  group.toBack();  // Whatever covers the screen covers the banner too.
  // Centred on 23, the name runs from -30 to 76 at most, between the tag, which ends at -36, and
  // the button, which begins at 80.
  label.fitWidth(106);
}

}  // namespace zumbalo::platform
