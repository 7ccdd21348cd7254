#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/ports/SocialNetwork.h"
#include "shell/documents/ServicesConfig.h"
#include "shell/documents/UserRecord.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// What both kinds of social-network login share: the stored token, the logout, the invitation and the share popup.
class SocialLogin {
public:
  virtual ~SocialLogin() = default;

  /// Tells whether the popup opened.
  bool sharePopup(const engine::ShareOptions& options);

  bool isLoggedIn;

protected:
  /// `key` is where in the user record this kind keeps its token.
  SocialLogin(shell::Context& services, engine::SocialNetwork& plugin, shell::Login shell::UserRecord::*key);

  /// Asks the plug-in, and goes on only when the player has logged in. Any other end turns the busy indicator off.
  void login(const std::vector<std::string>& permissions, std::function<void(const engine::LoginAnswer&)> onLoggedIn);
  /// Keeps the answer's token and announces the login.
  void complete(const engine::LoginAnswer& answer);
  /// Announces a stored login, unless it has expired.
  void restore();

  shell::Context& context;
  const shell::FacebookConfig& config;
  engine::Listeners listeners;

private:
  virtual void connect() = 0;
  virtual void onLoginError() {}
  void disconnect();
  void showInviteDialog();

  engine::SocialNetwork& api;
  shell::Login shell::UserRecord::*record;
  engine::Subscription pendingLogin;
};

}  // namespace zumbalo::online
