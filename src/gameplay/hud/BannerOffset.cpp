/*
 * Three listeners set the node's y outright from the captured yInit, so repeated loads do not add
 * up: with yInit at -200 and a banner 50 high, y is -150 after each load.
 */
#include "gameplay/hud/BannerOffset.h"

#include "shell/AdEvents.h"

namespace zumbalo::gameplay {

BannerOffset::BannerOffset(engine::Dispatcher& app, engine::Node& node, double yInit) {
  node.y = yInit;
  listeners += app.on<shell::AdLoaded>([&node, yInit](auto& ad) {
    if (ad.type == shell::AdType::Banner) node.y = yInit + ad.height;
  });
  listeners += app.on<shell::AdFail>([&node, yInit](auto& ad) {
    if (ad.type == shell::AdType::Banner) node.y = yInit;
  });
  listeners += app.on<shell::HideAds>([&node, yInit] { node.y = yInit; });
}

}  // namespace zumbalo::gameplay
