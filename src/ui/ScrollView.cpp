/*
 * Sets up a list's scrolling pane, tells its rows when the list hides, and closes the gap after a
 * box is removed. `leftShift` works out the new content width and, where the view would be left
 * past its end, schedules a scroll through `scrollLater`.
 */
#include "ui/ScrollView.h"

#include <utility>

#include "shell/Base.h"
#include "shell/Context.h"
#include "ui/ListItemBox.h"

namespace zumbalo::ui {
namespace {

constexpr double shiftInset = 35;  // What a shifted list counts as less than its boxes and their gaps.

}  // namespace

ScrollPane::ScrollPane(shell::Context& context, engine::Group& parent, const ScrollViewOptions& settings)
    : ScrollWidget(parent, context.clock, context.engine.touches,
                   {.size = {settings.width.value_or(context.globals.dW), settings.height},
                    .scrollsHorizontally = settings.scrollType != ScrollType::Vertical,
                    .scrollsVertically = settings.scrollType != ScrollType::Horizontal,
                    .rightPadding = settings.rPad,
                    .bottomPadding = settings.bPad}),
      scopeEvents(context.engine.trace) {
  if (!settings.mask.empty()) mask = {.image = context.image(settings.mask), .offset = settings.maskOffset};
}

ScrollView::ScrollView(shell::Context& services, engine::Group& disp, const ScrollViewOptions& options)
    : group(disp, engine::hidden), sv(services, group, options), context(services) {}

void ScrollView::show(const engine::Pose& pose) {
  group.showAt(pose);
  // Keeps the rows above whatever a subclass has drawn in `group`.
  sv.toFront();
  isActive = true;
  hasBeenShown = true;
}

void ScrollView::hide() {
  group.isVisible = false;
  shiftTimer.cancel();
  isActive = false;
  if (hasBeenShown) sv.scopeEvents.send(shell::ScopeHide{});
}

// `total` still counts the lost box here and drops at the end. Six boxes of 80 with gaps of 15
// give 6 * 95 - 35 = 535; on a screen of 480, content left of -55 scrolls back to -55.
void ScrollView::leftShift() {
  if (!isActive) return;
  const double screenWidth = context.globals.dW;
  const double width = total * (itemWidth + itemPad) - shiftInset;
  sv.setScrollWidth(std::max(width, screenWidth));
  if (width < screenWidth) {
    scrollLater(ListItemBox::shiftDelay, 0);
  } else if (width + sv.content.x < screenWidth) {
    // Waits until the boxes have finished sliding, whereas a list narrower than the screen scrolls
    // along with them.
    scrollLater(ListItemBox::shiftDelay + ListItemBox::shiftTime, screenWidth - width);
  }
  --total;
}

void ScrollView::scrollLater(engine::Millis delay, double x) {
  // The vertical position is read when the timer fires, not when it is set.
  shiftTimer = context.clock.after(delay, [this, x] { sv.scrollTo({x, sv.content.y}, ListItemBox::shiftTime); });
}

}  // namespace zumbalo::ui
