#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Touch.h"
#include "engine/events/Signal.h"

namespace zumbalo::engine {

class Group;
class Node;

/// Takes each touch to whoever it is for.
///
/// A touch goes from front to back over what lies under the finger, and from each such node up through its groups,
/// until a handler claims it. Every phase finds its own way, unless a node has taken the finger over.
class TouchRouter {
public:
  explicit TouchRouter(const Group& scene);

  /// Keeps a touch for the next step. However many come between two steps, none is lost.
  void queue(const Touch& touch) { waiting.push_back(touch); }
  /// Queues a cancel for every finger that is down.
  void cancelAll();
  /// Routes the touches that have been queued.
  void deliver();

  /// From now until it lifts, the finger goes to this node's handler alone.
  void takeOver(int id, const Node& node);

  /// Hears every touch that no node claims.
  Signal<const Touch&> unclaimed;
  /// Hears every finger lift or be cancelled, whoever claimed it, and after they have.
  Signal<const Touch&> released;

private:
  using Handler = std::weak_ptr<const TouchHandler>;

  struct Finger {
    int id;
    Vec2 start;
    Vec2 last;
    std::optional<Handler> owner;
  };

  Finger* find(int id);
  void route(Touch touch);
  bool offer(const Touch& touch, const std::optional<Handler>& owner);
  void findHandlers(const Node& node, Vec2 inParent);
  void addHandlersFrom(const Node& leaf);

  const Group& root;
  std::vector<Touch> waiting;
  std::vector<Finger> fingers;
  /// Weak, since one handler may destroy the node of the next.
  std::vector<Handler> candidates;
};

}  // namespace zumbalo::engine
