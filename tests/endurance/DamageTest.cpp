/*
 * Runs the whole app on damaged or oversized input and checks that it can still be played. Each
 * round damages a player record or a configuration, puts it into a fresh set of fakes, and lets a
 * monkey loose on the game that starts from them. The fakes outlive that game, so the files and
 * log it leaves can be examined afterwards. A separate test covers records that outgrow the size
 * limit when they are saved.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/SceneGame.h"
#include "endurance/Monkey.h"
#include "shell/Bson.h"
#include "shell/Json.h"
#include "support/Bot.h"
#include "support/Endurance.h"

namespace zumbalo::test {
namespace {

using nlohmann::json;

constexpr std::string_view configFile = "en-google-v1_11.json";

// Adds a pointer for each object member at any depth, but none for a list entry itself. For {"a":
// [{"b": 1}, {"b": 2}]} it finds /a and /a/0/b.
void collectKeys(const json& value, const json::json_pointer& path, std::vector<json::json_pointer>& keys) {
  if (value.is_object()) {
    for (const auto& member : value.items()) {
      keys.push_back(path / member.key());
      collectKeys(member.value(), path / member.key(), keys);
    }
  } else if (value.is_array() && !value.empty()) {
    collectKeys(value.front(), path / 0, keys);  // The other entries of a list are read by the same code.
  }
}

/// A player some way into the game.
json record() {
  return json::parse(R"({"sessions": 5, "level": 4, "exp": 120, "softCurrency": 900, "hardCurrency": 12,
    "upgrades": {"lives": 2, "magnet": 3}, "scores": {"puzzle": 800, "all": 800}, "fruitsReveal": 3,
    "fruits": {"banana": 70}, "dailybonus": 300.5, "dailybonustimeout": 1768400000, "vungleTimeout": 1768400000})");
}

/// The readers have tests of their own; these run the whole app on what the readers let through.
class DamageTest : public testing::TestWithParam<int> {
protected:
  // The second search matters: a new game can only start again if the first one could be brought
  // to an end. A failed ASSERT leaves just this helper, which is why the loops of the callers also
  // ask HasFailure().
  void expectPlayable(Fakes& machine) {
    Game game{machine};
    Monkey monkey{game, static_cast<std::uint64_t>(dice.between(0, 1'000'000))};
    ASSERT_TRUE(game.until("onLogoHidden", 1000));
    monkey.rampage(400);
    ASSERT_TRUE(monkey.findsANewGame());
    EXPECT_TRUE(monkey.findsANewGame()) << "the game that began never ended";
  }

  // Supplies the damage and the monkey's seed alike, so a failing parameter repeats the same
  // rounds.
  engine::SeededRandom dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(DamageTest, ATruncatedOrBitFlippedRecordGivesAPlayableGame) {
  for (int round = 0; round < rounds(4, 60) && !HasFailure(); ++round) {
    std::string bytes = shell::encodeBson(record());
    const auto place = static_cast<std::size_t>(dice.between(0, static_cast<int>(bytes.size()) - 1));
    // Every fourth round cuts the record off before the chosen byte, which leaves an empty file if
    // that is byte 0. The others flip a single bit: the shift binds before the xor, so 5 with bit
    // 1 chosen becomes 7.
    if (round % 4 == 0) {
      bytes.resize(place);
    } else {
      bytes[place] = static_cast<char>(bytes[place] ^ 1 << dice.between(0, 7));
    }
    SCOPED_TRACE(testing::Message{} << "round " << round << ", byte " << place);

    Fakes machine;
    machine.files.documents["user"] = bytes;
    expectPlayable(machine);
    // A flipped bit inside a value can leave a readable record, and then there is no damaged copy
    // to expect.
    if (shell::parseBson(bytes)) continue;
    EXPECT_EQ(machine.files.documents["user.damaged"], bytes);
    EXPECT_EQ(machine.log.count("user.damaged"), 1);
  }
}

TEST_P(DamageTest, AConfigurationWithAKeyRemovedOrOfAnotherTypeGivesAPlayableGame) {
  const std::string path = "Data/" + std::string{configFile};
  const json shipped = json::parse(FakeFiles{}.read(engine::Folder::Resources, path, 1 << 20).bytes);
  std::vector<json::json_pointer> keys;
  collectKeys(shipped, json::json_pointer{}, keys);
  std::erase(keys, json::json_pointer{"/appUpdate"});  // Any value there forces the update, as it should.
  const json strangers = json::parse(R"([null, true, -1, 0, 1e300, "text", [], [[]], {}, {"x": 1}])");

  for (int round = 0; round < rounds(6, 250) && !HasFailure(); ++round) {
    json config = shipped;
    const json::json_pointer& key = keys.at(dice.between(0, static_cast<int>(keys.size()) - 1));
    config[key] = strangers.at(dice.between(0, static_cast<int>(strangers.size()) - 1));
    // A null always becomes a removal, and so does whatever was drawn in every third round.
    // Erasing by name needs an object as the parent, which holds because collectKeys lists only
    // object members.
    if (config[key].is_null() || round % 3 == 0) config[key.parent_pointer()].erase(key.back());
    SCOPED_TRACE(key.to_string() + " = " + (config.contains(key) ? config[key].dump() : "(removed)"));

    Fakes machine;
    machine.files.documents["user"] = shell::encodeBson(record());
    // Even rounds supply the configuration as a stored document, odd ones as the backend's reply,
    // wrapped in "result".
    if (round % 2 == 0) {
      machine.files.documents[std::string{configFile}] = config.dump();
    } else {
      machine.http.respond = [body = json{{"result", config}}.dump()](const auto&) {
        return engine::HttpResponse{.status = 200, .body = body};
      };
    }
    expectPlayable(machine);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamageTest, testing::Range(0, 4));

/// Both read well, and both outgrow their file once the game writes them: the first with the keys that it adds, the
/// second with the three bytes that each broken character of its text becomes.
TEST(GrownRecordTest, KeepsTheRingsOfAGame) {
  constexpr std::size_t atTheBound = 2'097'068;
  json full = record();
  // The empty note is measured first, so that the size includes its key and overhead. Each letter
  // then adds one byte, and the record ends up at exactly atTheBound, 84 bytes below the limit of
  // 2,097,152.
  full["notes"] = "";
  full["notes"] = std::string(atTheBound - shell::encodeBson(full).size(), 'n');
  json broken = record();
  // Over a million bytes fit as they are, but three times as many, 3,145,728, do not.
  broken["notes"] = std::string(std::size_t{1} << 20, '\xFF');

  for (const json& record : {full, broken}) {
    Fakes machine;
    machine.files.documents["user"] = shell::encodeBson(record);
    Game game{machine, {.loadScene = shell::LoadScene::Game}};
    ASSERT_TRUE(game.until("start"));
    ASSERT_TRUE(Bot(game, game.app.scene()->field()).play(36'000));
    game.wait(1s);

    const std::string& bytes = machine.files.documents["user"];
    EXPECT_LE(bytes.size(), shell::maxDocumentBytes);
    const json saved = shell::parseBson(bytes).value_or(json::object());
    EXPECT_EQ(saved["sessions"], 6);
    // Without a coin collected, the balance check below would pass even if earnings were lost.
    EXPECT_GT(game.heard("onCoinCollect"), 0);
    EXPECT_EQ(saved["softCurrency"], record["softCurrency"].get<int>() + game.heard("onCoinCollect"));
    EXPECT_EQ(saved["upgrades"], record["upgrades"]);
    EXPECT_EQ(machine.log.count("USER >> left out, to keep the file within 2097152 bytes: notes"), 1);
  }
}

}  // namespace
}  // namespace zumbalo::test
