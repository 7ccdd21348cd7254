#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Game.h"

namespace zumbalo::menus {
namespace {

using engine::Vec2;
using nlohmann::json;

constexpr std::string_view buyButton = "menus/btn-buy-upg";
constexpr std::string_view closeButton = "menus/btn-quit";
constexpr std::string_view selectedMark = "menus/btn-item-x";
constexpr std::string_view smallOverlay = "menus/bkgr-item-desc";
constexpr std::string_view upgradeOverlay = "menus/bkgr-menu-ovly2";
constexpr std::string_view ringShop = "menus/txt-buycoin";
constexpr std::string_view arrow = "menus/icon-upg-arrow";
constexpr std::string_view shoe = "menus/icon-item-shoe";
constexpr std::string_view leaf = "menus/icon-item-leaf";
constexpr std::string_view heart = "menus/icon-upg-life";

/// The shop by touches alone, over the shipped catalogue with prices of the test's own.
struct ShopTest : testing::Test {
  void patchResource(const std::string& name, const json& patch) {
    json document =
        json::parse(machine.files.read(engine::Folder::Resources, name, engine::Files::defaultMaxBytes).bytes);
    document.merge_patch(patch);
    machine.files.resources[name] = document.dump();
  }

  void openShop(int rings, int diamonds, bool isSocial = true) {
    json config = R"({"shop": {
      "upgrades": {
        "scoremult": {"unlock": 9},
        "lives": {"cost": [{"stat": "few"}, {"value": 70, "stat": "more"},
                           {"value": 4, "type": "diamonds", "stat": "most"}]}},
      "items": {
        "runfast": {"cost": {"type": "soft", "value": 70}},
        "bigbush": {"cost": {"type": "hard", "value": 4}},
        "3lives": {"cost": {"type": "soft", "value": 30}}},
      "purchase": {"zumbalo.shop.coinpackone": {"price": 11, "value": 300}}}})"_json;
    config["disableSocial"] = !isSocial;
    for (const auto* device : {"apple", "google"}) patchResource(fmt::format("Data/en-{}-v1_11.json", device), config);
    patchResource("Data/user.json", {{"sessions", 1}, {"softCurrency", rings}, {"hardCurrency", diamonds}});

    game = std::make_unique<test::Game>(machine);
    ASSERT_TRUE(game->until("onLogoHidden"));
    game->wait(2000ms);
    game->tapAt({200, 100});
    game->wait(1500ms);
    if (isSocial) press("menus/btn-play-etc");
  }

  /// Taps, and waits for whatever opens or closes.
  void press(std::string_view what) {
    ASSERT_TRUE(game->tap(what)) << what;
    game->wait(600ms);
  }
  Vec2 placeOf(std::string_view what) const { return game->find(what).value_or(engine::Thing{}).bounds.centre(); }
  void queue(engine::TouchPhase phase, int id, Vec2 place) { game->engine.touches.queue({phase, id, place}); }
  std::int64_t rings() const { return game->user().softCurrency; }
  std::int64_t diamonds() const { return game->user().hardCurrency; }
  json saved() const { return json::from_bson(machine.files.documents.at("user")); }

  test::Fakes machine;
  std::unique_ptr<test::Game> game;
};

TEST_F(ShopTest, AnItemIsPaidForOnceStaysSelectedAndCanBeGivenBack) {
  openShop(140, 0);
  press(shoe);
  game->tap(buyButton);
  press(buyButton);
  EXPECT_EQ(saved()["softCurrency"], 70);

  press("menus/btn-back");
  press("menus/btn-play-etc");
  press(selectedMark);
  EXPECT_EQ(saved()["softCurrency"], 140);
  EXPECT_FALSE(game->sees(selectedMark));
  EXPECT_FALSE(game->sees(smallOverlay));
}

TEST_F(ShopTest, AnItemBelongsToItsGameFromThePlayButtonOn) {
  for (const bool isSocial : {true, false}) {
    game.reset();
    machine.files.documents.clear();
    openShop(70, 0, isSocial);
    press(shoe);
    press(buyButton);
    const Vec2 row = placeOf(shoe);
    game->down(row, 1);
    game->down(placeOf("menus/btn-play"));
    game->up(row, 1);
    game->tapAt(row);
    ASSERT_TRUE(game->until("start"));
    EXPECT_EQ(rings(), 0);
    EXPECT_EQ(game->heard("cancelBuyItem"), 0);
    EXPECT_EQ(game->heard("itemSelect"), 1);
  }
}

