#pragma once

#include "menus/social/FriendListItem.h"
#include "shell/documents/GameMode.h"
#include "ui/ScrollView.h"

namespace zumbalo::menus {

/// The scrolling list of the scores panel.
class FriendsList : public ui::ScrollView {
public:
  FriendsList(shell::Context& services, engine::Group& disp);

  /// Fills it afresh with the scores of one view.
  void showView(shell::ScoreKind view, bool isLoggedIn);

private:
  ui::PhotoDownloads photos{context};
  shell::Pool<FriendListItem> rows{0, context, photos};
};

}  // namespace zumbalo::menus
