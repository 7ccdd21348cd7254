#pragma once

#include <memory>

#include "engine/ports/SocialNetwork.h"
#include "platform/standins/Sheet.h"

namespace zumbalo::platform {

/// Stands in for the social network: its login asks for no account and gives a random token.
/// Once the player has logged in, further logins of that run are answered without a dialog.
class StandinSocial : public engine::SocialNetwork {
public:
  explicit StandinSocial(engine::Engine& host) : engine(host) {}

  void publishInstall(std::string_view /*appId*/) override {}
  engine::Subscription login(std::string_view appId, const std::vector<std::string>& permissions,
                             std::function<void(const engine::LoginAnswer&)> onAnswer) override;
  void showDialog(const engine::SocialDialog& dialog) override;
  void logout() override { session.reset(); }

private:
  void openSession();
  void answer();

  engine::Engine& engine;
  std::optional<engine::LoginAnswer> session;
  std::vector<std::shared_ptr<engine::Slot<const engine::LoginAnswer&>>> waiting;
  std::unique_ptr<Sheet> sheet;
  engine::Task answering;
};

}  // namespace zumbalo::platform
