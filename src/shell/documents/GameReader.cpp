/*
 * Builds the rules of play and the spawn schedule from one group of the document. `game` passes a
 * single `GameConfig` through three readers in turn, then adds the unlock list. Required keys are
 * read by calling a form on the field, so a fault in them throws; optional ones go through `take`
 * and start from the struct's defaults. The schedule must be read in its order: the number of
 * groups bounds the spawn levels, and the number of levels bounds the default level.
 */
#include <fmt/core.h>

#include "shell/documents/GroupReaders.h"

namespace zumbalo::shell::form {
namespace {

constexpr std::size_t longestList = 10'000;
constexpr std::size_t longestGroup = 200;
constexpr Whole count{0, 1'000'000'000};
constexpr Whole positiveCount{1, count.most};
constexpr Whole points{0, 10'000};
/// An object that moves on reaches the crate or the wall; one that is not too fast comes back down soon.
constexpr Number speed{0.1, 50};
constexpr Duration wait{10min};

SpawnEntry spawnEntry(const Field& field) {
  SpawnEntry entry;
  // Only the map itself is required: {} is a valid throw, with no delay and the default speed and
  // size.
  field.asMap()["delay"].take(entry.delay, wait);
  field["x"].take(entry.x, coordinate);
  field["y"].take(entry.y, coordinate);
  field["xVelocity"].take(entry.xVelocity, speed);
  field["bouncePower"].take(entry.bouncePower, speed);
  field["scl"].take(entry.scl, Number{0.01, 10});
  field["alpha"].take(entry.alpha, Number{0, 1});
  field["fruit"].take(entry.fruit, oneOf<FruitKind>);
  return entry;
}

std::vector<LoadEntry> loadEntries(const Field& field) {
  std::vector<LoadEntry> load;
  EnumMap<SpawnKind, bool> isLoaded;
  for (const Field& entry : field.entries(0, longestList)) {
    load.push_back({oneOf<SpawnKind>(entry.asMap()["name"]), oneOf<ObjectClass>(entry["class"])});
    // `std::exchange` returns the flag as it was, so the second entry of a kind is the one
    // refused. Together with the loop below, this lets each kind through exactly once.
    if (std::exchange(isLoaded[load.back().name], true)) entry["name"].refuse("named twice");
  }
  for (SpawnKind kind : allOf<SpawnKind>) {
    if (!isLoaded[kind]) field.refuse(fmt::format("no entry for \"{}\"", nameOf(kind)));
  }
  return load;
}

SpawnLevel spawnLevel(const Field& field, int groupCount) {
  const SpawnLevel level{.startindex = positiveCount(field.asMap()["startindex"]),
                         .endindex = positiveCount(field["endindex"]),
                         .turn = std::max(1, count(field["turn"]))};
  // Together these keep startindex from 1 to endindex, and endindex within the groups. With 5
  // groups, 2 to 5 passes, 2 to 6 is refused at endindex and 4 to 3 at startindex. A `turn` of 0
  // has already become 1.
  if (level.endindex > groupCount) field["endindex"].refuse("beyond groups");
  if (level.startindex > level.endindex) field["startindex"].refuse("beyond endindex");
  return level;
}

void readSchedule(const Field& field, GameConfig& rules) {
  const Field spawnData = field["spawnData"].asMap();
  rules.spawnData.load = loadEntries(spawnData["load"]);
  rules.spawnData.groups = listOf(listOf(spawnEntry, 1, longestGroup), 1, longestList)(spawnData["groups"]);

  const auto level = [&](const Field& entry) { return spawnLevel(entry, rules.spawnData.groups.top()); };
  rules.spawnformula = listOf(level, 1, longestList)(field["spawnformula"]);
  field["defaultlevelspawn"].take(rules.defaultlevelspawn, Whole{1, rules.spawnformula.top()});
  // The maps `bomb` and `magnet` must be there, but their `percent` may be missing and is then 1.
  field["bomb"].asMap()["percent"].take(rules.bomb.percent, percent);
  field["magnet"].asMap()["percent"].take(rules.magnet.percent, percent);
}

void readScoring(const Field& field, GameConfig& rules) {
  const Field pointfruits = field.group("pointfruits");
  for (FruitKind fruit : allOf<FruitKind>) pointfruits[nameOf(fruit)].take(rules.pointfruits[fruit], points);
  field["fruitRevealScore"].take(rules.fruitRevealScore, listOf(count, 0, longestList));
  // The list is checked in full before it is cut to the seven kinds: a negative ninth score still
  // spoils it.
  if (rules.fruitRevealScore.size() > countOf<FruitKind>) rules.fruitRevealScore.resize(countOf<FruitKind>);

  const Field clock = field.group("clock");
  clock["increa"].take(rules.clock.increa, wait);
  clock["decrea"].take(rules.clock.decrea, wait);
  clock["increaItem"].take(rules.clock.increaItem, wait);
}

void readProgress(const Field& field, GameConfig& rules) {
  rules.exp = listOf(positiveCount, 1, longestList)(field["exp"]);

  const Field bonus = field.group("bonus");
  bonus["base"].take(rules.bonus.base, Number{1, 1e9});
  bonus["mult"].take(rules.bonus.mult, Number{0.001, 1000});

  const Field daily = field["dailybonus"].asMap();
  daily["timereset"].take(rules.dailybonus.timereset, Whole{0, 23});
  daily["coinpercent"].take(rules.dailybonus.coinpercent, percent);
  rules.dailybonus.bonuscoin = money(daily["bonuscoin"]);
  rules.dailybonus.bonusdiamond = money(daily["bonusdiamond"]);
}

std::optional<double> unlockSpecial(const Field& field) {
  std::optional<double> destroy;
  // An entry without `destroy`, or one that is no map at all, gives an empty value and keeps its
  // place in the list.
  field["destroy"].take(destroy, Number{-1e15, 1e15});
  return destroy;
}

}  // namespace

GameConfig game(const Field& field) {
  GameConfig rules;
  readSchedule(field.asMap(), rules);
  readScoring(field, rules);
  readProgress(field, rules);
  field["unlockSpecials"].take(rules.unlockSpecials, listOf(unlockSpecial, 0, longestList));
  return rules;
}

}  // namespace zumbalo::shell::form
