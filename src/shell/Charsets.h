#pragma once

#include <map>

#include "engine/BitmapFont.h"

namespace zumbalo::engine {
class Engine;
}

namespace zumbalo::shell {

class Logger;

/// A bitmap font at one scale.
enum class Charset { Snowdream1, UpgradeMenu, FruitCount, Score, HudScore, ItemCost, HudRings, LvlUp };

/// The game's bitmap fonts: `engine::Text score{group, charsets[Charset::HudScore], "0"}`.
class Charsets {
public:
  Charsets(engine::Engine& host, const Logger& logger) : engine(host), log(logger) {}

  /// Loads them all, so that none is loaded in play.
  void registerAll();

  /// One that can't be loaded is logged and draws nothing.
  engine::Typeface& operator[](Charset charset);

private:
  engine::BitmapFont load(Charset charset);

  engine::Engine& engine;
  const Logger& log;
  std::map<Charset, engine::BitmapFont> fonts;
};

}  // namespace zumbalo::shell
