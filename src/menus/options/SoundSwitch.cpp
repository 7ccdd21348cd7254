/*
 * Flips one sound setting and keeps the knob in step with it. The knob follows the AdjustVolume
 * event and not the touch, so two switches for the same setting, on different boards, stay alike.
 */
#include "menus/options/SoundSwitch.h"

#include "ui/Press.h"

namespace zumbalo::menus {
namespace {

// From the icon's centre to the switch's.
constexpr double sfxIconGap = 70;
constexpr double musicIconGap = 60;

}  // namespace

SoundSwitch::SoundSwitch(shell::Context& services, engine::Group& board, shell::VolumeTarget volume, engine::Vec2 place,
                         const bool& isEnabled)
    : context(services),
      target(volume),
      icon(board, context.sprites.frame(isSfx() ? "menus/icon-sfx" : "menus/icon-music"),
           {.x = place.x - (isSfx() ? sfxIconGap : musicIconGap), .y = place.y}),
      group(board, {.x = place.x, .y = place.y}),
      following(context.app.on<shell::AdjustVolume>([this] { showKnob(); })) {
  group.onTouch(ui::pressHandler(isEnabled, [this] { flip(); }));
  showKnob();
}

void SoundSwitch::flip() {
  const bool isOn = !flag();
  // The flag must change before the event goes out, since showKnob reads it while answering.
  flag() = isOn;
  // The volume is either full or zero, with nothing in between.
  context.app.send(shell::AdjustVolume{target, isOn ? 1.0 : 0.0});
  (isSfx() ? context.data.user.sfx : context.data.user.music) = isOn;
  context.data.save();
}

void SoundSwitch::showKnob() {
  knobOn.isVisible = flag();
  knobOff.isVisible = !flag();
}

}  // namespace zumbalo::menus
