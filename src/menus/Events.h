#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/events/Dispatcher.h"
#include "engine/time/Millis.h"
#include "shell/documents/CostType.h"

namespace zumbalo::engine {
class Group;
}

// What passes among the menus alone. All but `DashboardHide` travel on the scope.
namespace zumbalo::menus {

/// From the social main menu on to the items and upgrades page.
struct ShowItemsUpgradsMenu {
  static constexpr engine::EventId id{"onGameEvent", "showItemsUpgradsMenu"};
};

struct BackToSocial {
  static constexpr engine::EventId id{"onGameEvent", "backToSocial"};
  engine::Millis time = 250ms;
};

/// Opens the free-rings menu.
struct BonusButtonPressed {
  static constexpr engine::EventId id{"onGameEvent", "onBonusButton"};
  engine::Millis time = 350ms;
};

struct SettingsBtn {
  static constexpr engine::EventId id{"onGameEvent", "settingsBtn"};
};

struct MoreGamesBtn {
  static constexpr engine::EventId id{"onGameEvent", "moreGamesBtn"};
};

/// Opens the ring shop.
struct SoftCurrencyBtn {
  static constexpr engine::EventId id{"onGameEvent", "softCurrencyBtn"};
};

/// A level of an upgrade has been bought. The balance bars take the price and save the record.
struct UpgradeSuccess {
  static constexpr engine::EventId id{"onGameEvent", "upgradeSuccess"};
  std::string target;  ///< The upgrade's name.
  shell::CostType costType;
  std::int64_t value;
};

/// The daily bonus has been collected. The balance bars credit it and save the record.
struct GetDailyBonus {
  static constexpr engine::EventId id{"onGameEvent", "getDailyBonus"};
  shell::CostType typeBonus;
  std::int64_t bonusValue;
};

/// The pause screen or the game-over screen has opened, and has room for the fruit statistics.
struct ShowFruitsStats {
  static constexpr engine::EventId id{"onGameEvent", "showFruitsStats"};
  engine::Group& target;
  std::optional<std::int64_t> points;  ///< The final score of a game that is over. Absent in a pause.
  engine::Millis time{};               ///< For the bars to take the points in.
};

/// The dashboard is about to hide. Sent on the dashboard group's own dispatcher.
struct DashboardHide {
  static constexpr engine::EventId id{"onDashboardEvent", "hide"};
};

}  // namespace zumbalo::menus
