/*
 * Walks the tree depth first and lists the leaves that show, in the order of their groups'
 * children. Transform, opacity and clip window are handed down by value, so what a group adds
 * affects its own descendants and not its siblings.
 */
#include "engine/scene/Things.h"

#include "engine/scene/Group.h"

namespace zumbalo::engine {
namespace {

void collect(const Node& node, const Transform& parentToContent, double alpha, std::optional<Bounds> window,
             std::vector<Thing>& things) {
  if (!node.isVisible || node.alpha <= 0) return;
  const Transform toContent = parentToContent * node.toParent();
  // Capped, so that an alpha of 2 in a group of 0.5 does not come out as 1.
  alpha *= std::min(node.alpha, 1.0);

  if (const Group* group = node.asGroup()) {
    if (const std::optional<Bounds> own = group->window()) {
      if (own->isEmpty()) return;
      // Nested windows are cut down to what they share, in content units.
      window = window ? window->within(toContent(*own)) : toContent(*own);
    }
    for (const Node* child : group->children()) collect(*child, toContent, alpha, window, things);
    return;
  }

  const Label label = node.label();
  const Bounds bounds = toContent(node.localBounds());
  if (label.name.empty() || (window && window->within(bounds).isEmpty())) return;
  things.push_back({label.kind, std::string{label.name}, bounds, alpha});
}

}  // namespace

std::vector<Thing> thingsIn(const Group& root) {
  std::vector<Thing> things;
  collect(root, {}, 1, std::nullopt, things);
  return things;
}

}  // namespace zumbalo::engine
