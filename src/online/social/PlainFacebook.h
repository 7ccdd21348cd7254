#pragma once

#include "online/social/SocialLogin.h"

namespace zumbalo::online {

/// A login in one step, with the configured permissions.
class PlainFacebook : public SocialLogin {
public:
  PlainFacebook(shell::Context& services, engine::SocialNetwork& plugin);

private:
  void connect() override;
};

}  // namespace zumbalo::online
