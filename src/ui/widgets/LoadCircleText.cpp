#include "ui/widgets/LoadCircleText.h"

#include <algorithm>

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr double spinnerX = -46;
constexpr double textLeft = -30;
constexpr double spinnerHalf = 10;
constexpr double margin = 10;  ///< From the edges of the screen.
/// It stands 20 above the bottom of the screen, under the logo's word mark, with room for two lines.
constexpr double roomBelow = 16;
constexpr double roomHeight = 50;

}  // namespace

LoadCircleText::LoadCircleText(shell::Context& services, engine::Group& disp) : Base(services, disp) {
  loadText.group.anchor = engine::anchors::left;
}

void LoadCircleText::show(const engine::Pose& pose) {
  const Places places = layOut();
  loadCircle.show({.x = places.spinner.x, .y = places.spinner.y});
  loadText.show({.x = places.text.x, .y = places.text.y});
  Base::show(pose);
}

LoadCircleText::Places LoadCircleText::layOut() {
  // Its origin is the centre of the screen's width.
  const double right = context.globals.sW - margin;
  if (textLeft + loadText.size().width <= right) return {{spinnerX, 0}, {textLeft, 0}};

  const double besideSpinner = textLeft - (spinnerX - spinnerHalf);
  loadText.fitBox({context.globals.dW - 2 * margin - besideSpinner, roomHeight});
  const engine::Size size = loadText.size();
  const double y = std::min(0.0, roomBelow - size.height / 2);
  const double shift = right - (textLeft + size.width);
  return {{spinnerX + shift, y}, {textLeft + shift, y}};
}

void LoadCircleText::hide() {
  loadCircle.hide();
  loadText.hide();
  Base::hide();
}

}  // namespace zumbalo::ui
