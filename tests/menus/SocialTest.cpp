/*
 * Checks the social menu from login to logout against a scripted backend, then the ranking rule
 * and three small widgets by themselves. A SocialMachine answers score requests with the people it
 * was given and photo requests with a picture, while the visit logs in, changes tabs and compares
 * names, scores and photos row by row. One test replaces that answer to hold the photos back and
 * count those under way. The ranking and the widgets are called directly, without a menu around
 * them.
 */
#include <gmock/gmock.h>

#include "menus/Visit.h"
#include "menus/rewards/InviteListItem.h"
#include "menus/social/PostScoresButton.h"
#include "menus/social/Ranking.h"
#include "online/FacebookEvents.h"
#include "online/ServerEvents.h"
#include "support/Rig.h"
#include "ui/PhotoDownloads.h"

namespace zumbalo::test {
namespace {

using shell::ScoreKind;
using testing::ElementsAre;

constexpr std::string_view connect = "social/connect-facebook";
constexpr std::string_view defaultFace = "tiko/face-01";

/// A machine with the social menu, whose backend knows these people and has a photo of everyone.
struct SocialMachine : MenuMachine {
  explicit SocialMachine(const nlohmann::json& people)
      : MenuMachine(R"({"scores": {"all": 7, "puzzle": 7}})"_json, {{"disableSocial", false}}) {
    // The people are captured by value, since the answer is used long after the constructor's
    // argument is gone. Addresses that match neither ending get a 404.
    http.respond = [people](const engine::HttpRequest& request) -> engine::HttpResponse {
      if (request.url.ends_with("/scores")) return {.status = 200, .body = nlohmann::json{{"result", people}}.dump()};
      // The length is given because the picture contains zero bytes, at the first of which a plain
      // C string would end.
      if (request.url.ends_with(".gif")) return {.status = 200, .body = {"GIF89a\x32\0\x32\0", 10}};
      return {.status = 404};
    };
  }
};

void logIn(Visit& game) {
  // Connect asks a question, Log in accepts it, and OK closes the message that follows, so the
  // menu is free again on return.
  for (const std::string_view button : {connect, std::string_view{"Log in"}, std::string_view{"OK"}})
    game.press(button);
}

TEST(SocialMenuTest, ALoginShowsFriendsWithPhotosInAllFourTabs) {
  SocialMachine machine{R"({
      "login": {"first_name": "Me", "last_name": "Myself", "uid": 1, "pic_square": "http://x/1.gif",
                "score_all": 611, "score_puzzle": 111, "score_timed": 200, "score_challenge": 300},
      "app_friends": [
        {"first_name": "Ada", "last_name": "Quill", "uid": "2", "pic_square": "http://x/2.gif",
         "score_all": 901, "score_puzzle": 22, "score_timed": 801, "score_challenge": 78},
        {"uid": "3", "pic_square": "http://x/missing"}]})"_json};
  Visit game{machine};
  // Before a login the menu shows a placeholder name with the player's own score of 7.
  EXPECT_TRUE(game.sees("Tiko Fazzle") && game.sees("7"));
  EXPECT_FALSE(game.sees("Default Friend"));

  logIn(game);
  EXPECT_FALSE(game.sees(connect) || game.sees("social/bkgr-screen") || game.engine.dialogs.isBusy());

  struct View {
    std::string icon, mine, hers;
    bool amIFirst;
  };
  for (const View& view : {View{"puzzle", "111", "22", true}, View{"clock", "200", "801", false},
                           View{"star", "300", "78", true}, View{"all", "611", "901", false}}) {
    SCOPED_TRACE(view.icon);
    game.press("social/icon-" + view.icon + "-off");
    EXPECT_TRUE(game.sees("social/icon-" + view.icon));
    // Name and score count as one row when their heights differ by less than 20, as rows are 50
    // apart.
    EXPECT_NEAR(game.placeOf(view.mine).y, game.placeOf("Me Myself").y, 20);
    EXPECT_NEAR(game.placeOf(view.hers).y, game.placeOf("Ada Quill").y, 20);
    // Heights grow downwards, so the friend's photo is 50 further down when the player leads and
    // 50 further up otherwise.
    EXPECT_DOUBLE_EQ(game.placeOf("2.gif").y - game.placeOf("1.gif").y, view.amIFirst ? 50 : -50);
    EXPECT_TRUE(game.sees("NO_FIRST NO_LAST"));
    // The friend with neither name nor available photo gets the fallback for both, and is the only
    // one with the default face.
    EXPECT_EQ(game.count(defaultFace), 1);
  }
  // Four tabs have shown this photo by now, but it was fetched once.
  EXPECT_EQ(std::ranges::count(machine.http.requests, "http://x/2.gif", &engine::HttpRequest::url), 1);

