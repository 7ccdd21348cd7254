/*
 * Shows an amount in a group that can hide itself after a delay; `setValue` keeps number and text
 * together.
 */
#include "ui/CurrencyBar.h"

#include "shell/Context.h"

namespace zumbalo::ui {

CurrencyBar::CurrencyBar(shell::Context& services, engine::Group& disp, engine::Typeface& face, engine::Vec2 home)
    : group(disp, engine::hidden), context(services), txt(group, face, ""), homePlace(home) {}

void CurrencyBar::show(const engine::Pose& pose) {
  // Otherwise an earlier `animOut` would hide the bar just shown.
  hiding.cancel();
  group.showAt(pose, homePlace);
}

void CurrencyBar::animOut(engine::Millis time) {
  hiding = context.clock.after(time, [this] { hide(); });
}

void CurrencyBar::setValue(std::int64_t amount) {
  value = amount;
  txt.setNumber(value);
}

}  // namespace zumbalo::ui
