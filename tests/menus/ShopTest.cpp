/*
 * Buys, gives back and upgrades things on the shop page, and trades diamonds for rings, with a
 * small catalogue whose prices make the sums easy to follow. A Shopper is machine and visit in
 * one: it starts with a chosen balance, goes to the page, and offers both the live balance and the
 * saved record, which the tests compare after a purchase. Other cases send several fingers, or one
 * finger across a page change, to check that a touch acts on one thing only. Places are looked up
 * before the press that covers or removes them.
 */
#include "menus/Visit.h"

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
constexpr std::string_view ring = "menus/icon-ring";
constexpr std::string_view diamond = "menus/icon-diamond";
constexpr std::string_view question = "menus/icon-unlock-question";

/// The shipped catalogue with prices of the test's own, and then the changes.
json catalogue(bool isSocial, const json& changes) {
  // The lives upgrade has three levels, and the first has no price. Level 2 costs 70 rings and
  // level 3 costs 4 diamonds, so both currencies occur in one upgrade.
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
  // Applied last, so a test's changes win over the values above. A merge patch joins objects key
  // by key but replaces an array as a whole.
  config.merge_patch(changes);
  return config;
}

/// A player on the items and upgrades page.
struct Shopper : test::MenuMachine, test::Visit {
  // The bases are built in the order they are declared, so the machine is complete before the
  // visit receives a reference to it.
  Shopper(int ringsOwned, int diamondsOwned, bool isSocial = true, const json& changes = json::object())
      : MenuMachine({{"softCurrency", ringsOwned}, {"hardCurrency", diamondsOwned}}, catalogue(isSocial, changes)),
        Visit(static_cast<test::Fakes&>(*this)) {
    // With the social menu on, the game opens on another page and has to be taken to the shop.
    // Without it the shop is already there.
    if (isSocial) press("menus/btn-play-etc");
  }

  std::int64_t rings() { return user().softCurrency; }
  std::int64_t diamonds() { return user().hardCurrency; }
  // Reads what was written out, whereas rings and diamonds read the user in memory. It throws if
  // no user has been saved.
  json saved() const { return json::from_bson(files.documents.at("user")); }

  /// The ring or the diamond drawn inside the frontmost thing of this name, or beside the price under this row.
  std::string currencyOf(std::string_view board, std::optional<std::string_view> row = std::nullopt) const {
    const std::vector<engine::Thing> things = look();
    const double x = row ? placeOf(*row).x : 0;
    // The search runs from the end because later things are drawn in front. With a row given, the
    // board must also span the row's middle from left to right, which picks one price board among
    // several of the same name.
    const auto boardThing = std::ranges::find_if(things.rbegin(), things.rend(), [&](const engine::Thing& thing) {
      return thing.name == board && (!row || (thing.bounds.left < x && x < thing.bounds.right));
    });
    // Returned as text, so a failed comparison says which board was not found.
    if (boardThing == things.rend()) return "no " + std::string{board};
    for (const engine::Thing& thing : things) {
      if ((thing.name == ring || thing.name == diamond) && boardThing->bounds.contains(thing.bounds.centre())) {
        return thing.name;
      }
    }
    return "none";
  }
};

TEST(ShopTest, AnItemIsPaidForOnceStaysSelectedAndCanBeGivenBack) {
  Shopper game(140, 0);
  game.press(shoe);
  game.tap(buyButton);
  // The tap and this press both land on the buy button, yet 140 falls only to 70. A second charge
  // would leave 0.
  game.press(buyButton);
  EXPECT_EQ(game.saved()["softCurrency"], 70);

  game.press("menus/btn-back");
  game.press("menus/btn-play-etc");
  // The mark is still there after leaving the page and returning, and pressing it gives the 70
  // rings back.
  game.press(selectedMark);
  EXPECT_EQ(game.saved()["softCurrency"], 140);
  EXPECT_FALSE(game.sees(selectedMark));
  EXPECT_FALSE(game.sees(smallOverlay));
}

