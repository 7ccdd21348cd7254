/*
 * Runs the scores panel: four tabs pick a score view, and the friends list below is filled again
 * for the chosen one. The login state, read afresh in show(), decides between the invite button
 * and the cover with the connect button. Login, logout and sync events lead back to show(), so
 * they also return the panel to the first tab.
 */
#include "menus/social/ScoresView.h"

#include "online/FacebookEvents.h"
#include "online/ServerEvents.h"
#include "online/social/SocialLogin.h"
#include "ui/Press.h"

namespace zumbalo::menus {
namespace {

using shell::ScoreKind;

// Looked up by ScoreKind, so the entries have to stay in the order of its values.
constexpr shell::EnumMap<ScoreKind, TabLook> tabLooks{
    {{{"btn-tab1", "icon-all"}, {"btn-tab2", "icon-puzzle"}, {"btn-tab3", "icon-clock"}, {"btn-tab4", "icon-star"}}}};

}  // namespace

// The lit tabs and the invite button are painted on the background, so their places follow the art.
ScoresView::ScoresView(DashboardGroup& dashboard, engine::Group& disp, const online::SocialLogin& socialLogin)
    : context(dashboard.context),
      login(socialLogin),
      group(disp, {.x = dashboard.byScreen(0, -60), .isVisible = false}),
      bkgr(group, context.sprites.frame("social/bkgr")),
      inviteBtn(group, {50, 50}, {.fill = engine::colors::hitArea, .cornerRadius = 16},
                {.x = dashboard.byScreen(132, 125), .y = dashboard.byScreen(68, 71)}),
      screen(group, context.sprites.frame("social/bkgr-screen")) {
  const double tabWidth = dashboard.byScreen(80, 75);
  // Starting 1.5 widths left of the middle centres four tabs: with a width of 75 they stand at
  // -112.5, -37.5, 37.5 and 112.5.
  engine::Vec2 place{-1.5 * tabWidth, dashboard.byScreen(-56, -58)};
  for (const ScoreKind kind : shell::allOf<ScoreKind>) {
    tabs.emplace_back(context, group, tabLooks[kind], place).onPress([this, kind] { showView(kind); });
    place.x += tabWidth;
  }
  inviteBtn.onTouch(ui::pressHandler(isTouchEnabled, [this] {
    // The button keeps its place when logged out, but a press then does nothing.
    if (login.isLoggedIn) context.app.send(online::ShowInviteDialog{});
  }));
  // Elsewhere fakeScoreBtn stays empty, which is why show() tests it.
  if (context.globals.env == shell::Env::Development) addFakeScoreButton();

  listeners += context.app.on<online::DisconnectFacebook>([this] { show(); });
  listeners += context.app.on<online::SyncComplete>([this] {
    if (login.isLoggedIn) show();
  });
  listeners += context.app.on<online::LoggedIn>([this](auto& event) {
    if (login.isLoggedIn && !event.error) show();
  });
}

void ScoresView::show() {
  group.isVisible = true;
  isTouchEnabled = true;
  for (ModeTab& tab : tabs) tab.show();
  showView(ScoreKind::All);

  screen.isVisible = !login.isLoggedIn;
  // Both branches also clear the busy state through the button, and that ends the wait once a
  // login succeeds.
  if (login.isLoggedIn) {
    facebookBtn.hide();
  } else {
    // The cover moves to the front before the button is shown. The other way round it would end up
    // over the button.
    screen.toFront();
    facebookBtn.show();
  }
  if (fakeScoreBtn) fakeScoreBtn->show();
}

void ScoresView::hide() {
  group.isVisible = false;
  isTouchEnabled = false;
}

void ScoresView::showView(ScoreKind chosen) {
  view = chosen;
  // Sets the state of all the tabs, so the one lit before goes off without being remembered.
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i].toggle(shell::allOf<ScoreKind>[i] == view);
  friendsList.showView(view, login.isLoggedIn);
}

void ScoresView::addFakeScoreButton() {
  fakeScoreBtn.emplace(context, group, ui::ButtonRectLook{.text = "Post Fake Score", .size = {150, 50}},
                       engine::Vec2{-90, 105});
  fakeScoreBtn->onPress([this] { postFakeScore(); });
}

void ScoresView::postFakeScore() {
  // All can't be raised by itself, so with that tab open the point goes to Puzzle. sumAll()
  // follows the increase and the sync request comes last, when the scores are up to date.
  const ScoreKind kind = view == ScoreKind::All ? ScoreKind::Puzzle : view;
  shell::Scores& scores = context.data.user.scores;
  ++scores[kind];
  scores.sumAll();
  context.log("SCORES >> fake {} score: {}", shell::nameOf(kind), scores[kind].value());
  context.app.send(online::SyncScores{});
}

}  // namespace zumbalo::menus
