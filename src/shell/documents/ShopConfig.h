#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "shell/documents/CostType.h"
#include "shell/documents/Levels.h"

namespace zumbalo::shell {

/// The upgrades that change a game. The catalogue holds all of them, and may hold others that change nothing.
enum class Upgrade { ScoreMult, Lives, Specials, Clock, GoldenFruit, Frenzy, Lucky, Magnet };

constexpr auto namesOf(Upgrade /*table*/) {
  return std::to_array<std::string_view>(
      {"scoremult", "lives", "specials", "clock", "goldenfruit", "frenzy", "lucky", "magnet"});
}

/// The one-game items that change a game. The catalogue may lack any of them, and may hold others.
enum class Item {
  ExtraLives,
  ExtraTime,
  ExtraSpecials,
  LongerGolden,
  BigBush,
  RunFast,
  MoreRainbows,
  LongerFrenzy,
  MoreGolden,
};

constexpr auto namesOf(Item /*table*/) {
  return std::to_array<std::string_view>(
      {"3lives", "15sec", "3specials", "5secgolden", "bigbush", "runfast", "rainbow", "5secrainbow", "golden"});
}

/// The rows of the ring shop.
enum class Pack { One, Two, Three };

constexpr auto namesOf(Pack /*table*/) {
  return std::to_array<std::string_view>({"coinpackone", "coinpacktwo", "coinpackthree"});
}

/// A record's picture: the frame "menus/" + `img`, and its offset on the thumbnail.
struct ShopIcon {
  std::string img;
  double x = 0;
  double y = 0;
};

struct Cost {
  CostType type = CostType::Soft;
  int value = 0;
};

/// The price of reaching a level from the one below, and the words for what it gives.
struct UpgradeCost : Cost {
  std::string stat;
};

/// What an upgrade gives at one level. A list that the upgrade does not have reads as 0.
struct UpgradeEffect {
  int startvalue = 0;
  int maxvalue = 0;
  int percent = 0;
  double duration = 0;  ///< Seconds.
  double power = 0;
};

struct UpgradeRecord {
  int topLevel() const { return cost.top(); }

  std::string name;
  std::optional<Upgrade> kind;  ///< Absent for a name that the game does not read.
  int index = 1;
  int unlock = 1;
  Levels<UpgradeCost> cost;
  Levels<UpgradeEffect> effects;
  std::string color = "blue";
  engine::Color textColor = engine::colors::black;
  std::string title;
  std::string desc;
  ShopIcon spr;
};

struct ItemRecord {
  std::string name;
  std::optional<Item> kind;  ///< Absent for a name that the game does not read.
  int index = 1;
  Cost cost;
  std::string color = "blue";
  ShopIcon spr;
  std::string desc = "this is description";
  double effect = 0;  ///< Lives, seconds, specials, percent or percent points, as the item has it.
};

/// Rings for diamonds.
struct PackRecord {
  std::string pid;  ///< The record's key in the document.
  std::optional<std::string> text;
  std::optional<double> fontSize;
  std::optional<std::string> protxt;
  int price = 0;  ///< Diamonds.
  int value = 0;  ///< Rings.
  bool softBuy = false;
};

/// The group `shop` of the configuration: everything that can be bought.
struct ShopConfig {
  const UpgradeRecord& upgrade(Upgrade kind) const { return upgrades[upgradePlaces[kind]]; }
  /// 0 for an item that is not on sale.
  double effectOf(Item item) const { return itemEffects[item]; }

  std::vector<UpgradeRecord> upgrades;  ///< By `index`, as are the items.
  std::vector<ItemRecord> items;
  EnumMap<Pack, PackRecord> purchase;

  // Filled in by the reader, so that play looks nothing up.
  EnumMap<Upgrade, std::size_t> upgradePlaces;
  EnumMap<Item, double> itemEffects;
};

}  // namespace zumbalo::shell
