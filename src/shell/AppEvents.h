#pragma once

#include "engine/events/Dispatcher.h"

// The course of a launch, as `app` tells it. Sound, ads and analytics have headers of their own.
namespace zumbalo::shell {

/// Everything that start-up makes is made.
struct AppInit {
  static constexpr engine::EventId id{"onAppEvent", "init"};
};

/// The partner's logo has gone.
struct ShowVelmoraLogo {
  static constexpr engine::EventId id{"onAppEvent", "showVelmoraLogo"};
};

/// The maker's logo has its letters in place: one half of the start-up gate.
struct LogoShown {
  static constexpr engine::EventId id{"onAppEvent", "onLogoShown"};
};

/// The configuration is settled for this launch: the other half of the gate.
struct ServerResponse {
  static constexpr engine::EventId id{"onAppEvent", "onServerResponse"};
};

/// A blocking alert has stopped the start.
struct EndUpdate {
  static constexpr engine::EventId id{"onAppEvent", "endUpdate"};
};

/// The forced-update screen has stopped the start.
struct AppUpdateRequired {
  static constexpr engine::EventId id{"onServerEvent", "appUpdateRequired"};
};

/// The development menu's START was pressed.
struct DebuggerStart {
  static constexpr engine::EventId id{"onAppEvent", "debuggerStart"};
};

/// The game scene is built.
struct GameLoaded {
  static constexpr engine::EventId id{"onAppEvent", "onGameLoaded"};
};

/// The logo begins to uncover the game.
struct LogoHiding {
  static constexpr engine::EventId id{"onAppEvent", "onLogoHiding"};
};

struct LogoHidden {
  static constexpr engine::EventId id{"onAppEvent", "onLogoHidden"};
};

/// The window has lost the focus or has been minimised.
struct ApplicationSuspend {
  static constexpr engine::EventId id{"onAppEvent", "applicationSuspend"};
};

}  // namespace zumbalo::shell