TEST(ShopTest, AnItemIsGivenBackInWhatItWasPaidInWhicheverWayItsDiamondsAreSpelled) {
  struct Case {
    std::string_view type;
    std::string_view picture;
    int ringsLeft;
    int diamondsLeft;
  };
  for (const auto& [type, picture, ringsLeft, diamondsLeft] :
       {Case{"soft", ring, 13, 20}, Case{"hard", diamond, 20, 13}, Case{"diamonds", diamond, 20, 13}}) {
    SCOPED_TRACE(type);
    // The patch changes only the shoe's cost. From 20 of each currency, a price of 7 leaves 13 in
    // the one that pays and 20 in the other.
    Shopper game(20, 20, true, {{"shop", {{"items", {{"runfast", {{"cost", {{"type", type}, {"value", 7}}}}}}}}}});
    EXPECT_EQ(game.currencyOf("menus/bkgr-item-cost", shoe), picture);
    game.press(shoe);
    EXPECT_EQ(game.currencyOf(buyButton), picture);

    game.press(buyButton);
    EXPECT_EQ(game.rings(), ringsLeft);
    EXPECT_EQ(game.diamonds(), diamondsLeft);
    // The saved record must agree with memory after the purchase, and again after the refund.
    EXPECT_EQ(game.saved()["softCurrency"], ringsLeft);
    EXPECT_EQ(game.saved()["hardCurrency"], diamondsLeft);

    game.press(selectedMark);
    EXPECT_EQ(game.rings(), 20);
    EXPECT_EQ(game.diamonds(), 20);
    EXPECT_EQ(game.saved()["softCurrency"], 20);
    EXPECT_EQ(game.saved()["hardCurrency"], 20);
  }
}

TEST(ShopTest, AnItemBelongsToItsGameFromThePlayButtonOn) {
  for (const bool isSocial : {true, false}) {
    Shopper game(70, 0, isSocial);
    game.press(shoe);
    game.press(buyButton);
    const Vec2 row = game.placeOf(shoe);
    // A second finger rests on the bought item before play is pressed, then lifts, and a fresh tap
    // follows. None of this may give the item back once the game is starting.
    game.down(row, 1);
    game.down(game.placeOf("menus/btn-play"));
    game.up(row, 1);
    game.tapAt(row);
    ASSERT_TRUE(game.until("start"));
    EXPECT_EQ(game.rings(), 0);
    EXPECT_EQ(game.heard("cancelBuyItem"), 0);
    // The one selection is the press that opened the item before it was bought.
    EXPECT_EQ(game.heard("itemSelect"), 1);
  }
}

TEST(ShopTest, AModeChangeSwapsItsRowsAndGivesBackOnlyTheirItem) {
  Shopper game(100, 0);
  for (const std::string_view item : {shoe, std::string_view{"menus/icon-item-3lives"}}) {
    game.press(item);
    game.press(buyButton);
  }
  // The shoe at 70 and the three lives at 30 use up the 100 rings.
  EXPECT_EQ(game.rings(), 0);
  game.press("menus/btn-mode-puzzle");
  // Only the item that the new mode does not offer is refunded, so 30 comes back and the shoe
  // keeps its mark.
  EXPECT_EQ(game.rings(), 30);
  EXPECT_EQ(game.count(selectedMark), 1);
  EXPECT_TRUE(game.sees("menus/icon-item-15sec") && game.sees("menus/icon-upg-clock"));
  EXPECT_FALSE(game.sees("menus/icon-item-3lives") || game.sees(heart));
}

TEST(ShopTest, MissingRingsLeadToTheRingShopAndMissingDiamondsNowhere) {
  // One short of every price tried: the shoe and the heart cost 70 rings, the leaf 4 diamonds.
  Shopper game(69, 3);
  for (const std::string_view row : {shoe, heart, leaf}) {
    game.press(row);
    game.press(buyButton);
    EXPECT_FALSE(game.sees(buyButton)) << row;
    EXPECT_EQ(game.sees(ringShop), row != leaf) << row;
    // The ring shop has to be closed before the next row can be pressed. The leaf opens none, so
    // there is nothing to close.
    if (row != leaf) game.press(closeButton);
  }
  EXPECT_EQ(game.rings(), 69);
  EXPECT_EQ(game.diamonds(), 3);
}

