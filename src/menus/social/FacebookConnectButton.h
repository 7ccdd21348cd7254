#pragma once

#include "engine/scene/Image.h"
#include "ui/Button.h"

namespace zumbalo::online {
class SocialLogin;
}

namespace zumbalo::menus {

/// Logs the player in to the social network, or out again. Showing or hiding it ends the wait for a login.
class FacebookConnectButton : public ui::Button {
public:
  FacebookConnectButton(shell::Context& services, engine::Group& disp, const online::SocialLogin& login);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;

private:
  void connect();
  void disconnect();

  engine::Image btn;
};

}  // namespace zumbalo::menus
