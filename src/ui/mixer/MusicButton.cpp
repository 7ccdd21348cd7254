/*
 * Puts a picture in the top right corner and reports a touch on it as `Pressed`. With the top
 * right anchor, x is the picture's right edge: `shownPlace` is flush with the screen and
 * `hiddenPlace` lies one picture width further out.
 */
#include "ui/mixer/MusicButton.h"

#include "ui/Press.h"
#include "ui/mixer/MixerSkin.h"

namespace zumbalo::ui {
namespace {

constexpr double restBeyondEdge = 50;

}  // namespace

MusicButton::MusicButton(shell::Context& services, engine::Group& disp, engine::Dispatcher& scope,
                         const MixerSkin& skin)
    : Base(services, disp), btnMusic(group, skin.frame("btn-music")) {
  xInit = context.globals.sW + restBeyondEdge;
  yInit = -context.globals.sH;
  group.anchor = engine::anchors::topRight;
  // The handler keeps a reference to the scope, which must outlive the button's touches.
  group.onTouch(pressHandler(isTouchEnabled, [&scope] { scope.send(Pressed{}); }));
}

engine::Pose MusicButton::shownPlace() const { return {.x = context.globals.sW}; }

engine::Pose MusicButton::hiddenPlace() const { return {.x = context.globals.sW + btnMusic.width()}; }

}  // namespace zumbalo::ui
