/*
 * Holds touches back until `deliver`, then routes them in the order they came. Each finger that is
 * down has an entry with its start, its last place and perhaps an owner. An owned finger goes
 * straight to that handler; for others the scene is searched from front to back, and the handlers
 * found are asked in turn until one claims the touch.
 */
#include "engine/TouchRouter.h"

#include <algorithm>

#include "engine/scene/Group.h"

namespace zumbalo::engine {
namespace {

constexpr std::size_t entriesMadeAhead = 32;

}  // namespace

TouchRouter::TouchRouter(const Group& scene) : root(scene) {
  waiting.reserve(entriesMadeAhead);
  fingers.reserve(entriesMadeAhead);
  candidates.reserve(entriesMadeAhead);
}

// Delivers first, so that the list of fingers is up to date. The cancels themselves wait for the
// next `deliver`.
void TouchRouter::cancelAll() {
  deliver();
  for (const Finger& finger : fingers) queue({TouchPhase::Cancelled, finger.id, finger.last});
}

void TouchRouter::deliver() {
  for (const Touch& touch : waiting) {
    // A finger that comes down twice has lifted unseen.
    if (touch.began()) route({TouchPhase::Cancelled, touch.id, touch.position});
    route(touch);
  }
  waiting.clear();
}

void TouchRouter::takeOver(int id, const Node& node) {
  if (Finger* finger = find(id)) finger->owner = node.touchHandler();
}

TouchRouter::Finger* TouchRouter::find(int id) {
  const auto found = std::ranges::find(fingers, id, &Finger::id);
  return found != fingers.end() ? &*found : nullptr;
}

void TouchRouter::route(Touch touch) {
  if (touch.began()) fingers.push_back({.id = touch.id, .start = touch.position});
  Finger* finger = find(touch.id);
  // Moves and lifts of a finger that is not down, such as one already cancelled, are dropped.
  if (finger == nullptr) return;
  finger->last = touch.position;
  touch.start = finger->start;

  if (!offer(touch, finger->owner)) unclaimed.emit(touch);
  if (touch.isOver()) {
    // Forgotten before `released` is emitted, so its listeners find the finger gone.
    std::erase_if(fingers, [&touch](const Finger& each) { return each.id == touch.id; });
    released.emit(touch);
  }
}

bool TouchRouter::offer(const Touch& touch, const std::optional<Handler>& owner) {
  if (owner) {
    if (const auto handler = owner->lock()) (*handler)(touch);
    // Counts as claimed even when the owner's handler is gone, so the touch passes to nobody else.
    return true;
  }
  candidates.clear();
  findHandlers(root, touch.position);
  return std::ranges::any_of(candidates, [&touch](const Handler& candidate) {
    const auto handler = candidate.lock();
    return handler && (*handler)(touch);
  });
}

void TouchRouter::findHandlers(const Node& node, Vec2 inParent) {
  if (!node.isVisible || node.alpha <= 0) return;
  const Transform toParent = node.toParent();
  // A node scaled to nothing has no inverse, and no point can be traced into it.
  if (toParent.determinant() == 0) return;
  const Vec2 point = toParent.inverse()(inParent);

  const Group* group = node.asGroup();
  const std::optional<Bounds> area = group != nullptr ? group->window() : node.localBounds();
  // A group without a window sets no bounds of its own, and its children are searched wherever the
  // point lies.
  if (area && (area->isEmpty() || !area->contains(point))) return;
  if (group == nullptr) {
    addHandlersFrom(node);
    return;
  }
  const auto children = group->children();
  std::for_each(children.rbegin(), children.rend(), [&](const Node* child) { findHandlers(*child, point); });
}

void TouchRouter::addHandlersFrom(const Node& leaf) {
  for (const Node* node = &leaf; node != nullptr; node = node->parent()) {
    const auto handler = node->touchHandler().lock();
    const auto isSame = [&handler](const Handler& other) { return other.lock() == handler; };
    // A group with several leaves under the finger is asked once, at the place of the frontmost.
    if (handler && std::ranges::none_of(candidates, isSame)) candidates.emplace_back(handler);
  }
}

}  // namespace zumbalo::engine
