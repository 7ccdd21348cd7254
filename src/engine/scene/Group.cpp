#include "engine/scene/Group.h"

#include <algorithm>

#include "engine/DrawList.h"

namespace zumbalo::engine {
namespace {

/// Whether a picture, text or shape that lies there can show through the window. What it draws past its bounds, as a
/// stroke or a glyph may, stays within half its size on each side. So a long list draws only the rows in its view.
bool meetsWindow(const Bounds& drawn, const Bounds& window) {
  const double xMore = drawn.width() / 2;
  const double yMore = drawn.height() / 2;
  return drawn.left - xMore < window.right && drawn.right + xMore > window.left && drawn.top - yMore < window.bottom &&
         drawn.bottom + yMore > window.top;
}

}  // namespace

Group::~Group() {
  for (Node* child : ordered) child->holder = nullptr;
}

void Group::insert(Node& child) { insert(child, ordered.size()); }

void Group::insert(Node& child, std::size_t index) {
  child.removeFromParent();
  child.holder = this;
  ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(std::min(index, ordered.size())), &child);
}

void Group::remove(Node& child) {
  // Searched from the front of the picture, where whatever is busy tends to be.
  ordered.erase(std::prev(std::find(ordered.rbegin(), ordered.rend(), &child).base()));
  child.holder = nullptr;
}

Bounds Group::localBounds() const {
  std::optional<Bounds> all;
  for (const Node* child : ordered) {
    const Bounds own = child->localBounds();
    if (own.isEmpty()) continue;
    const Bounds here = child->toParent()(own);
    all = all ? all->including(here) : here;
  }
  return all.value_or(Bounds{});
}

Bounds Group::maskBounds() const {
  const Size size = mask.image->size;
  return Bounds::centred({size.width * std::abs(mask.scale.x), size.height * std::abs(mask.scale.y)})
      .movedBy(mask.offset);
}

std::optional<Bounds> Group::window() const { return mask.image ? std::optional{maskBounds()} : std::nullopt; }

void Group::draw(DrawList& list, const Transform& toScreen, double opacity) const {
  const std::optional<Bounds> own = window();
  if (!own) {
    drawChildren(list, toScreen, opacity);
    return;
  }

  const Clipping outer = list.clipping();
  Clipping inner = outer;
  inner.window = outer.window.within(toScreen(*own));
  if (own->isEmpty() || inner.window.isEmpty()) return;
  if (mask.image) {
    const Bounds area = maskBounds();
    const Transform maskToGroup{.a = area.width(), .d = area.height(), .tx = area.left, .ty = area.top};
    inner.mask = mask.image->texture.get();
    inner.contentToMask = (toScreen * maskToGroup).inverse();
  }
  list.setClipping(inner);
  drawChildren(list, toScreen, opacity);
  list.setClipping(outer);
}

void Group::drawChildren(DrawList& list, const Transform& toScreen, double opacity) const {
  const Bounds& window = list.clipping().window;
  for (const Node* child : ordered) {
    if (!child->isVisible || child->alpha <= 0) continue;
    const Transform toChild = toScreen * child->toParent();
    if (child->asGroup() == nullptr && !meetsWindow(toChild(child->localBounds()), window)) continue;
    child->draw(list, toChild, opacity * std::min(child->alpha, 1.0));
  }
}

Bounds Container::localBounds() const {
  const Bounds fromCorner = Bounds::at({}, {std::max(size.width, 0.0), std::max(size.height, 0.0)});
  return fromCorner.movedBy(fromCorner.pointAt(anchor.value_or(anchors::centre)) * -1);
}

std::optional<Bounds> Container::window() const {
  const std::optional<Bounds> masked = Group::window();
  return masked ? masked->within(localBounds()) : localBounds();
}

}  // namespace zumbalo::engine
