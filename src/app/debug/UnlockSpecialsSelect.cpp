/*
 * Lays out numbered buttons below a title, and on a press lights that button, stores its level and
 * target in the player's record and saves at once. A ClearData event on the menu's scope puts
 * every button out, as the numbers start at 1 and it marks 0.
 */
#include "app/debug/UnlockSpecialsSelect.h"

#include "shell/Context.h"

namespace zumbalo::app {
namespace {

constexpr int buttonCount = 6;
constexpr engine::Size buttonSize{45, 55};
constexpr double pitch = 55;
constexpr double titleSize = 24;
constexpr double titleGap = 5;
constexpr double selectedBorder = 2;

}  // namespace

UnlockSpecialsSelect::UnlockSpecialsSelect(shell::Context& services, engine::Group& disp, engine::Dispatcher& scope,
                                           engine::Vec2 place)
    : context(services),
      group(disp, {.x = place.x, .y = place.y}),
      txt(group, context.font(context.globals.fontChoice, titleSize), "Select Unlock Special Level"),
      onClearData(scope.on<ClearData>([this] { mark(0); })) {
  const double rowY = txt.height() / 2 + titleGap + buttonSize.height / 2;
  for (int value = 1; value <= buttonCount; ++value) {
    // Centres the row on the group: with six buttons the first stands at (1 - 3.5) * 55 = -137.5
    // and the last at 137.5. Dividing by 2.0 keeps the half, which whole numbers would drop.
    const engine::Vec2 home{(value - (buttonCount + 1) / 2.0) * pitch, rowY};
    buttons.emplace_back(context, group, std::to_string(value), buttonSize, home).onPress([this, value] {
      select(value);
    });
  }
  mark(context.data.user.level);
}

void UnlockSpecialsSelect::select(int value) {
  mark(value);
  const auto& targets = context.config().game.unlockSpecials;
  const auto index = static_cast<std::size_t>(value - 1);
  context.data.user.specialsLevel = value - 1;
  // Buttons count from 1, levels and targets from 0, so button 3 stores level 2 and the third
  // target. A button beyond the configured targets stores none, where a plain lookup would read
  // past the end.
  context.data.user.trackUnlockSpecials = index < targets.size() ? targets[index] : std::nullopt;
  context.data.save();
}

void UnlockSpecialsSelect::mark(int value) {
  int number = 0;
  for (DebugButton& button : buttons) {
    const bool isSelected = ++number == value;
    button.setLit(isSelected);
    button.bkgr.setStrokeWidth(isSelected ? selectedBorder : 0);
  }
}

}  // namespace zumbalo::app
