#pragma once

#include "menus/DashboardGroup.h"

namespace zumbalo::online {
class Online;
}

namespace zumbalo::menus {

/// The menu layer. It builds every menu and shows or hides them as a whole; each menu follows the scope by itself.
class Dashboard {
public:
  Dashboard(shell::Context& context, gameplay::Scope& scope, online::Online& online);

private:
  DashboardGroup group;
};

}  // namespace zumbalo::menus
