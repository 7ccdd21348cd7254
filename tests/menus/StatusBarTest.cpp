/*
 * Drives currency events through the opened menu and requires the saved record and the numbers on
 * screen to agree after each one, so a balance that is stored but not redrawn fails too.
 */
#include "menus/Events.h"
#include "menus/Visit.h"

namespace zumbalo::test {
namespace {

using shell::CostType;

TEST(BalanceBars, BookSaveAndShowTheirOwnCurrency) {
  MenuMachine machine{{{"softCurrency", 1000}, {"hardCurrency", 70}}};
  Visit game{machine};
  const auto holds = [&](int rings, int diamonds) {
    return machine.savedUser()["softCurrency"] == rings && machine.savedUser()["hardCurrency"] == diamonds &&
           game.sees(std::to_string(rings)) && game.sees(std::to_string(diamonds));
  };

  game.scope().send(gameplay::BuyItems{CostType::Soft, 21});
  EXPECT_TRUE(holds(979, 70));
  game.scope().send(menus::UpgradeSuccess{"lives", CostType::Diamonds, 7});
  EXPECT_TRUE(holds(979, 63));
  game.scope().send(gameplay::CancelBuyItem{CostType::Hard, 4});
  EXPECT_TRUE(holds(979, 67));
  // Only 67 are left, so a purchase of 100 has to stop at 0 and not reach -33.
  game.scope().send(gameplay::BuyItems{CostType::Hard, 100});
  EXPECT_TRUE(holds(979, 0));
}

TEST(BalanceBars, TheLargestBalancesStayInsideThem) {
  MenuMachine machine{{{"softCurrency", 999'999'999'999}, {"hardCurrency", 999'999'999'998}}};
  const Visit game{machine};
  // The two balances differ by one so that find() can tell which text belongs to which bar.
  for (const auto& [text, bar] :
       {std::pair{"999999999999", "menus/bar-soft-currency"}, std::pair{"999999999998", "menus/bar-hard-currency"}}) {
    EXPECT_LT(game.find(text).value().bounds.right, game.find(bar).value().bounds.right);
  }
}

}  // namespace
}  // namespace zumbalo::test
