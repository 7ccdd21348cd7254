#pragma once

#include "shell/documents/Config.h"
#include "shell/documents/Field.h"

/// The forms of the configuration's larger groups, which `readConfig` puts together.
namespace zumbalo::shell::form {

/// A price or a reward.
inline constexpr Whole money{0, 1'000'000'000};
inline constexpr Whole percent{0, 100};
/// A position or an offset, in content units.
inline constexpr Number coordinate{-2000, 2000};

GameConfig game(const Field& field);
/// Takes the document's root, which names the keys of the ring packs.
ShopConfig shop(const Field& root);
AdsConfig ads(const Field& field);
std::vector<ImageEntry> imageEntries(const Field& field);
Reward reward(const Field& field);

}  // namespace zumbalo::shell::form
