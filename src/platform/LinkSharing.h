#pragma once

#include "engine/ports/Browser.h"
#include "engine/ports/Sharing.h"

namespace zumbalo::platform {

/// Shares by opening a mailto:, sms: or web address with the message filled in. An address can't carry a picture.
class LinkSharing : public engine::Sharing {
public:
  explicit LinkSharing(engine::Browser& opener) : browser(opener) {}

  bool canShow(engine::ShareKind /*kind*/) const override { return true; }
  bool show(engine::ShareKind kind, const engine::ShareOptions& options) override;

private:
  engine::Browser& browser;
};

}  // namespace zumbalo::platform
