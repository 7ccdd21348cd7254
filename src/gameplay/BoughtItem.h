#pragma once

#include "engine/events/Subscription.h"
#include "shell/documents/ShopConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// Knows whether one item has been bought for the game at hand. Leaving or retrying that game uses it up.
class BoughtItem {
public:
  BoughtItem(const shell::Context& services, Scope& scope, shell::Item which);

  explicit operator bool() const { return isBought; }
  /// What the catalogue says it gives, or 0 while it is not bought.
  double effect() const;

private:
  const shell::Context& context;
  shell::Item item;
  bool isBought = false;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
