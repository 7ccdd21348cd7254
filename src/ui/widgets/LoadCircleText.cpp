#include "ui/widgets/LoadCircleText.h"

namespace zumbalo::ui {
namespace {

constexpr double spinnerX = -46;
constexpr double textLeft = -30;

}  // namespace

LoadCircleText::LoadCircleText(shell::Context& services, engine::Group& disp) : Base(services, disp) {
  loadText.group.anchor = engine::anchors::left;
}

void LoadCircleText::show(const engine::Pose& pose) {
  loadCircle.show({.x = spinnerX});
  loadText.show({.x = textLeft});
  Base::show(pose);
}

void LoadCircleText::hide() {
  loadCircle.hide();
  loadText.hide();
  Base::hide();
}

}  // namespace zumbalo::ui