TEST(ShopTest, AnUpgradeIsNeverSavedWithoutItsPriceAndEndsAtMax) {
  Shopper game(70, 4);
  EXPECT_EQ(game.count(arrow), 1);
  game.press(heart);
  // Looks at the saved record at each traced event, so a save between the payment and the upgrade
  // would be caught. With 70 rings there must be no lives entry, and with 0 there must be one. The
  // later diamond purchase keeps to this too, as the rings stay at 0.
  const auto atEveryEvent = game.engine.trace.listen([&game](const engine::EventId& /*event*/) {
    json record = game.saved();
    EXPECT_EQ(record["upgrades"].contains("lives"), record["softCurrency"] == 0);
  });
  game.tap(buyButton);
  // The first level is free, so the first purchase leads to level 2.
  EXPECT_EQ(game.saved()["upgrades"]["lives"], 2);
  EXPECT_EQ(game.saved()["softCurrency"], 0);
  EXPECT_TRUE(game.sees("more") && game.sees("most"));

  // The last level takes the 4 diamonds. No further price follows, so the overlay shows MAX and
  // has no buy button.
  game.press(buyButton);
  EXPECT_EQ(game.saved()["hardCurrency"], 0);
  EXPECT_EQ(game.count("menus/icon-upg-level"), 3);
  EXPECT_TRUE(game.sees("MAX"));
  EXPECT_FALSE(game.sees(buyButton) || game.sees(arrow));
}

TEST(ShopTest, APictureOrColourThatNoAtlasHasIsLoggedOnceAndItsRowKeepsItsLayout) {
  const auto withLooks = [](std::string_view upgradeColor, std::string_view itemColor, std::string_view picture) {
    json record = {{"color", upgradeColor}, {"spr", {{"img", picture}}}};
    json changes = {{"shop", {{"upgrades", {{"lives", record}}}, {"items", {{"runfast", record}}}}}};
    // Both records share one picture, but the item gets its own colour, so the two unknown
    // backgrounds can be told apart in the log.
    changes["shop"]["items"]["runfast"]["color"] = itemColor;
    return changes;
  };
  Shopper good(0, 0, true, withLooks("blue", "blue", "icon-item-shoe"));
  Shopper bad(0, 0, true, withLooks("pink", "", "icon-nothing"));

  // The stand-in has the size of the picture, so everything is where it was.
  const std::vector<engine::Thing> expected = good.look();
  const std::vector<engine::Thing> seen = bad.look();
  // The loop indexes both lists by the same number, so it must not run when their lengths differ.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Both changed rows show the shoe in the good shop, and the question mark takes its place in
    // the other.
    EXPECT_EQ(seen[i].name, expected[i].name == shoe ? question : expected[i].name) << i;
    EXPECT_EQ(seen[i].bounds, expected[i].bounds) << expected[i].name;
  }

  // Opening the overlay and coming back to the page draws the unknown pictures again, which must
  // not add to the log.
  bad.press(question);
  bad.press(closeButton);
  bad.press("menus/btn-back");
  bad.press("menus/btn-play-etc");
  for (const std::string_view name : {"menus/icon-nothing", "menus/thumb-bkgr-upg-pink", "menus/thumb-bkgr-item-"}) {
    EXPECT_EQ(bad.log.count(fmt::format("unknown frame: {}", name)), 1) << name;
  }
}

TEST(ShopTest, TheArrowFollowsTheBalance) {
  Shopper game(70, 0);
  game.press(shoe);
  game.press(buyButton);
  EXPECT_FALSE(game.sees(arrow));
  game.press(selectedMark);
  // The 70 rings can pay for lives again once the shoe is given back. While the shoe was held the
  // balance was 0 and the arrow was gone.
  EXPECT_TRUE(game.sees(arrow));
}