TEST_F(ShopTest, AModeChangeSwapsItsRowsAndGivesBackOnlyTheirItem) {
  openShop(100, 0);
  for (const std::string_view item : {shoe, std::string_view{"menus/icon-item-3lives"}}) {
    press(item);
    press(buyButton);
  }
  EXPECT_EQ(rings(), 0);
  press("menus/btn-mode-puzzle");
  EXPECT_EQ(rings(), 30);
  EXPECT_EQ(game->count(selectedMark), 1);
  EXPECT_TRUE(game->sees("menus/icon-item-15sec") && game->sees("menus/icon-upg-clock"));
  EXPECT_FALSE(game->sees("menus/icon-item-3lives") || game->sees(heart));
}

TEST_F(ShopTest, MissingRingsLeadToTheRingShopAndMissingDiamondsNowhere) {
  openShop(69, 3);
  for (const std::string_view row : {shoe, heart, leaf}) {
    press(row);
    press(buyButton);
    EXPECT_FALSE(game->sees(buyButton)) << row;
    EXPECT_EQ(game->sees(ringShop), row != leaf) << row;
    if (row != leaf) press(closeButton);
  }
  EXPECT_EQ(rings(), 69);
  EXPECT_EQ(diamonds(), 3);
}

TEST_F(ShopTest, AnUpgradeIsSavedWithItsPriceInOneWriteAndEndsAtMax) {
  openShop(70, 4);
  EXPECT_EQ(game->count(arrow), 1);
  press(heart);
  const int writes = machine.files.writeCount;
  game->tap(buyButton);
  EXPECT_EQ(machine.files.writeCount, writes + 1);
  EXPECT_EQ(saved()["upgrades"]["lives"], 2);
  EXPECT_EQ(saved()["softCurrency"], 0);
  EXPECT_TRUE(game->sees("more") && game->sees("most"));

  press(buyButton);
  EXPECT_EQ(saved()["hardCurrency"], 0);
  EXPECT_EQ(game->count("menus/icon-upg-level"), 3);
  EXPECT_TRUE(game->sees("MAX"));
  EXPECT_FALSE(game->sees(buyButton) || game->sees(arrow));
}

TEST_F(ShopTest, TheArrowFollowsTheBalance) {
  openShop(70, 0);
  press(shoe);
  press(buyButton);
  EXPECT_FALSE(game->sees(arrow));
  press(selectedMark);
  EXPECT_TRUE(game->sees(arrow));
}

TEST_F(ShopTest, ALockedUpgradeOnlyNamesItsLevelUntilThatIsReached) {
  openShop(0, 0);
  press("LV 9");
  EXPECT_TRUE(game->sees("You must reach level 9 to unlock this upgrade!"));
  press("OK");
  EXPECT_FALSE(game->sees(smallOverlay));

  game->user().level = 9;
  press("menus/btn-back");
  press("menus/btn-play-etc");
  EXPECT_FALSE(game->sees("UNLOCK"));
  press("menus/icon-upg-mult");
  EXPECT_TRUE(game->sees(upgradeOverlay));
}

TEST_F(ShopTest, TwoFingersInOneStepOpenOneOverlayAndStartNoGameUnderIt) {
  openShop(70, 0);
  const std::array places{placeOf(shoe), placeOf(heart)};
  for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
    for (const int id : {0, 1}) queue(phase, id, places.at(id));
  }
  queue(engine::TouchPhase::Began, 2, placeOf("menus/btn-play"));
  game->wait(600ms);
  EXPECT_TRUE(game->sees(smallOverlay));
  EXPECT_FALSE(game->sees(upgradeOverlay));
  EXPECT_EQ(game->heard("onPlayButton"), 0);
}

TEST_F(ShopTest, TheFingerThatClosedAnOverlaySelectsNothingAsItLifts) {
  openShop(0, 0);
  const Vec2 row = placeOf(shoe);
  press(heart);
  game->down(placeOf(closeButton));
  game->wait(300ms);
  game->up(row);
  EXPECT_EQ(game->heard("itemSelect"), 0);
}

TEST_F(ShopTest, TheRingShopTradesOnOkAndOnlyWhileTheDiamondsAreThere) {
  openShop(1234, 22);
  press("1234");
  press("11");
  EXPECT_TRUE(game->sees("Buy 300 rings for 11 diamonds?"));
  press("Cancel");
  EXPECT_EQ(diamonds(), 22);

  press("11");
  press("OK");
  EXPECT_EQ(saved()["hardCurrency"], 11);
  EXPECT_EQ(saved()["softCurrency"], 1534);
  EXPECT_TRUE(game->sees("1534"));

  press("11");
  game->user().hardCurrency = 10;
  press("OK");
  EXPECT_EQ(rings(), 1534);
  EXPECT_EQ(diamonds(), 10);
  EXPECT_FALSE(game->sees(ringShop));

  press("1534");
  press("11");
  EXPECT_FALSE(game->sees("OK") || game->sees(ringShop));
}

}  // namespace
}  // namespace zumbalo::menus
