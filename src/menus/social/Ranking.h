#pragma once

#include <vector>

#include "shell/documents/SocialDocument.h"
#include "shell/documents/UserRecord.h"

namespace zumbalo::menus {

/// One person's place in the friends list.
struct Standing {
  shell::SocialRow person;
  bool isUser = false;
  std::int64_t score = 0;
  int rank = 0;
  int line = 0;  ///< From 0 at the top. No two people share one.
};

/// The friends list of one view, from the top: the player alone, or among the friends once logged in.
/// What the social document lacks is made up from the player's `best` scores and a sample friend.
std::vector<Standing> ranking(const shell::SocialDocument& social, const shell::Scores& best, shell::ScoreKind view,
                              bool isLoggedIn);

}  // namespace zumbalo::menus