  game.press("social/icon-star-off");
  game.press("menus/btn-play-etc");
  EXPECT_FALSE(game.sees("social/bkgr"));
  game.press("menus/btn-back");
  // The star tab was open on leaving, yet the menu comes back on the tab for all scores.
  EXPECT_TRUE(game.sees("social/icon-all") && game.sees("901"));

  game.app.context.app.send(online::DisconnectFacebook{});
  EXPECT_TRUE(game.sees(connect) && game.sees("Tiko Fazzle"));
  EXPECT_FALSE(game.sees("Ada Quill") || game.sees("1.gif"));
}

TEST(SocialMenuTest, NoEndOfALoginLeavesThePlayerWaitingAndOnlyALoginOpensTheInvitation) {
  // The backend answers with a null result, so the login succeeds but the scores sync after it
  // cannot.
  SocialMachine machine{nullptr};
  Visit game{machine};
  // The invitation is reached by its offset from the middle of the panel. The place is looked up
  // again at each tap.
  const auto tapInvite = [&game] { game.tapAt(game.placeOf("social/bkgr") + engine::Vec2{125, 71}); };

  game.press(connect);
  EXPECT_TRUE(game.engine.dialogs.isBusy());
  game.press("Cancel");
  EXPECT_FALSE(game.engine.dialogs.isBusy());
  tapInvite();
  EXPECT_EQ(game.heard("showInviteDialog"), 0);

  logIn(game);  // The scores sync fails.
  EXPECT_FALSE(game.engine.dialogs.isBusy());
  // The placeholder people stay, but the player counts as logged in, so the same tap now opens the
  // invitation.
  EXPECT_TRUE(game.sees("Tiko Fazzle") && game.sees("Default Friend"));
  tapInvite();
  EXPECT_EQ(game.heard("showInviteDialog"), 1);
}

TEST(SocialMenuTest, WhateverTheBackendSendsFitsItsRow) {
  std::string name = "W\n";
  // Each é takes two bytes, so a cut made by bytes could split one. The shortened name must end in
  // a whole é before its dots.
  for (int i = 0; i < 100; ++i) name += "é";
  SocialMachine machine{{{"login", {{"first_name", name}, {"score_all", 999'999'999'999}, {"rank", 1}}},
                         {"app_friends", nlohmann::json::array()}}};
  Visit game{machine};
  logIn(game);

  const auto things = game.look();
  const auto shown = std::ranges::find_if(things, [](auto& thing) { return thing.name.starts_with("W é"); });
  ASSERT_NE(shown, things.end());
  EXPECT_THAT(shown->name, testing::EndsWith("é..."));
  const double rowEnd = game.placeOf("social/bkgr").x + 100;
  EXPECT_LT(shown->bounds.right, rowEnd);
  // If the score is not drawn in full under this text, the name stands in for it, and that has
  // just passed the same check.
  EXPECT_LT(game.find("999999999999").value_or(*shown).bounds.right, rowEnd);
}

TEST(SocialMenuTest, HundredsOfFriendsGetTheirPhotosAFewAtATimeAndNoListFetchesAPhotoTwice) {
  const auto friends = [](int first, int count) {
    nlohmann::json people{{"app_friends", nlohmann::json::array()}};
    for (int uid = first; uid < first + count; ++uid) {
      people["app_friends"].push_back({{"uid", uid}, {"pic_square", fmt::format("http://x/{}.gif", uid)}});
    }
    return people;
  };
  nlohmann::json people = friends(1000, 300);
  SocialMachine machine{nullptr};
  std::ptrdiff_t photosAnswered = 0;
  bool isHeld = true;
  // Captures by reference, so replacing the people or releasing the photos later changes the
  // answers at once. An empty result leaves a request open.
  machine.http.respond = [&](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
    if (request.url.ends_with("/scores")) return {{.status = 200, .body = nlohmann::json{{"result", people}}.dump()}};
    if (!request.url.ends_with(".gif")) return {{.status = 404}};
    if (isHeld) return std::nullopt;
    ++photosAnswered;
    return {{.status = 200, .body = {"GIF89a\x32\0\x32\0", 10}}};
  };
  const auto photosAsked = [&machine] {
    // A multiset keeps repeated addresses, which is what lets the last checks notice a photo
    // fetched twice.
    std::multiset<std::string> urls;
    for (const auto& request : machine.http.requests) {
      if (request.url.ends_with(".gif")) urls.insert(request.url);
    }
    return urls;
  };
  const auto photosInFlight = [&] { return static_cast<std::ptrdiff_t>(photosAsked().size()) - photosAnswered; };
  Visit game{machine};
  logIn(game);
  EXPECT_EQ(photosInFlight(), ui::PhotoDownloads::atOnce);

  game.press("social/icon-star-off");
  // A sync replaces the 300 friends by 100 others while the first photos are still held. Neither
  // this nor the tab change may start more downloads.
  people = friends(2000, 100);
  game.app.context.app.send(online::SyncScores{});
  game.wait(1s);
  EXPECT_EQ(photosInFlight(), ui::PhotoDownloads::atOnce);

  isHeld = false;
  // The limit is checked at every frame, because a short burst between two longer waits would go
  // unseen.
  for (int frame = 0; frame < 400; ++frame) {
    game.step();
    ASSERT_LE(photosInFlight(), ui::PhotoDownloads::atOnce);
  }
  const std::multiset<std::string> asked = photosAsked();
  // 4 already under way plus 100 new ones make 104. The other 296 of the first list are no longer
  // wanted and are not asked for.
  EXPECT_EQ(asked.size(), 104) << "the four under way, and then the new friends alone";
  EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), asked.size()) << "a photo is fetched twice";
  EXPECT_EQ(photosAnswered, 104);
  EXPECT_EQ(game.count(defaultFace), 1);
}

TEST(SocialMenuTest, TheDevelopmentButtonRaisesTheShownScoreAndAsksForASync) {
  SocialMachine machine{nullptr};
  machine.files.documents["user.json"] = machine.savedUser().dump();
  Visit game{machine, shell::Env::Development};
  game.press("Post Fake Score");
  logIn(game);
  game.press("social/icon-clock-off");
  game.press("Post Fake Score");

  EXPECT_EQ(game.user().scores[ScoreKind::Puzzle], 8);
  EXPECT_EQ(game.user().scores[ScoreKind::Timed], 1);
  // Both presses raise the total, from 7 to 9. The first also takes Puzzle from 7 to 8, and the
  // second, on the clock tab, takes Timed to 1.
  EXPECT_EQ(game.user().scores[ScoreKind::All], 9);
  EXPECT_EQ(game.heard("syncScores"), 2);
}

TEST(RankingTest, EveryoneGetsALineOfTheirOwnByRankAndThenByScore) {
  const auto person = [](const char* name, std::optional<int> rank, std::int64_t score) {
    return shell::SocialRow{.firstName = name, .rank = rank, .scores = {{score}}};
  };
  const shell::SocialDocument social{
      .login = person("me", 1, 50),
      .appFriends = {{person("far", 20, 1), person("tied", 1, 60), person("unranked", {}, 40), person("fifth", 5, 2)}}};

  std::vector<std::string> lines;
  for (const menus::Standing& row : menus::ranking(social, {}, ScoreKind::All, true)) {
    lines.push_back(fmt::format("{}: {} #{}", row.line, row.person.firstName.value_or(""), row.rank));
  }
  EXPECT_THAT(lines, ElementsAre("0: tied #1", "1: me #1", "2: unranked #3", "4: fifth #5", "19: far #20"));
}

/// Widgets that no menu uses.
struct SpareWidgetsTest : testing::Test, Rig {
  SpareWidgetsTest() {
    // Both sheets are loaded in the constructor, so they are there before a test body builds its
    // widget.
    context.sprites.loadSheet("social");
    context.sprites.loadSheet("social-common");
  }
};

TEST_F(SpareWidgetsTest, TheAllButtonGoesOnAndOffByTurnsUnlessForcedOff) {
  menus::AllButton tab{context, centre, {"btn-tab1", "icon-all"}, {}};
  tab.show();
  // The tab picture is seen only while the button is off. Two plain toggles turn it on and off,
  // and a third would turn it on again, but the forced one leaves it off.
  for (const auto& [forceOff, isOn] : {std::pair{false, true}, {false, false}, {true, false}}) {
    tab.toggle(forceOff);
    EXPECT_EQ(sees("social/btn-tab1"), !isOn);
  }
}

TEST_F(SpareWidgetsTest, ThePostButtonAsksAndSaysSo) {
  // Declared before the button that uses it, so it is destroyed after it.
  engine::Dispatcher scope{engine.trace};
  menus::PostScoresButton button{context, centre, scope};
  ASSERT_TRUE(tap("post score"));
  EXPECT_EQ(heard("postScore"), 1);
  EXPECT_TRUE(sees("posting score..."));
}

TEST_F(SpareWidgetsTest, TheInviteRowComesAndGoes) {
  menus::InviteListItem row{context, centre, "btn-tab1", {-40, 0}};
  row.animIn();
  EXPECT_TRUE(sees("social/icon-checkbox-invite"));
  // The row is visible at once but takes touches only when its entrance has ended, within the 500
  // ms waited.
  EXPECT_FALSE(row.isTouchEnabled);
  wait(500ms);
  EXPECT_TRUE(row.isTouchEnabled);
  row.animOut();
  wait(500ms);
  EXPECT_FALSE(sees("social/icon-checkbox-invite"));
}

}  // namespace
}  // namespace zumbalo::test
