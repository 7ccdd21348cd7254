#pragma once

#include "gameplay/BoughtItem.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/objects/Magnet.h"

namespace zumbalo::gameplay {

class BounceObject;

/// Lets the rings out of the crate: a handful for each catch, and a stream for a golden one.
class Coins {
public:
  Coins(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const engine::Node& player);

private:
  void onCatch(const BounceObject& caught);
  void spawnStream();

  shell::Context& context;
  Scope& scope;
  Magnet magnet;
  BoughtItem longerGolden;
  shell::Pool<Coin> pool;
  double streamLength = 0;  ///< In frames.
  int streamFrame = 0;
  engine::Task stream;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
