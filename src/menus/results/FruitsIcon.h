#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/time/Task.h"
#include "gameplay/GameEvents.h"
#include "shell/Context.h"
#include "shell/Pool.h"

namespace zumbalo::menus {

/// One fruit of the statistics, and its count. It is a silhouette until the player has caught one.
/// The panel makes them ahead in a pool, and takes one for each fruit.
class FruitsIcon : public shell::Poolable {
public:
  FruitsIcon(shell::Context& services, engine::Group& panel);

  /// Stands for `kind` at `place` on the panel.
  void show(shell::FruitKind kind, engine::Vec2 place);

  /// A fruit whose every catch was in this game is a discovery: it stands white, before a shine.
  void setCount(const gameplay::Tally& tally);
  /// Lets a discovery's white fade and its shine turn.
  void anim();
  void stop() { effect.cancel(); }

private:
  void setEffect(bool isDiscovery);
  engine::FrameRef look(std::string_view suffix) const;

  shell::Context& context;
  shell::FruitKind fruit{};
  engine::Group group;
  engine::Image shine{group, context.sprites.frame("menus/icon-shine"), engine::hidden};
  engine::Image icon{group, look("-hidden")};
  engine::Image white{group, look("-white"), engine::hidden};
  engine::Text txt{group, context.charsets[shell::Charset::Snowdream1], "0", {}, {.y = 24}};
  engine::Tasks effect;
};

}  // namespace zumbalo::menus
