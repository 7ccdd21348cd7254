#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zumbalo::engine {

/// What a listener and its source share. Either of them may go first.
struct Link {
  bool isLive = true;
};

/// A link that carries the listener's function. The source calls it only while it is live.
template <typename... Args>
struct Slot : Link {
  explicit Slot(std::function<void(Args...)> listener) : call(std::move(listener)) {}

  std::function<void(Args...)> call;
};

/// Keeps a listener listening. Destroying it or assigning over it cancels, also from inside the listener.
class [[nodiscard]] Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<Link> shared) : link(std::move(shared)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      link = std::move(other.link);
    }
    return *this;
  }
  ~Subscription() { cancel(); }

  void cancel() {
    if (link) link->isLive = false;
    link.reset();
  }

  /// False once it has been cancelled, or once a source that answers only once has answered.
  explicit operator bool() const { return link && link->isLive; }

private:
  std::shared_ptr<Link> link;
};

/// All that one object listens to.
class Listeners {
public:
  void operator+=(Subscription subscription) {
    std::erase_if(held, [](const Subscription& each) { return !each; });
    held.push_back(std::move(subscription));
  }

  void operator+=(std::vector<Subscription> subscriptions) {
    for (Subscription& each : subscriptions) *this += std::move(each);
  }

  void clear() { held.clear(); }

private:
  std::vector<Subscription> held;
};

}  // namespace zumbalo::engine
