#pragma once

#include "engine/events/Dispatcher.h"
#include "engine/scene/Node.h"

namespace zumbalo::gameplay {

/// Keeps a node of the HUD's top band at `yInit`, or that far below the banner ad while one shows.
class BannerOffset {
public:
  BannerOffset(engine::Dispatcher& app, engine::Node& node, double yInit);

private:
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
