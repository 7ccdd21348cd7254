#pragma once

#include <cstddef>

#include "engine/events/Subscription.h"

namespace zumbalo::engine {

/// A list of listeners, called in the order in which they were added.
///
/// A listener added during `emit` does not hear that call, and one cancelled during it is not called any more.
/// The signal itself must outlive the call.
template <typename... Args>
class Signal {
public:
  Subscription listen(std::function<void(Args...)> listener) {
    dropCancelled();
    slots.push_back(std::make_shared<Slot<Args...>>(std::move(listener)));
    return Subscription{slots.back()};
  }

  void emit(Args... args) {
    ++depth;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
      if (slots[i]->isLive) slots[i]->call(args...);
    }
    --depth;
  }

private:
  void dropCancelled() {
    if (depth == 0) std::erase_if(slots, [](const auto& slot) { return !slot->isLive; });
  }

  std::vector<std::shared_ptr<Slot<Args...>>> slots;
  int depth = 0;  ///< How many calls of `emit` are under way.
};

}  // namespace zumbalo::engine
