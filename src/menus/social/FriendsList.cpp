/*
 * Shows the ranking of one score view as rows in a vertical scroll area. ranking() decides who
 * appears and on which line, and showView() hides the list, shows it again and fills it with rows
 * taken from a pool.
 */
#include "menus/social/FriendsList.h"

#include "menus/social/Ranking.h"
#include "shell/Context.h"

namespace zumbalo::menus {
namespace {

constexpr double lineHeight = 50;

ui::ScrollViewOptions optionsFor(bool isTall) {
  return {.width = isTall ? 290 : 300,
          .height = 145,
          .scrollType = ui::ScrollType::Vertical,
          .bPad = 3,
          .mask = isTall ? "Images/mask-social-bkgr-wide.png" : "Images/mask-social-bkgr.png",
          .maskOffset = {0, isTall ? 0.0 : -4.0}};
}

}  // namespace

FriendsList::FriendsList(shell::Context& services, engine::Group& disp)
    : ScrollView(services, disp, optionsFor(services.globals.isTall)) {}

void FriendsList::showView(shell::ScoreKind view, bool isLoggedIn) {
  hide();
  show({.y = context.globals.isTall ? 22 : 19.5});  // Between the tabs and the frame.
  // Without a social document an empty one is passed on, and ranking() fills its gaps with
  // defaults.
  const shell::SocialDocument social = context.data.social.value_or(shell::SocialDocument{});
  for (const Standing& standing : ranking(social, context.data.user.scores, view, isLoggedIn)) {
    const shell::SocialRow& person = standing.person;
    FriendListItem& row = rows.get();
    row.setRank(standing.rank);
    row.setName(person.firstName.value_or("NO_FIRST"), person.lastName.value_or("NO_LAST"));
    row.setScore(standing.score);
    // Both branches are needed, since a pooled row may still wear the other kind's colours.
    if (standing.isUser) {
      row.setUser();
    } else {
      row.setFriend();
    }
    row.showPhoto(person.uid.value_or(""), person.picSquare.value_or(""));
    row.show(sv, {.x = sv.size.width / 2, .y = (standing.line + 0.5) * lineHeight});
  }
  sv.scrollTo({}, 0ms);
}

}  // namespace zumbalo::menus
