#pragma once

#include "shell/documents/Names.h"

namespace zumbalo::shell {

/// What something is paid in. `Soft` is rings. Diamonds have two spellings: `Hard` for items and rewards, `Diamonds`
/// for upgrades. An item is never `Diamonds`: its reader takes that spelling as `Hard`.
enum class CostType { Soft, Hard, Diamonds };

constexpr auto namesOf(CostType /*table*/) { return std::to_array<std::string_view>({"soft", "hard", "diamonds"}); }

}  // namespace zumbalo::shell
