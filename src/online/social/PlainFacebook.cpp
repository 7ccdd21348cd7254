/*
 * Logs in with the configured permissions and stores the token at once, and restores an earlier
 * login only on `ServerResponse`, when the sync may have changed `disableSocial`.
 */
#include "online/social/PlainFacebook.h"

#include "shell/AppEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

PlainFacebook::PlainFacebook(shell::Context& services, engine::SocialNetwork& plugin)
    : SocialLogin(services, plugin, &shell::UserRecord::facebook) {
  listeners += context.app.on<shell::ServerResponse>([this] {
    if (!context.config().disableSocial) restore();
  });
}

void PlainFacebook::connect() {
  login(config.permissions, [this](const engine::LoginAnswer& answer) { complete(answer); });
}

}  // namespace zumbalo::online
