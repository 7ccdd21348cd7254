/*
 * Follows one player through the shop, a game and the boards after it, then launches again on the
 * same machine and compares the record with what the screen showed last. Amounts are read from the
 * drawn text, so the display is tested along with the record. The shopping helper counts on the
 * 1000 rings and 40 diamonds that the journey starts with.
 */
#include "menus/Visit.h"

namespace zumbalo::test {
namespace {

/// The first text that is drawn after a picture: the amount on a bar, or the level on the star.
std::string textOn(const Visit& game, std::string_view frame) {
  const auto things = game.look();
  // The search for text begins at the picture and goes on in drawing order. If the picture is not
  // on the screen, it begins at the end and the result is empty.
  const auto text = std::find_if(std::ranges::find(things, frame, &engine::Thing::name), things.end(),
                                 [](const engine::Thing& thing) { return thing.kind == engine::Label::Kind::Text; });
  return text == things.end() ? "" : text->name;
}

std::string ringsShown(const Visit& game) { return textOn(game, "menus/bar-soft-currency"); }
std::string diamondsShown(const Visit& game) { return textOn(game, "menus/bar-hard-currency"); }

void goShopping(Visit& game) {
  const shell::ShopConfig& shop = game.app.context.config().shop;
  const int bushPrice = std::ranges::find(shop.items, "bigbush", &shell::ItemRecord::name)->cost.value;
  // The price is looked up under 2, the level that this purchase leads to and that the record
  // shows at the end.
  const int multPrice = shop.upgrade(shell::Upgrade::ScoreMult).cost.at(2).value;

  game.press("menus/icon-item-leaf");
  game.press("menus/btn-buy-upg");
  EXPECT_EQ(ringsShown(game), std::to_string(1000 - bushPrice));
  // Pressing the leaf again takes the purchase back and returns its price, so from here on only
  // the multiplier is missing from the 1000.
  game.press("menus/icon-item-leaf");
  EXPECT_EQ(ringsShown(game), "1000");

  game.press("menus/icon-upg-mult");
  game.press("menus/btn-buy-upg");
  game.press("menus/btn-quit");
  EXPECT_EQ(ringsShown(game), std::to_string(1000 - multPrice));

  game.press("menus/bar-soft-currency");
  // The pack trades 5 diamonds for 500 rings.
  game.pressPack("5");
  game.press("OK");
  game.press("menus/btn-quit");
  EXPECT_EQ(ringsShown(game), std::to_string(1500 - multPrice));
  EXPECT_EQ(diamondsShown(game), "35");
}

void playWithAPauseAndARetry(Visit& game) {
  game.startGame();
  game.wait(2s);
  // The first pause is left by play and the second by retry, so each way out is used once and the
  // game that counts is the one after the retry.
  game.press("hud/btn-pause");
  game.press("menus/btn-play");
  game.press("hud/btn-pause");
  game.press("menus/btn-retry");
  EXPECT_EQ(game.heard("resume"), 1);
  EXPECT_EQ(game.heard("retryBtn"), 1);
}

class Journey : public testing::TestWithParam<bool> {};

TEST_P(Journey, TheRecordHoldsWhatWasOnTheScreen) {
  const bool isSocial = GetParam();
  // Even a game in which nobody steers earns a level and the bonus.
  nlohmann::json changes = R"({"game": {"exp": [1], "bonus": {"base": 1}, "dailybonus": {"coinpercent": 0}}})"_json;
  changes["disableSocial"] = !isSocial;
  MenuMachine machine{{{"sessions", 1}, {"softCurrency", 1000}, {"hardCurrency", 40}}, changes};

  // Both are read from the screen during the first visit and live outside its block, to be
  // compared with the record in the second.
  std::string rings;
  std::string best;
  {
    Visit game{machine};
    if (isSocial) game.press("menus/btn-play-etc");
    goShopping(game);
    game.press("menus/btn-mode-puzzle");
    playWithAPauseAndARetry(game);

    ASSERT_TRUE(game.until("levelUp"));
    game.wait(1s);
    game.press("menus/btn-quit");
    game.press("menus/btn-get");
    best = textOn(game, "menus/txt-best");
    EXPECT_EQ(game.count(best), 2) << "the score is the new best";

    game.press("menus/btn-play");
    EXPECT_TRUE(game.sees(isSocial ? "menus/btn-play-etc" : "menus/btn-mode-timed"));
    EXPECT_EQ(textOn(game, "menus/icon-exp-star"), "2");
    // The shop left 35, and the bonus adds 5 because a coinpercent of 0 makes it pay in diamonds.
    EXPECT_EQ(diamondsShown(game), "40");
    rings = ringsShown(game);
  }

  Visit game{machine};
  const shell::UserRecord& user = game.user();
  EXPECT_EQ(std::to_string(user.softCurrency.value()), rings);
  EXPECT_EQ(ringsShown(game), rings);
  EXPECT_EQ(user.hardCurrency, 40);
  EXPECT_EQ(user.level, 2);
  EXPECT_EQ(user.upgrades.byName().at("scoremult"), 2);
  // The press on the puzzle button before the game moved the mode on to timed, so the score
  // belongs there and puzzle keeps its 0.
  EXPECT_EQ(std::to_string(user.scores[shell::GameMode::Timed].value()), best);
  EXPECT_EQ(user.scores[shell::GameMode::Puzzle], 0);
  EXPECT_TRUE(std::ranges::any_of(user.fruits.values, [](shell::Amount caught) { return caught > 0; }));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSocialMenu, Journey, testing::Bool());

}  // namespace
}  // namespace zumbalo::test
