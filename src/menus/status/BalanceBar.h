#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "engine/scene/Shape.h"
#include "menus/DashboardGroup.h"
#include "ui/CurrencyBar.h"

namespace zumbalo::menus {

/// Shows the balance of one currency, and books and saves what the menus buy, give back or collect in it.
class BalanceBar : public ui::CurrencyBar {
public:
  void show(const engine::Pose& pose = {}) override;

protected:
  struct Look {
    std::string_view bkgr;
    std::string_view icon;
    double iconX;
  };

  BalanceBar(DashboardGroup& dashboard, engine::Group& strip, double x, shell::CostType type, const Look& look);

private:
  void setValue(std::int64_t amount) override;
  void book(shell::CostType type, std::int64_t change);
  shell::Amount& balance() { return context.data.user.balance(currency); }

  shell::CostType currency;
  engine::Image bkgr;
  engine::Image icon;
  engine::Listeners listeners;
};

/// The rings. A touch on it opens the ring shop.
class SoftCurrencyBar : public BalanceBar {
public:
  SoftCurrencyBar(DashboardGroup& dashboard, engine::Group& strip, double x);

private:
  engine::Rect touchArea{group, {110, 42}, {.fill = engine::colors::hitArea, .cornerRadius = 10}};
};

/// The diamonds.
class HardCurrencyBar : public BalanceBar {
public:
  HardCurrencyBar(DashboardGroup& dashboard, engine::Group& strip, double x);
};

}  // namespace zumbalo::menus
