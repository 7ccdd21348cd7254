/*
 * Sends the request to connect or disconnect, depending on the login state at the moment of the
 * press. The login is held by reference and must outlive the button.
 */
#include "menus/social/FacebookConnectButton.h"

#include "online/FacebookEvents.h"
#include "online/social/SocialLogin.h"
#include "shell/Context.h"

namespace zumbalo::menus {

FacebookConnectButton::FacebookConnectButton(shell::Context& services, engine::Group& disp,
                                             const online::SocialLogin& login)
    : Button(services, disp, {0, 47}), btn(group, context.sprites.frame("social/connect-facebook")) {
  onPress([this, &login] { login.isLoggedIn ? disconnect() : connect(); });
}

void FacebookConnectButton::show(const engine::Pose& pose) {
  Button::show(pose);
  // Ends a wait that connect() began, since the panel shows or hides the button again once the
  // login is through.
  context.engine.dialogs.setBusy(false);
}

void FacebookConnectButton::hide() {
  Button::hide();
  context.engine.dialogs.setBusy(false);
}

void FacebookConnectButton::connect() {
  // Busy goes on before the request, so that a listener that ends the wait during the send isn't
  // overruled afterwards.
  context.engine.dialogs.setBusy(true);
  context.app.send(online::ConnectFacebook{});
  context.logEvent("Connect Facebook Button");
}

void FacebookConnectButton::disconnect() {
  context.engine.dialogs.setBusy(false);
  context.app.send(online::DisconnectFacebook{});
}

}  // namespace zumbalo::menus
