/*
 * Checks how a configuration document is read, by changing one key of the shipped one at a time. A
 * required key that is missing or out of range refuses the whole document, and the problem names
 * the key. An optional key falls back on its default and leaves one line in the log. The fixture's
 * helpers make the change and clear the log first, so the lines found belong to the last reading.
 * One test walks the keys of the shipped document, the others go through tables of chosen cases.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "shell/Install.h"
#include "shell/documents/ConfigReader.h"
#include "shell/documents/Field.h"
#include "support/Endurance.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;
using Pointer = json::json_pointer;

struct ConfigReaderTest : testing::Test, test::Install {
  ConfigReading readWith(const Pointer& key, const json& value) {
    // Works on a copy, so one change never leaks into the next reading. An empty pointer stands
    // for the whole document, and a null value reads like a missing key.
    json document = shipped;
    document[key] = value;
    log.lines.clear();
    return readConfig(document, logger);
  }

  Config configWith(const char* key, const char* value) {
    // value() throws if the document was refused, which fails the test at once.
    return readWith(Pointer{key}, json::parse(value)).config.value();
  }

  const json shipped = shippedConfig();
};

/// Visits every key below a value. The middle of a list is like its ends, so only the long run goes there.
void forEachKey(const json& value, const Pointer& pointer, const std::string& path,
                const std::function<void(const Pointer&, const std::string&)>& visit) {
  // The root has no path and is not visited itself, only descended into.
  if (!path.empty()) visit(pointer, path);
  if (value.is_object()) {
    for (const auto& member : value.items()) {
      forEachKey(member.value(), pointer / member.key(), path + (path.empty() ? "" : ".") + member.key(), visit);
    }
  }
  for (std::size_t i = 0; value.is_array() && i < value.size(); ++i) {
    if (i > 0 && i + 1 < value.size() && !test::isLongRun()) continue;
    // Pointers count list entries from 0 and messages from 1, so /game/exp/1 is reported as
    // game.exp[2].
    forEachKey(value[i], pointer / i, fmt::format("{}[{}]", path, i + 1), visit);
  }
}

TEST_F(ConfigReaderTest, TheShippedConfigurationIsCompleteAndNamesRealPictures) {
  const ConfigReading reading = readConfig(shipped, logger);
  ASSERT_TRUE(reading.config) << reading.problem;
  EXPECT_THAT(log.lines, testing::IsEmpty());
  const Config& config = *reading.config;
  // Some fruit has to be worth each of 10, 20 and so on up to 70.
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(config.game.fruitWorth(10 * k)) << k;
  for (Item item : allOf<Item>) {
    EXPECT_THAT(config.shop.items, testing::Contains(testing::Field(&ItemRecord::kind, item))) << nameOf(item);
  }

  json frames = json::object();
  const FileIO anyFiles{files, logger, true};
  // Reads game1, game2 and so on until a page is missing, and gathers the frame names of them all.
  for (int sheet = 1;
       const auto table = anyFiles.readFile(fmt::format("Sprites/game{}", sheet), engine::Folder::Resources); ++sheet) {
    frames.update(table->at("frameIndex"));
  }
  // Generic, because upgrades and items are different record types that share name, spr and color.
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
    // Picks a type that cannot fit: a map or list becomes a text, and a plain value becomes a list
    // with a map in it.
    const json otherType = shipped[pointer].is_structured() ? json("text") : json::array({json::object()});
    for (const json& value : {json(), otherType}) {
      const ConfigReading reading = readWith(pointer, value);
      // Either outcome is allowed, but a refusal has to begin with the changed key.
      if (!reading.config) {
        EXPECT_THAT(reading.problem, testing::StartsWith(path + ": ")) << value;
      }
      // A fault in one key must not bring complaints about another.
      for (const std::string& line : log.lines) EXPECT_THAT(line, testing::HasSubstr(path));
    }
  });
}

TEST_F(ConfigReaderTest, RefusesWhatTheGameCannotRunOn) {
  // Only the start of a message is given, since some go on with a limit taken from the shipped
  // data. In the paths entries count from 1, so /game/spawnformula/1 appears as spawnformula[2].
  // Changing nameSpace makes the reader look for the packs under other keys, and those are the
  // ones reported. The last text is a slash and 4096 letters, one byte over the limit.
  const std::array<std::string, 3> cases[] = {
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
      {"/game/clock/decrea", "-5", "game.clock.decrea: not from 0"},
      {"/game/pointfruits/apple", "1e6", "game.pointfruits.apple: not from 0"},
      {"/shop/upgrades/lucky", "null", "shop.upgrades.lucky: missing"},
      {"/shop/upgrades/lives/percent", "[1]", "shop.upgrades.lives.percent: fewer than"},
      {"/shop/upgrades/lives/startvalue/0", "1e12", "shop.upgrades.lives.startvalue[1]: not from 1"},
      {"/shop/items/bigbush/cost/value", "-5", "shop.items.bigbush.cost.value: not from 0"},
      {"/nameSpace", R"("other")", "shop.purchase.other.shop.coinpackone: missing"},
      {"/syncUrl", R"("/)" + std::string(form::longestText, 'a') + R"(")", "syncUrl: longer than 4096 bytes"},
  };
  for (const auto& [key, value, problem] : cases) {
    EXPECT_THAT(readWith(Pointer{key}, json::parse(value)).problem, testing::StartsWith(problem));
  }
}

TEST_F(ConfigReaderTest, AnOptionalKeyOutOfRangeTakesItsDefaultAndCostsNoOther) {
  const std::string longText(form::longestText + 1, 'a');
  const json image = {{"imgURL", "https://images.example.com/a.png"}};
  const struct {
    const char* key;
    json value;
    const char* logged;
    // A plain function pointer is enough, as the checks capture nothing.
    bool (*isDefault)(const Config&);
  } cases[] = {
      {"/ui/rategame/mult", 0, "ui.rategame.mult: not from 1", [](const Config& c) { return c.ui.rategame.mult == 7; }},
      {"/ads/timeout", -5, "ads.timeout: not from 0", [](const Config& c) { return !c.ads.timeout; }},
      {"/ads/fullscreen", 0, "ads.fullscreen: not from 1", [](const Config& c) { return c.ads.fullscreen == 1; }},
      {"/ads/vungle/reward/timeout", -1, "ads.vungle.reward.timeout: not from 0",
       [](const Config& c) { return c.ads.vungle.rewardTimeout == 0; }},
      {"/ads/vungle/reward/type", "gold", "ads.vungle.reward.type: unknown name",
       [](const Config& c) { return c.ads.vungle.reward.type == CostType::Hard && c.ads.vungle.reward.value == 2; }},
      {"/facebook/share/reward/value", -5, "facebook.share.reward.value: not from 0",
       [](const Config& c) { return !c.facebook.share.reward.value; }},
      {"/appVersion", 1e300, "appVersion: not from", [](const Config& c) { return !c.appVersion; }},
      {"/ui/appOpenAlert/btns", json::array({{}, {}, {}, {}, {}, {}, {}, {}, {}}),
       "ui.appOpenAlert.btns: more than 8 entries", [](const Config& c) { return c.notice.appOpenAlert.btns.empty(); }},
      {"/musicmixer/buttons", json::array(), "musicmixer.buttons: empty",
       [](const Config& c) { return c.musicmixer.buttons == MusicMixerConfig{}.buttons; }},
      {"/moregames", json::array({image, image, image, image, image, image, image, image, image, image, image,
                                  image, image, image, image, image, image, image, image, image, image, image,
                                  image, image, image, image, image, image, image, image, image, image, image}),
       "moregames: more than 32 entries", [](const Config& c) { return c.moregames.empty(); }},
      {"/rateme/title", longText, "rateme.title: longer than 4096 bytes",
       [](const Config& c) { return c.rateme.title.empty(); }},
      {"/twitter/share/image/filename", longText, "twitter.share.image.filename: longer than",
       [](const Config& c) { return !c.twitter.share.image; }},
  };
  for (const auto& [key, value, logged, isDefault] : cases) {
    json document = shipped;
    document[Pointer{key}] = value;
    // A second, valid change in the same document shows that the bad key does not cost the others.
    document["syncUrl"] = "/fresh";
    log.lines.clear();
    const ConfigReading reading = readConfig(document, logger);
    ASSERT_TRUE(reading.config) << key << ": " << reading.problem;
    EXPECT_TRUE(isDefault(*reading.config)) << key;
    EXPECT_EQ(reading.config->syncUrl, "/fresh") << key;
    // Exactly one line is expected, so a fallback must not be reported twice or set off further
    // messages.
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith(std::string{"CONFIG >> ignored "} + logged)));
  }
}

TEST_F(ConfigReaderTest, CutsAnAlertsMessageThatIsTooLongBetweenItsCharacters) {
  // One byte and then pairs give odd lengths, and the loop stops at 4097. The limit of 4096 falls
  // inside the last character.
  std::string message = "a";
  while (message.size() <= form::longestText) message += "\xC3\xA9";  // Two bytes each, the first at an odd place.
  // The same rule has to hold for both places where an alert is read.
  for (const auto& [key, path] : {std::pair{"/ui/appOpenAlert", "ui.appOpenAlert"}, {"/rateme", "rateme"}}) {
    json alert = shipped[Pointer{key}];
    alert.update({{"msg", message}, {"isActive", true}});
    const Config config = readWith(Pointer{key}, alert).config.value();
    const AlertRecord& record = path == std::string_view{"rateme"} ? config.rateme : config.notice.appOpenAlert;
    // The cut goes back to the last whole character, which leaves 4095 bytes. Cutting at 4096
    // would leave half a character and invalid UTF-8.
    EXPECT_EQ(record.msg, message.substr(0, form::longestText - 1)) << path;
    // Only the message is shortened; the rest of the alert stays.
    EXPECT_EQ(record.btns.size(), alert["btns"].size()) << path;
    EXPECT_THAT(log.lines, testing::ElementsAre(fmt::format("CONFIG >> cut {}.msg: longer than 4096 bytes", path)));
    EXPECT_TRUE(config.notice.appOpenAlert.isActive || path == std::string_view{"rateme"});
  }
}

TEST_F(ConfigReaderTest, FallsBackWhereAKeyHasADefault) {
  // A value of the wrong type is treated like a missing one: the default applies and the log says
  // why.
  EXPECT_EQ(configWith("/game/clock/decrea", R"("long")").game.clock.decrea, 3000ms);
  EXPECT_THAT(log.lines, testing::ElementsAre("CONFIG >> ignored game.clock.decrea: not a number"));

  // Without a bold font the regular one serves for both.
  EXPECT_EQ(configWith("/font", R"({"regular": "Verdana"})").font.bold, "Verdana");
  // Past the end of the list its last value holds, so two entries also answer for 7.
  EXPECT_EQ(configWith("/game/exp", "[100, 200]").game.exp.at(7), 200);
  // The file name is taken from the last part of the address when none is given.
  EXPECT_EQ(configWith("/moregames", R"([{"imgURL": ".example.com/a/b.png"}])").moregames.at(0).filename, "b.png");

  // A short list is not stretched here as it is for exp: 9 holds at 1, while 2 has the default of
  // 15.
  const auto frenzy = configWith("/shop/upgrades/frenzy/duration", "[9]").shop.upgrade(Upgrade::Frenzy).effects;
  EXPECT_EQ(frenzy.at(1).duration, 9);
  EXPECT_EQ(frenzy.at(2).duration, 15);
}

TEST_F(ConfigReaderTest, TakesTheFirstSpellingOfAnAdNetworkThatIsSet) {
  // The plain false under iads counts as not set, so the reader goes on to iAd, which is active
  // although it does not say so. The map under admob is set, even though it switches the network
  // off, and therefore AdMob is not consulted.
  const char* group = R"({"iads": false, "iAd": {"banner": 0, "id": "second"},
                          "admob": {"isActive": false}, "AdMob": {"isActive": true}})";
  const AdsConfig ads = configWith("/ads", group).ads;
  EXPECT_TRUE(ads.iads.isActive);
  EXPECT_EQ(ads.iads.id, "second");
  EXPECT_FALSE(ads.admob.isActive);
}

}  // namespace
}  // namespace zumbalo::shell
