#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace zumbalo::engine {
class Engine;
}

namespace zumbalo::shell {

class Logger;

/// A sequence by the names of its frames: `count` frames in their atlas's order, of which `frame` is the first.
struct SequenceEntry {
  std::string_view name;
  std::string_view frame;
  int count = 1;
  std::optional<engine::Millis> time;
  int loopCount = 0;
  engine::LoopDirection loopDirection = engine::LoopDirection::Forward;
};

/// Turns frame names into pictures, whichever atlas holds them:
///
///     engine::Image icon{group, sprites.frame("hud/icon-ring")};
///     engine::Sprite eye = sprites.newSprite(head, eyeSequences, {.x = 9});
class Sprites {
public:
  Sprites(engine::Engine& host, const Logger& logger) : engine(host), log(logger) {}

  /// Loads the atlas of that name in `assetsDir` + "Sprites/", and those numbered from 1. Only the first call counts.
  void loadSheet(std::string_view sheet, std::string_view assetsDir = {});
  /// Forgets all atlases. Pictures that are in use stay whole.
  void removeSheets();

  /// Null for a name that no loaded atlas knows.
  engine::FrameRef findSheet(std::string_view frameName) const;
  /// The same for a name that ought to be known: one that is not is logged, once.
  engine::FrameRef frame(std::string_view name);

  engine::Sprite newSprite(engine::Group& parent, std::span<const SequenceEntry> entries,
                           const engine::Setup& setup = {});
  engine::Sprite newSprite(engine::Group& parent, std::initializer_list<SequenceEntry> entries,
                           const engine::Setup& setup = {}) {
    return newSprite(parent, std::span{entries.begin(), entries.size()}, setup);
  }

private:
  struct Place {
    std::size_t atlas;
    std::size_t index;
  };

  bool tryAtlas(const std::string& path);
  std::span<const engine::FrameRef> framesFrom(std::string_view name) const;

  engine::Engine& engine;
  const Logger& log;
  std::set<std::string, std::less<>> loadNames;
  std::vector<std::vector<engine::FrameRef>> sheets;
  std::map<std::string, Place, std::less<>> places;
  std::set<std::string, std::less<>> reported;
};

}  // namespace zumbalo::shell
