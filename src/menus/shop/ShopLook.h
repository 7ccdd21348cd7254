#pragma once

#include <string>
#include <string_view>

#include "engine/ports/Fonts.h"
#include "engine/scene/Frame.h"
#include "shell/documents/CostType.h"

namespace zumbalo::shell {
class Context;
}

// The lettering and pictures that the shop's rows and overlays share.
namespace zumbalo::menus {

inline constexpr std::string_view shopFontName = "SnowDream";

engine::Typeface& shopFont(shell::Context& context, double size);

/// The frame "menus/" + `name` + `suffix`.
engine::FrameRef shopFrame(shell::Context& context, std::string_view name, std::string_view suffix = {});

/// A record's picture, "menus/" + `img`. One that no atlas has is logged once, and the question mark stands in for
/// it, so that its row and overlay keep their layout.
engine::FrameRef recordIcon(shell::Context& context, std::string_view img);

/// A record's thumbnail, "menus/" + `tile` + `color`. A colour that the art has not drawn is logged once, and shows
/// blue.
engine::FrameRef recordTile(shell::Context& context, std::string_view tile, std::string_view color);

/// What the names of the boards and masks end in on this screen.
std::string_view wideSuffix(const shell::Context& context);

/// The ring or the diamond.
engine::FrameRef currencyFrame(shell::Context& context, shell::CostType type);

/// "LV 3"
std::string levelLabel(int level);

}  // namespace zumbalo::menus
