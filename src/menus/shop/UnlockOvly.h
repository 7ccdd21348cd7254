#pragma once

#include "menus/shop/NoteOvly.h"

namespace zumbalo::menus {

/// Tells which level a locked upgrade needs.
class UnlockOvly : public NoteOvly {
public:
  UnlockOvly(DashboardGroup& menus, const shell::UpgradeRecord& upgrade);
};

}  // namespace zumbalo::menus
