#pragma once

#include "online/social/SocialLogin.h"

namespace zumbalo::online {

/// The login that the menus use. It asks for the friends list in a second step, after a question to the player.
class Facebook : public SocialLogin {
public:
  Facebook(shell::Context& services, engine::SocialNetwork& plugin);

private:
  void connect() override;
  void onLoginError() override;
  void askForFriends();
  void connectWithFriends();

  engine::Subscription question;
};

}  // namespace zumbalo::online
