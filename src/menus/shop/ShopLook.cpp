#include "menus/shop/ShopLook.h"

#include "shell/Context.h"

namespace zumbalo::menus {

engine::Typeface& shopFont(shell::Context& context, double size) { return context.font(shopFontName, size); }

engine::FrameRef shopFrame(shell::Context& context, std::string_view name, std::string_view suffix) {
  return context.sprites.frame(fmt::format("menus/{}{}", name, suffix));
}

std::string_view wideSuffix(const shell::Context& context) { return context.globals.isTall ? "-wide" : ""; }

engine::FrameRef currencyFrame(shell::Context& context, shell::CostType type) {
  return shopFrame(context, type == shell::CostType::Soft ? "icon-ring" : "icon-diamond");
}

std::string levelLabel(int level) { return fmt::format("LV {}", level); }

}  // namespace zumbalo::menus
