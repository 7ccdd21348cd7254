#include "ui/ListItemBox.h"

#include "shell/Context.h"
#include "ui/ScrollView.h"

namespace zumbalo::ui {
namespace {

constexpr double longestTapTravel = 10;  // Sideways; any more is a drag.

}  // namespace

ListItemBox::ListItemBox(shell::Context& services, engine::Dispatcher& events) : context(services), scope(events) {
  group.onTouch([this](const engine::Touch& event) { return touch(event); });
  lifts = context.engine.touches.released.listen([this](const engine::Touch& event) {
    if (event.id == finger) finger.reset();
    if (list && list->rowFinger == event.id) list->rowFinger.reset();
  });
}

void ListItemBox::show(ScrollPane& disp, const engine::Pose& pose) {
  shift.cancel();
  list = &disp;
  disp.content.insert(group);
  group.showAt(pose, {xInit, yInit});
  isActive = true;
  isTouchEnabled = true;
}

void ListItemBox::hide() {
  shift.cancel();
  group.isVisible = false;
  isActive = false;
  isTouchEnabled = false;
  dispose();
}

void ListItemBox::leftShift() {
  isTouchEnabled = false;
  shift = context.clock.tween(group)
              .wait(shiftDelay)
              .to({.x = group.x - width - xPad}, shiftTime, engine::ease::inOutQuad)
              .then([this] { isTouchEnabled = true; });
}

void ListItemBox::select() { scope.send(UserSelect{uid, *this}); }

bool ListItemBox::touch(const engine::Touch& touch) {
  if (!isTouchEnabled) return false;
  if (touch.began()) finger = list->rowFinger = touch.id;
  // A quick drag may have left the box that it began on before it is first reported. One that began on a control in
  // front of the list is that control's.
  if (touch.moved() && std::abs(touch.position.x - touch.start.x) > longestTapTravel) {
    if (touch.id == finger) finger.reset();
    if (list->rowFinger == touch.id && list->contentBounds().contains(touch.start)) list->takeFocus(touch);
  }
  if (touch.ended() && touch.id == finger) select();
  return true;
}

}  // namespace zumbalo::ui
