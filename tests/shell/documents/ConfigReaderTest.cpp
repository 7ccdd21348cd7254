#include <cstdlib>

#include <gmock/gmock.h>

#include "shell/Install.h"
#include "shell/documents/ConfigReader.h"
#include "support/Endurance.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;
using Pointer = json::json_pointer;

struct ConfigReaderTest : testing::Test, test::Install {
  ConfigReading readWith(const Pointer& key, const json& value) {
    json document = shipped;
    document[key] = value;
    log.lines.clear();
    return readConfig(document, logger);
  }

  Config configWith(const char* key, const char* value) {
    return readWith(Pointer{key}, json::parse(value)).config.value();
  }

  const json shipped = shippedConfig();
};

/// Visits every key below a value. The middle of a list is like its ends, so only the long run goes there.
void forEachKey(const json& value, const Pointer& pointer, const std::string& path,
                const std::function<void(const Pointer&, const std::string&)>& visit) {
  if (!path.empty()) visit(pointer, path);
  if (value.is_object()) {
    for (const auto& member : value.items()) {
      forEachKey(member.value(), pointer / member.key(), path + (path.empty() ? "" : ".") + member.key(), visit);
    }
  }
  for (std::size_t i = 0; value.is_array() && i < value.size(); ++i) {
    if (i > 0 && i + 1 < value.size() && !test::isLongRun()) continue;
    forEachKey(value[i], pointer / i, fmt::format("{}[{}]", path, i + 1), visit);
  }
}

TEST_F(ConfigReaderTest, TheShippedConfigurationIsCompleteAndNamesRealPictures) {
  const ConfigReading reading = readConfig(shipped, logger);
  ASSERT_TRUE(reading.config) << reading.problem;
  EXPECT_THAT(log.lines, testing::IsEmpty());
  const Config& config = *reading.config;
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(config.game.fruitWorth(10 * k)) << k;
  for (Item item : allOf<Item>) {
    EXPECT_THAT(config.shop.items, testing::Contains(testing::Field(&ItemRecord::kind, item))) << nameOf(item);
  }

  json frames = json::object();
  const FileIO anyFiles{files, logger, true};
  for (int sheet = 1;
       const auto table = anyFiles.readFile(fmt::format("Sprites/game{}", sheet), engine::Folder::Resources); ++sheet) {
    frames.update(table->at("frameIndex"));
  }
  const auto expectPictures = [&](const auto& records, const std::string& tile) {
    for (const auto& record : records) {
      EXPECT_TRUE(frames.contains("menus/" + record.spr.img)) << record.name;
      EXPECT_TRUE(frames.contains(tile + record.color)) << record.name;
    }
  };
  expectPictures(config.shop.upgrades, "menus/thumb-bkgr-upg-");
  expectPictures(config.shop.items, "menus/thumb-bkgr-item-");
  EXPECT_TRUE(files.exists(engine::Folder::Resources, config.twitter.share.image.value().filename));
}

TEST_F(ConfigReaderTest, AnyKeyRemovedOrOfAnotherTypeEitherReadsOrIsNamed) {
  forEachKey(shipped, Pointer{}, "", [&](const Pointer& pointer, const std::string& path) {
    if (path == "nameSpace") return;  // Without it the packs go by other keys, and those are what is missing.
    const json otherType = shipped[pointer].is_structured() ? json("text") : json::array({json::object()});
    for (const json& value : {json(), otherType}) {
      const ConfigReading reading = readWith(pointer, value);
      if (!reading.config) {
        EXPECT_THAT(reading.problem, testing::StartsWith(path + ": ")) << value;
      }
      for (const std::string& line : log.lines) EXPECT_THAT(line, testing::HasSubstr(path));
    }
  });
}

TEST_F(ConfigReaderTest, RefusesWhatTheGameCannotRunOn) {
  const std::array<const char*, 3> cases[] = {
      {"", "[]", "document: not a map"},
      {"/host", "null", "host: missing"},
      {"/parse", "{}", "parse.production: missing"},
      {"/game/spawnformula/1/endindex", "9999", "game.spawnformula[2].endindex: beyond groups"},
      {"/game/spawnformula/0/startindex", "9999", "game.spawnformula[1].startindex: beyond endindex"},
      {"/game/defaultlevelspawn", "9999", "game.defaultlevelspawn: not from 1 to "},
      {"/game/spawnData/groups/0", "[]", "game.spawnData.groups[1]: empty"},
      {"/game/spawnData/groups/0/0/xVelocity", "0", "game.spawnData.groups[1][1].xVelocity: not from"},
      {"/game/spawnData/groups/0/0/bouncePower", "1e9", "game.spawnData.groups[1][1].bouncePower: not from"},
      {"/game/spawnData/load/0/class", R"("Classes.Game.Hud")", "game.spawnData.load[1].class: unknown name"},
      {"/game/spawnData/load", "[]", R"(game.spawnData.load: no entry for "fruit")"},
      {"/game/exp", "[100, 0]", "game.exp[2]: not from 1"},
      {"/game/bonus/mult", "0", "game.bonus.mult: not from"},
      {"/ads/fullscreen", "0", "ads.fullscreen: not from 1"},
      {"/ui/rategame/mult", "0", "ui.rategame.mult: not from 1"},
      {"/shop/upgrades/lucky", "null", "shop.upgrades.lucky: missing"},
      {"/shop/upgrades/lives/percent", "[1]", "shop.upgrades.lives.percent: fewer than"},
      {"/shop/upgrades/lives/startvalue/0", "1e12", "shop.upgrades.lives.startvalue[1]: not from 1"},
      {"/shop/items/bigbush/cost/value", "-5", "shop.items.bigbush.cost.value: not from 0"},
      {"/nameSpace", R"("other")", "shop.purchase.other.shop.coinpackone: missing"},
  };
  for (const auto& [key, value, problem] : cases) {
    EXPECT_THAT(readWith(Pointer{key}, json::parse(value)).problem, testing::StartsWith(problem));
  }
}

TEST_F(ConfigReaderTest, FallsBackWhereAKeyHasADefault) {
  EXPECT_EQ(configWith("/game/clock/decrea", R"("long")").game.clock.decrea, 3000ms);
  EXPECT_THAT(log.lines, testing::ElementsAre("CONFIG >> ignored game.clock.decrea: not a number"));

  EXPECT_EQ(configWith("/font", R"({"regular": "Verdana"})").font.bold, "Verdana");
  EXPECT_EQ(configWith("/game/exp", "[100, 200]").game.exp.at(7), 200);
  EXPECT_EQ(configWith("/moregames", R"([{"imgURL": ".example.com/a/b.png"}])").moregames.at(0).filename, "b.png");

  const auto frenzy = configWith("/shop/upgrades/frenzy/duration", "[9]").shop.upgrade(Upgrade::Frenzy).effects;
  EXPECT_EQ(frenzy.at(1).duration, 9);
  EXPECT_EQ(frenzy.at(2).duration, 15);
}

TEST_F(ConfigReaderTest, TakesTheFirstSpellingOfAnAdNetworkThatIsSet) {
  const char* group = R"({"iads": false, "iAd": {"banner": 0, "id": "second"},
                          "admob": {"isActive": false}, "AdMob": {"isActive": true}})";
  const AdsConfig ads = configWith("/ads", group).ads;
  EXPECT_TRUE(ads.iads.isActive);
  EXPECT_EQ(ads.iads.id, "second");
  EXPECT_FALSE(ads.admob.isActive);
}

}  // namespace
}  // namespace zumbalo::shell
