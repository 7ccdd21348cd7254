#include "online/Online.h"

#include "shell/AppEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

Online::Online(shell::Context& services, const engine::Plugins& libraries)
    : adsLibrary(libraries.ads), facebook(services, libraries.social), customBanner(services), context(services) {
  untilTheSyncExists = context.app.on<shell::LogoShown>([this] { context.app.send(shell::ServerResponse{}); });
}

void Online::start() {}

}  // namespace zumbalo::online
