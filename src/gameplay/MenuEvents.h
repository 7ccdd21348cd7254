#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/events/Dispatcher.h"
#include "engine/time/Millis.h"
#include "shell/documents/GameMode.h"
#include "shell/documents/ShopConfig.h"

// What passes between the menus and the game, on the scope. Events among the menus alone are in menus/.
namespace zumbalo::gameplay {

/// Brings in the main menu: from the title, or from a game that is being left.
struct TitleScreenTouch {
  static constexpr engine::EventId id{"onGameEvent", "onTitleScreenTouch"};
  std::optional<engine::Millis> time;
  std::optional<engine::Millis> delay;
  bool menu = false;  ///< From a game: at once, with no zoom.
  bool skipScr = false;
};

/// A game starts after `delay`; the menus leave in `time`.
struct PlayButtonPressed {
  static constexpr engine::EventId id{"onGameEvent", "onPlayButton"};
  std::optional<engine::Millis> time;
  engine::Millis delay{};
};

struct RetryBtn {
  static constexpr engine::EventId id{"onGameEvent", "retryBtn"};
  engine::Millis time{};  ///< For the curtain to close in, and again to open.
};

struct ToggleMode {
  static constexpr engine::EventId id{"onGameEvent", "toggleMode"};
  shell::GameMode mode;
};

/// An item has been bought for the next game.
struct BuyItems {
  static constexpr engine::EventId id{"onGameEvent", "buyItems"};
  shell::CostType costType;
  std::int64_t value;
  std::string itemname;
  std::optional<shell::Item> item;  ///< Absent for an item that changes nothing in a game.
};

/// A bought item has been given back before its game.
struct CancelBuyItem {
  static constexpr engine::EventId id{"onGameEvent", "cancelBuyItem"};
  shell::CostType costType;
  std::int64_t value;
  std::string itemname;
  std::optional<shell::Item> item;  ///< Absent for an item that changes nothing in a game.
};

/// The balances in the record have changed by these amounts, and the bars should follow.
struct ItemPurchased {
  static constexpr engine::EventId id{"onGameEvent", "onItemPurchased"};
  std::int64_t rings = 0;
  std::int64_t diamonds = 0;
};

struct RateMeButton {
  static constexpr engine::EventId id{"onGameEvent", "rateMeButton"};
};

/// Asks for the next popup that the last game earned, if there is one.
struct CheckUserStats {
  static constexpr engine::EventId id{"onGameEvent", "checkUserStats"};
};

struct LevelUp {
  static constexpr engine::EventId id{"onGameEvent", "levelUp"};
  int level;
};

struct BonusBarComplete {
  static constexpr engine::EventId id{"onGameEvent", "bonusBarComplete"};
};

}  // namespace zumbalo::gameplay
