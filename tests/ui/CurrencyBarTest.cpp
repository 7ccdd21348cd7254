/*
 * Spends 8 from a balance of 5 and expects -3 to be still on show 450 ms after the bar starts to
 * leave, and gone by 550 ms.
 */
#include <gtest/gtest.h>

#include "support/Rig.h"
#include "ui/CurrencyBar.h"

namespace zumbalo::test {
namespace {

TEST(CurrencyBar, CountsBelowZeroAndHidesOnlyAfterItsTime) {
  Rig rig;
  ui::CurrencyBar bar{rig.context, rig.centre, rig.context.font("SnowDream", 11)};
  bar.animIn();
  bar.toggleCurrency(5, false);
  bar.toggleCurrency(8, true);
  bar.animOut();
  rig.wait(450ms);
  EXPECT_TRUE(rig.sees("-3"));
  rig.wait(100ms);
  EXPECT_FALSE(rig.sees("-3"));
}

}  // namespace
}  // namespace zumbalo::test
