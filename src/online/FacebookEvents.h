#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/events/Dispatcher.h"
#include "engine/ports/Sharing.h"

// The social-network login, on `app`.
namespace zumbalo::online {

/// Starts a login. However that ends, the busy indicator goes off.
struct ConnectFacebook {
  static constexpr engine::EventId id{"onFacebookEvent", "connectFacebook"};
};

/// A login was completed, or a stored one restored.
struct FacebookConnected {
  static constexpr engine::EventId id{"onFacebookEvent", "connected"};
};

struct DisconnectFacebook {
  static constexpr engine::EventId id{"onFacebookEvent", "disconnectFacebook"};
};

struct ShowInviteDialog {
  static constexpr engine::EventId id{"onFacebookEvent", "showInviteDialog"};
};

/// Does what `ShowInviteDialog` does.
struct SubmitInvite {
  static constexpr engine::EventId id{"onFacebookEvent", "submitInvite"};
};

/// Asks the backend to send an app request to the people in `to` of the data.
struct SubmitRequest {
  static constexpr engine::EventId id{"onFacebookEvent", "submitRequest"};
  const nlohmann::json& data;
};

/// Opens the social network's share popup.
struct ShareFacebook {
  static constexpr engine::EventId id{"onAppEvent", "onShareFacebook"};
  engine::ShareOptions options;
};

}  // namespace zumbalo::online
