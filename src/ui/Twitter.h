#pragma once

#include "engine/ports/Sharing.h"

namespace zumbalo::ui {

/// The Twitter share popup.
class Twitter {
public:
  explicit Twitter(engine::Sharing& popups) : sharing(popups) {}

  /// Tells whether the popup opened.
  bool sharePopup(const engine::ShareOptions& options) { return sharing.show(engine::ShareKind::Twitter, options); }

private:
  engine::Sharing& sharing;
};

/// The same popup under a second name. To write a mail, ask `Sharing` for `ShareKind::Mail`.
using Email = Twitter;

}  // namespace zumbalo::ui
