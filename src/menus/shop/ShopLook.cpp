/*
 * Turns short names into the frames and fonts that the shop's rows and overlays draw with.
 */
#include "menus/shop/ShopLook.h"

#include "shell/Context.h"

namespace zumbalo::menus {
namespace {

constexpr std::string_view unknownIcon = "icon-unlock-question";
constexpr std::string_view defaultColor = "blue";

}  // namespace

engine::Typeface& shopFont(shell::Context& context, double size) { return context.font(shopFontName, size); }

engine::FrameRef shopFrame(shell::Context& context, std::string_view name, std::string_view suffix) {
  return context.sprites.frame(fmt::format("menus/{}{}", name, suffix));
}

engine::FrameRef recordIcon(shell::Context& context, std::string_view img) {
  engine::FrameRef found = shopFrame(context, img);
  return found ? found : shopFrame(context, unknownIcon);
}

// For the tile "thumb-bkgr-item-" and the colour "green" it tries "menus/thumb-bkgr-item-green",
// then the same name ending in "blue".
engine::FrameRef recordTile(shell::Context& context, std::string_view tile, std::string_view color) {
  engine::FrameRef found = shopFrame(context, tile, color);
  return found ? found : shopFrame(context, tile, defaultColor);
}

// Both results are literals, so the view stays valid after the call.
std::string_view wideSuffix(const shell::Context& context) { return context.globals.isTall ? "-wide" : ""; }

engine::FrameRef currencyFrame(shell::Context& context, shell::CostType type) {
  return shopFrame(context, type == shell::CostType::Soft ? "icon-ring" : "icon-diamond");
}

std::string levelLabel(int level) { return fmt::format("LV {}", level); }

}  // namespace zumbalo::menus
