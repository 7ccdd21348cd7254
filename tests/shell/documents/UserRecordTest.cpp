/*
 * Checks how a user record is read from JSON and written back, and how amounts behave at their
 * limits. The record tests share one document whose known keys all hold values other than their
 * defaults. They save it whole, spoil one key at a time, or save it under a byte limit. Most
 * expected results are derived from that same document, so input and expectation cannot drift
 * apart.
 */
#include <limits>

#include <gtest/gtest.h>

#include "shell/Install.h"
#include "shell/documents/UserRecord.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;

struct UserRecordTest : testing::Test, test::Install {
  /// Every key that the game knows, none at its default, and some that it does not know.
  const json full = json::parse(R"({
    "sessions": 4, "gameplays": 3, "level": 7, "exp": 80, "softCurrency": 900, "hardCurrency": 12,
    "upgrades": {"lives": 3, "jetpack": 2}, "scores": {"all": 6, "puzzle": 1, "timed": 2, "challenge": 3, "zen": 4},
    "fruitsReveal": 7, "fruits": {"apple": 5, "kiwi": "many"},
    "dailybonus": 1200.5, "dailybonustimeout": 1768478400, "dailybonusday": 15, "isBonusComplete": true,
    "sfx": 0, "music": 0, "gameRated": true, "vungleTimeout": 1768478000,
    "auth": {"exp": 4102444800, "expiration_date": "2100-01-01T00:00:00Z", "scope": "friends"},
    "facebook": {"fblogin_exp": 1, "fblogin_expiration_date": "1970-01-01T00:00:01Z"},
    "specialsLevel": 0, "trackUnlockSpecials": 25, "future": {"list": [1, "two"]}})");
};

TEST_F(UserRecordTest, EveryKeySurvivesASave) {
  // A value equal to its default would hide a key lost in reading, since writing would put the
  // same value back. Unknown entries such as the kiwi's "many" must pass through as well.
  EXPECT_EQ(toJson(readUserRecord(full, logger)), full);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(UserRecordTest, ABadKeyReadsAsItsDefaultAndCostsNoOther) {
  for (const auto& member : full.items()) {
    if (member.key() == "future") continue;
    json without = full;
    without.erase(member.key());
    // Reading without the key yields its default, which is what each bad value must yield too.
    const json expected = toJson(readUserRecord(without, logger));
    for (const json& bad : {json("text"), json(-1e300), json(1e300), json::array({1})}) {
      json document = full;
      document[member.key()] = bad;
      // Cleared for each bad value, so that the count of 1 below belongs to this reading alone.
      log.lines.clear();
      EXPECT_EQ(toJson(readUserRecord(document, logger)), expected) << member.key() << " = " << bad;
      EXPECT_EQ(log.count("USER >> ignored " + member.key() + ": "), 1) << member.key() << " = " << bad;
    }
  }
}

TEST_F(UserRecordTest, ARecordTooLargeForItsFileLeavesOutWhatTheGameDoesNotReadTheLargestFirst) {
  const SizeOf sizeOf = [](const json& document) { return encodeBson(document).size(); };
  json known = full;
  known.erase("future");
  for (const auto& [map, key] :
       {std::pair{"auth", "scope"}, {"fruits", "kiwi"}, {"scores", "zen"}, {"upgrades", "jetpack"}}) {
    known[map].erase(key);
  }
  json withoutFuture = full;
  withoutFuture.erase("future");

  const struct {
    std::size_t most;
    const json& saved;
    const char* leftOut;
  } cases[] = {
      {sizeOf(full), full, nullptr},
      {sizeOf(full) - 1, withoutFuture, "future"},
      {sizeOf(known), known, "future, auth.scope, fruits.kiwi, scores.zen, upgrades.jetpack"},
  };
  for (const auto& [most, saved, leftOut] : cases) {
    UserRecord user = readUserRecord(full, logger);
    EXPECT_EQ(toJsonWithin(user, most, sizeOf, logger), saved) << most;
    // The limited save must also change the record itself, or a later plain save would bring the
    // dropped entries back.
    EXPECT_EQ(toJson(user), saved) << "the next save is the same";
    const std::string line =
        fmt::format("USER >> left out, to keep the file within {} bytes: {}", most, leftOut ? leftOut : "");
    EXPECT_EQ(log.lines, leftOut ? std::vector{line} : std::vector<std::string>{});
    log.lines.clear();
  }
}

TEST(Amount, StopsAtItsEnds) {
  using Limits = std::numeric_limits<std::int64_t>;
  EXPECT_EQ(Amount{5} -= 6, 0);
  EXPECT_EQ(Amount{5} += Limits::min(), 0);
  EXPECT_EQ(Amount{5} += Limits::max(), Amount::max);
  // The lowest 64-bit value has no positive counterpart, so subtracting it cannot be done by
  // negating and adding.
  EXPECT_EQ(Amount{5} -= Limits::min(), Amount::max);
}

}  // namespace
}  // namespace zumbalo::shell
