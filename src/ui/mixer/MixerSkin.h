/*
 * Turns a mixer style into a folder of frame names, so that callers ask for a picture by its short
 * name and get the chosen style's version of it.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/Context.h"

namespace zumbalo::ui {

enum class MixerStyle { Default, PurpleGlow };

/// The pictures of one of the music mixer's styles.
class MixerSkin {
public:
  MixerSkin(shell::Context& context, MixerStyle style)
      : sprites(context.sprites), folder(style == MixerStyle::Default ? "mixer-default" : "mixer-purple-glow") {
    sprites.loadSheet("mixer", shell::utilsAssets);
  }

  // In the purple style "btn-play" becomes "mixer-purple-glow/btn-play".
  std::string frameName(std::string_view name) const { return fmt::format("{}/{}", folder, name); }
  engine::FrameRef frame(std::string_view name) const { return sprites.frame(frameName(name)); }

private:
  shell::Sprites& sprites;
  std::string_view folder;
};

}  // namespace zumbalo::ui
