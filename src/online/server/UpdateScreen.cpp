#include "online/server/UpdateScreen.h"

#include <algorithm>

#include "shell/Context.h"

namespace zumbalo::online {
namespace {

constexpr std::string_view font = "ArialRoundedMTBold";
constexpr double messageFoot = 18;  // A long message grows upward from here, clear of the button...
/// ...up to this far below the centre of the screen, clear of the logo's word mark, which has risen to make room.
/// What is longer shrinks.
constexpr double messageTop = 36;
constexpr double messageWidth = 0.8;  // Of the screen's.
constexpr auto fadeDelay = 500ms;
constexpr auto fadeTime = 500ms;

}  // namespace

UpdateScreen::UpdateScreen(shell::Context& context, const shell::StartNotice& notice)
    : group(context.engine.stage, {.x = context.globals.sW, .y = 1.5 * context.globals.sH, .alpha = 0}),
      message(group, context.font(font, 16), notice.update.msg,
              {.width = messageWidth * context.globals.dW, .align = engine::Align::Centre}),
      button(context, group, {.text = notice.update.btn, .size = {130, 50}, .font = font, .bgColor = {0, 0.24, 0.78}},
             {0, 50}),
      fade(context.clock.tween(group).wait(fadeDelay).to({.alpha = 1}, fadeTime)) {
  const shell::Globals& globals = context.globals;
  message.fitBox({messageWidth * globals.dW, globals.sH / 2 + messageFoot - messageTop});
  message.y = std::min(0.0, messageFoot - message.scaledSize().height / 2);
  button.onPress([&context, link = notice.storeLink] { context.openUrl(link); });
  button.show();
}

}  // namespace zumbalo::online
