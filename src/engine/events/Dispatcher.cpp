/*
 * Keeps one signal for each event id's address, and tells the trace of an event before that
 * signal's listeners.
 */
#include "engine/events/Dispatcher.h"

namespace zumbalo::engine {

Subscription Dispatcher::listen(const EventId& id, std::function<void(const void*)> listener) {
  return signals[&id].listen(std::move(listener));
}

void Dispatcher::send(const EventId& id, const void* event) {
  const auto found = signals.find(&id);
  trace.emit(id);
  if (found != signals.end()) found->second.emit(event);
}

}  // namespace zumbalo::engine
