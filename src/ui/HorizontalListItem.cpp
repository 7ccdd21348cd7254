/*
 * Puts a pooled row into a scroll list and takes it out again, at once or after a delay, and hides
 * it when the list reports its own hiding.
 */
#include "ui/HorizontalListItem.h"

#include "shell/Base.h"
#include "shell/Context.h"
#include "ui/ScrollView.h"

namespace zumbalo::ui {

void HorizontalListItem::show(ScrollPane& disp, const engine::Pose& pose) {
  // A hide still due from `animOut` would otherwise remove the row after it is shown again.
  pendingHide.cancel();
  disp.content.insert(group);
  group.showAt(pose);
  listHidden = disp.scopeEvents.on<shell::ScopeHide>([this] { hide(); });
  isActive = true;
  context.log("SHOWING LIST ITEM {}", name());
}

void HorizontalListItem::hide() {
  pendingHide.cancel();
  group.isVisible = false;
  group.removeFromParent();
  listHidden = {};
  isActive = false;
  context.log("DISPOSING {}", name());
  dispose();
}

void HorizontalListItem::animOut(engine::Millis time) {
  pendingHide = context.clock.after(time, [this] { hide(); });
}

}  // namespace zumbalo::ui
