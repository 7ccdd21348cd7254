/*
 * Reads everything that can be bought into one `ShopConfig`. The upgrades and items go through
 * `records`, which sorts them by index; only then does `shop` note where each known upgrade
 * stands, since the places are positions in the sorted list. The ring packs come last, under keys
 * built from a name at the document's root, which is why the root is passed in. A record with an
 * unknown name is kept, but its effects are not read.
 */
#include <algorithm>

#include <fmt/core.h>

#include "shell/documents/GroupReaders.h"

namespace zumbalo::shell::form {
namespace {

constexpr std::size_t mostRecords = 64;
constexpr std::size_t mostLevels = 100;
constexpr Whole place{1, 1000};
constexpr Whole multiplier{1, 1000};
constexpr int mostIcons = 100;  ///< Each life and each special is an icon on the screen.
constexpr int mostSeconds = 3600;
constexpr Number seconds{0, mostSeconds};
constexpr double defaultFrenzySeconds = 15;
constexpr double defaultMagnetSeconds = 6;

ShopIcon icon(const Field& field) {
  ShopIcon spr{.img = text(field.asMap()["img"])};
  field["x"].take(spr.x, coordinate);
  field["y"].take(spr.y, coordinate);
  return spr;
}

/// Level 1 is never bought, so it needs no price.
std::vector<UpgradeCost> upgradeCosts(const Field& field) {
  std::vector<UpgradeCost> costs;
  for (const Field& entry : field.entries(1, mostLevels)) {
    UpgradeCost cost;
    entry.asMap()["stat"].take(cost.stat, text);
    // The first entry's `value` and `type` are not even looked at, and it stays at 0 soft. From
    // the second on, `value` is required and `type` may be missing. The second entry is thus the
    // price of going from level 1 to 2.
    if (!costs.empty()) {
      cost.value = money(entry["value"]);
      entry["type"].take(cost.type, oneOf<CostType>);
    }
    costs.push_back(std::move(cost));
  }
  return costs;
}

/// Turns the document's list for each value into the values for each level.
std::vector<UpgradeEffect> upgradeEffects(const Field& field, Upgrade kind, std::size_t levels) {
  std::vector<UpgradeEffect> effects(levels);
  const auto need = [&](std::string_view key, auto member, auto form) {
    // A list must cover every level but may be longer. With 5 levels, 4 entries are refused; of 7,
    // the last two must still be valid but are not used.
    const auto list = listOf(form, levels, mostLevels)(field[key]);
    for (std::size_t i = 0; i < levels; ++i) effects[i].*member = list[i];
  };
  const auto takeDuration = [&](double fallback) {
    std::vector<double> list;
    field["duration"].take(list, listOf(seconds, 0, mostLevels));
    // Pads or cuts to the number of levels. For `Frenzy` with 4 levels, [10, 12] becomes 10, 12,
    // 15, 15, and a missing list gives 15 throughout.
    list.resize(levels, fallback);
    for (std::size_t i = 0; i < levels; ++i) effects[i].duration = list[i];
  };

  if (kind != Upgrade::ScoreMult && kind != Upgrade::Magnet) need("percent", &UpgradeEffect::percent, percent);
  switch (kind) {
    case Upgrade::ScoreMult:
      need("startvalue", &UpgradeEffect::startvalue, multiplier);
      need("maxvalue", &UpgradeEffect::maxvalue, multiplier);
      break;
    case Upgrade::Lives: need("startvalue", &UpgradeEffect::startvalue, Whole{1, mostIcons}); break;
    case Upgrade::Specials: need("startvalue", &UpgradeEffect::startvalue, Whole{0, mostIcons}); break;
    case Upgrade::Clock: need("startvalue", &UpgradeEffect::startvalue, Whole{1, mostSeconds}); break;
    case Upgrade::GoldenFruit: need("duration", &UpgradeEffect::duration, seconds); break;
    case Upgrade::Frenzy: takeDuration(defaultFrenzySeconds); break;
    case Upgrade::Lucky: break;
    case Upgrade::Magnet:
      takeDuration(defaultMagnetSeconds);
      need("power", &UpgradeEffect::power, Number{0, 2000});
      break;
  }
  return effects;
}

/// The keys that upgrades and items have in common.
template <typename Record>
Record thumbnail(const std::string& name, const Field& field) {
  // The type of `kind` picks the table of names, so one template serves both records. An unknown
  // name gives no kind and is no fault.
  Record record{.name = name, .kind = fromName<typename decltype(Record::kind)::value_type>(name)};
  record.index = place(field.asMap()["index"]);
  record.spr = icon(field["spr"]);
  field["color"].take(record.color, text);
  field["desc"].take(record.desc, text);
  return record;
}

UpgradeRecord upgrade(const std::string& name, const Field& field) {
  auto record = thumbnail<UpgradeRecord>(name, field);
  record.unlock = Whole{0, 1'000'000}(field["unlock"]);
  record.cost = upgradeCosts(field["cost"]);
  // The costs must be read first, as their number is the number of levels. Without a kind,
  // `effects` keeps the single zero entry that `Levels` makes.
  if (record.kind) record.effects = upgradeEffects(field, *record.kind, record.topLevel());
  field["textColor"].take(record.textColor, color);
  field["title"].take(record.title, text);
  return record;
}

double itemEffect(const Field& field, Item kind) {
  switch (kind) {
    case Item::ExtraLives:
    case Item::ExtraSpecials: return Whole{0, mostIcons}(field);
    case Item::ExtraTime:
    case Item::LongerFrenzy: return seconds(field);
    case Item::BigBush:
    case Item::RunFast: return Number{0, 500}(field);
    case Item::MoreRainbows:
    case Item::MoreGolden: return percent(field);
    case Item::LongerGolden: break;  // Its five seconds are fixed.
  }
  return 0;
}

/// An item's diamonds are "hard"; the upgrades' "diamonds" is read as the same, so that what a purchase takes in
/// diamonds a cancel gives back.
CostType itemCostType(const Field& field) {
  const auto type = oneOf<CostType>(field);
  return type == CostType::Diamonds ? CostType::Hard : type;
}

ItemRecord item(const std::string& name, const Field& field) {
  auto record = thumbnail<ItemRecord>(name, field);
  const Field cost = field["cost"].asMap();
  record.cost = {itemCostType(cost["type"]), money(cost["value"])};
  // `effect` is required for every known item but `LongerGolden`, whose case never reads the field
  // and gives 0 whatever the document says.
  if (record.kind) record.effect = itemEffect(field["effect"], *record.kind);
  return record;
}

template <typename Record>
std::vector<Record> records(const Field& field, Record (*form)(const std::string&, const Field&)) {
  std::vector<Record> all;
  for (const auto& [name, member] : field.members(mostRecords)) all.push_back(form(name, member));
  // Records that share an index keep the order in which `members` gave them.
  std::stable_sort(all.begin(), all.end(), [](const Record& a, const Record& b) { return a.index < b.index; });
  return all;
}

PackRecord pack(const std::string& pid, const Field& field) {
  PackRecord record{.pid = pid, .price = money(field.asMap()["price"]), .value = money(field["value"])};
  field["text"].take(record.text, text);
  field["fontSize"].take(record.fontSize, Number{1, 200});
  field["protxt"].take(record.protxt, text);
  record.softBuy = field["softBuy"].isSet();
  return record;
}

std::string nameSpace(const Field& root) {
  std::optional<std::string> name;
  root["nameSpace"].take(name, text);
  if (name) return *name;
  // A `nameSpace` of the wrong type was logged by `take` and counts as missing here. `label` lets
  // a numeric appId serve: 12345 gives "12345".
  if (!root["appId"].isPresent()) root["nameSpace"].refuse("missing, and there is no appId");
  return label(root["appId"]);
}

}  // namespace

ShopConfig shop(const Field& root) {
  const Field field = root["shop"].asMap();
  ShopConfig catalogue{.upgrades = records(field["upgrades"], upgrade), .items = records(field["items"], item)};

  // A missing upgrade would leave its place at 0, and `upgrade()` would hand out the first record
  // in its stead. A null member is caught too: `records` skips it, but `asMap` throws.
  for (Upgrade kind : allOf<Upgrade>) field["upgrades"][nameOf(kind)].asMap();  // All eight must be there.
  for (std::size_t i = 0; i < catalogue.upgrades.size(); ++i) {
    if (const auto kind = catalogue.upgrades[i].kind) catalogue.upgradePlaces[*kind] = i;
  }
  for (const ItemRecord& record : catalogue.items) {
    if (record.kind) catalogue.itemEffects[*record.kind] = record.effect;
  }

  const std::string prefix = nameSpace(root);
  for (Pack row : allOf<Pack>) {
    const std::string pid = fmt::format("{}.shop.{}", prefix, nameOf(row));
    // The dots belong to the key: with the prefix "abc", the first pack is the single member
    // "abc.shop.coinpackone", not a path through three maps.
    catalogue.purchase[row] = pack(pid, field["purchase"].asMap()[pid]);
  }
  return catalogue;
}

}  // namespace zumbalo::shell::form