TEST(ShopTest, ALockedUpgradeOnlyNamesItsLevelUntilThatIsReached) {
  Shopper game(0, 0);
  game.press("LV 9");
  EXPECT_TRUE(game.sees("You must reach level 9 to unlock this upgrade!"));
  game.press("OK");
  EXPECT_FALSE(game.sees(smallOverlay));

  // Reaching the level exactly is enough. The page is left and opened again so that the row is
  // shown with the new level.
  game.user().level = 9;
  game.press("menus/btn-back");
  game.press("menus/btn-play-etc");
  EXPECT_FALSE(game.sees("UNLOCK"));
  game.press("menus/icon-upg-mult");
  EXPECT_TRUE(game.sees(upgradeOverlay));
}

TEST(ShopTest, TwoFingersInOneStepOpenOneOverlayAndStartNoGameUnderIt) {
  Shopper game(70, 0);
  const std::array places{game.placeOf(shoe), game.placeOf(heart)};
  // Both fingers are queued as landing and lifting before time moves on, so the page meets two
  // complete taps in one step. The first in the queue, on the shoe, wins.
  for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
    for (const int id : {0, 1}) game.engine.touches.queue({phase, id, places.at(id)});
  }
  // A third finger lands on play in the same step, when the overlay has only just been asked for.
  game.engine.touches.queue({engine::TouchPhase::Began, 2, game.placeOf("menus/btn-play")});
  game.wait(600ms);
  EXPECT_TRUE(game.sees(smallOverlay));
  EXPECT_FALSE(game.sees(upgradeOverlay));
  EXPECT_EQ(game.heard("onPlayButton"), 0);
}

TEST(ShopTest, TheFingerThatClosedAnOverlaySelectsNothingAsItLifts) {
  Shopper game(0, 0);
  const Vec2 row = game.placeOf(shoe);
  game.press(heart);
  game.down(game.placeOf(closeButton));
  game.wait(300ms);
  // The finger landed on the close button and lifts over the shoe's row after the overlay has had
  // 300 ms to go.
  game.up(row);
  EXPECT_EQ(game.heard("itemSelect"), 0);
}

TEST(ShopTest, AFingerThatLandsOnTheModeButtonOverTheItemsDragsNoList) {
  test::MenuMachine machine;
  // Built by hand because Shopper has no way to ask for the narrow screen, where the mode button
  // lies over the items.
  test::Visit game{machine, shell::Env::Production, test::narrowScreen};
  const engine::Bounds button = game.find("menus/btn-mode-puzzle")->bounds;
  const Vec2 corner{button.left + 2, button.top + 2};
  const double rowX = game.placeOf(shoe).x;
  game.down(corner);
  // Dragged 110 to the left in small steps, as a list would be. The mode still changes, but the
  // row keeps its place.
  for (const double dx : {-20, -50, -80, -110}) game.move({corner.x + dx, corner.y});
  game.up({corner.x - 110, corner.y});
  game.wait(1s);
  EXPECT_TRUE(game.sees("menus/btn-mode-timed"));
  EXPECT_EQ(game.placeOf(shoe).x, rowX);
}

TEST(ShopTest, TheRingShopTradesOnOkAndOnlyWhileTheDiamondsAreThere) {
  Shopper game(1234, 22);
  // The balance itself is the button that opens the ring shop, and a pack is found by its price.
  game.press("1234");
  game.pressPack("11");
  EXPECT_TRUE(game.sees("Buy 300 rings for 11 diamonds?"));
  game.press("Cancel");
  EXPECT_EQ(game.diamonds(), 22);

  game.pressPack("11");
  game.press("OK");
  EXPECT_EQ(game.saved()["hardCurrency"], 11);
  EXPECT_EQ(game.saved()["softCurrency"], 1534);
  EXPECT_TRUE(game.sees("1534"));

  game.pressPack("11");
  // The diamonds drop below the price while the question is open, so OK has to check again. It
  // trades nothing and closes the shop.
  game.user().hardCurrency = 10;
  game.press("OK");
  EXPECT_EQ(game.rings(), 1534);
  EXPECT_EQ(game.diamonds(), 10);
  EXPECT_FALSE(game.sees(ringShop));

  game.press("1534");
  game.pressPack("11");
  // With 10 diamonds against a price of 11 the question is not even asked, and the shop closes at
  // once.
  EXPECT_FALSE(game.sees("OK") || game.sees(ringShop));
}

}  // namespace
}  // namespace zumbalo::menus
