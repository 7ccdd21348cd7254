/*
 * Turns the social document into placed rows in two sorts, by score to find missing ranks and then
 * by rank to hand out lines.
 */
#include "menus/social/Ranking.h"

#include <algorithm>

namespace zumbalo::menus {
namespace {

using shell::SocialRow;

SocialRow defaultUser(const shell::Scores& best) {
  SocialRow user{.firstName = "Tiko", .lastName = "Fazzle", .rank = 1};
  std::ranges::copy(best.values, user.scores.values.begin());
  return user;
}

SocialRow defaultFriend() {
  return {.firstName = "Default", .lastName = "Friend", .rank = 2, .scores = {{100, 50, 30, 20}}};
}

}  // namespace

std::vector<Standing> ranking(const shell::SocialDocument& social, const shell::Scores& best, shell::ScoreKind view,
                              bool isLoggedIn) {
  std::vector<Standing> rows;
  if (isLoggedIn) {
    for (const SocialRow& person : social.appFriends.value_or(std::vector{defaultFriend()})) rows.push_back({person});
  }
  // The player is added last, and as the sorts are stable, comes after friends with an equal
  // score.
  rows.push_back({.person = social.login.value_or(defaultUser(best)), .isUser = true});
  for (Standing& row : rows) row.score = row.person.scores[view].value_or(0);

  std::ranges::stable_sort(rows, std::greater{}, &Standing::score);
  int position = 0;
  for (Standing& row : rows) {
    ++position;
    // A rank from the document wins over the counted position.
    row.rank = row.person.rank.value_or(position);
  }

  std::ranges::stable_sort(rows, {}, &Standing::rank);
  int freeLine = 0;
  for (Standing& row : rows) {
    row.line = std::max(row.rank - 1, freeLine);
    freeLine = row.line + 1;
  }
  return rows;
}

}  // namespace zumbalo::menus
