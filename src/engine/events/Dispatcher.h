#pragma once

#include <map>
#include <string_view>
#include <type_traits>

#include "engine/events/Signal.h"

namespace zumbalo::engine {

/// The name and the phase of a kind of event. A bare event has no phase.
struct EventId {
  std::string_view name;
  std::string_view phase;
};

/// An event is any struct with a `static constexpr EventId id`.
template <typename E>
concept Event = std::is_same_v<decltype(E::id), const EventId>;

/// Hears of every event on every dispatcher, just before its listeners do.
using EventTrace = Signal<const EventId&>;

/// Hands typed events to their listeners: at once, in order of subscription, and nested where a listener sends.
class Dispatcher {
public:
  explicit Dispatcher(EventTrace& everyEvent) : trace(everyEvent) {}
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  /// The listener takes the event, or nothing where the event's fields are of no interest.
  template <Event E, typename Listener>
  Subscription on(Listener listener) {
    return listen(E::id, [listener = std::move(listener)]([[maybe_unused]] const void* event) {
      if constexpr (std::is_invocable_v<const Listener&>) {
        listener();
      } else {
        listener(*static_cast<const E*>(event));
      }
    });
  }

  /// One listener for several kinds of event: `listeners += scope.onAny<Reset, Exit>([this] { hide(); })`.
  template <Event... Es, typename Listener>
  [[nodiscard]] std::vector<Subscription> onAny(const Listener& listener) {
    std::vector<Subscription> subscriptions;
    (subscriptions.push_back(on<Es>(listener)), ...);
    return subscriptions;
  }

  template <Event E>
  void send(const E& event) {
    send(E::id, &event);
  }

private:
  Subscription listen(const EventId& id, std::function<void(const void*)> listener);
  void send(const EventId& id, const void* event);

  EventTrace& trace;
  std::map<const EventId*, Signal<const void*>> signals;  ///< Each kind's `id` has an address of its own.
};

}  // namespace zumbalo::engine
