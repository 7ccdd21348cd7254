/*
 * Puts the partner's picture up on construction, holds and fades it once AppInit arrives, and then
 * hands over with ShowVelmoraLogo.
 */
#include "app/logos/TrundellLogo.h"

#include "app/logos/Cover.h"
#include "shell/AppEvents.h"

namespace zumbalo::app {
namespace {

constexpr auto holdTime = 2500ms;
constexpr auto fadeTime = 150ms;

}  // namespace

TrundellLogo::TrundellLogo(shell::Context& services) : context(services) {
  picture.emplace(context.engine.stage, coverImage(context, "logo-trundell.png"),
                  engine::Setup{.x = context.globals.sW, .y = context.globals.sH});
  // Has to be set before AppInit goes out: VelmoraLogo reads it then, and would start at once if
  // it were still false.
  context.globals.hasPartnerLogo = true;
  onInit = context.app.on<shell::AppInit>([this] { animOut(); });
}

void TrundellLogo::animOut() {
  fade = context.clock.tween(*picture).wait(holdTime).to({.alpha = 0}, fadeTime).then([this] {
    picture.reset();
    context.app.send(shell::ShowVelmoraLogo{});
  });
}

}  // namespace zumbalo::app
