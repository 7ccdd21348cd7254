/*
 * Plays the HUD by events: the tests send catches, misses, pauses and endings through one scope,
 * step the clock, and then read what is drawn, which events were heard and what was saved. `start`
 * opens a game and `retry` resets the last one first, so whatever should serve a single game is
 * checked after a retry. Counts such as lives and score change at once, while icons, banners and
 * countdowns need steps, which is why many tests step before they look. The list of heard events
 * lasts for the whole test unless it is cleared.
 */
#include <gmock/gmock.h>

#include "gameplay/HudRig.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/objects/Magnet.h"
#include "shell/AdEvents.h"

namespace zumbalo::gameplay {
namespace {

using engine::Vec2;
using shell::FruitKind;
using shell::GameMode;
using shell::Item;
using shell::SpawnKind;
using shell::Upgrade;
using testing::ElementsAre;
using testing::IsEmpty;

// Things on screen are looked up by the path of their image or, for text, by the words that they
// show.
constexpr std::string_view life = "hud/icon-life";
constexpr std::string_view special = "hud/icon-special";
constexpr std::string_view pauseButton = "hud/btn-pause";

struct HudTest : testing::Test, test::HudRig {
  // A pause brings a Statistic event, whose target is copied here, and the resume lets the game go
  // on. Each call thus gives the totals so far, but it also adds a pause and a resume to the
  // events heard.
  Tally tally() {
    Tally told;
    const auto listening = scope.on<Statistic>([&told](auto& event) { told = event.target; });
    scope.send(Pause{});
    scope.send(Resume{});
    return told;
  }

  /// What the scene does about the pause menu.
  void openPauseMenu() {
    // A special sends Pause and Resume too, so the event alone does not say that the menu is open;
    // the flag is set besides.
    scope.send(Pause{});
    scope.isPaused = true;
  }

  void closePauseMenu() {
    scope.send(Resume{});
    scope.isPaused = false;
  }

  /// How many steps it takes until the event comes.
  std::int64_t framesUntil(std::string_view name) {
    // Counted on the clock, from now. If the event never comes the test fails here, but the count
    // is still returned.
    const auto before = engine.clock.frame();
    EXPECT_TRUE(until(name));
    return engine.clock.frame() - before;
  }

  // Half the width and half the height of the screen. As `placesOf` measures from the centre, sW -
  // 20 is 20 from the right edge and 50 - sH is 50 from the top.
  const double sW = context.globals.sW;
  const double sH = context.globals.sH;
};

TEST_F(HudTest, TheMultiplierRisesAfterEachCatchToItsCapAndFallsAtAMiss) {
  start();
  step(30);
  // Ten points each time, at x1, x2, x3 and x3 again: the multiplier goes up after the catch, so
  // the first counts plainly.
  for (const int total : {10, 30, 60, 90}) {
    score();
    EXPECT_EQ(tally().score, total);
  }
  EXPECT_TRUE(sees("90") && sees("x3"));
  miss();
  EXPECT_TRUE(sees("x1"));
  score(50, SpawnKind::Golden);
  // 90 + 50, because the miss has put the multiplier back to one.
  EXPECT_EQ(tally().score, 140);
  retry();
  EXPECT_EQ(tally().score, 0);
}

TEST_F(HudTest, OnlyAPlainFruitCountsAndItCountsAsTheFruitItIs) {
  start();
  // Each of these is worth as much as some fruit, and none is one.
  for (const SpawnKind kind : {SpawnKind::Life, SpawnKind::Clock, SpawnKind::Special, SpawnKind::Magnet}) {
    score(40, kind);
  }
  score(50, SpawnKind::Golden);
  EXPECT_EQ(tally().fruits, (shell::EnumMap<FruitKind, int>{}));

  // A plain fruit counts as its own kind, whatever the points that its catch brought.
  BounceObject& fruit = landed(SpawnKind::Fruit);
  scope.send(ObjectGoal{fruit, 70});
  shell::EnumMap<FruitKind, int> expected{};
  expected[*fruit.fruit()] = 1;
  EXPECT_EQ(tally().fruits, expected);
}

TEST_F(HudTest, AFruitIsRevealedWhenTheScoreReachesItsThresholdAndNeverHiddenAgain) {
  start();
  const int writes = fakes.files.writeCount;
  // One point short of the second threshold, so no further fruit is shown.
  score(context.config().game.fruitRevealScore.at(1) - 1);
  EXPECT_EQ(context.data.user.fruitsReveal, 1);
  EXPECT_EQ(fakes.files.writeCount, writes + 1);
  // This catch counts double, so the score ends one above the threshold.
  score(1);
  EXPECT_EQ(context.data.user.fruitsReveal, 2);
  retry();
  score();
  EXPECT_EQ(context.data.user.fruitsReveal, 2);
  EXPECT_EQ(fakes.files.writeCount, writes + 2) << "a score below the best threshold saves nothing";
}

TEST_F(HudTest, TheLastLifeEndsTheGameOnce) {
  start();
  step(30);
  const double y = 50 - sH;
  EXPECT_THAT(placesOf(life), ElementsAre(Vec2{sW - 20, y}, Vec2{sW - 40, y}, Vec2{sW - 60, y}));
  scope.send(GoldenStream{});
  step(30);
  const std::vector<engine::Thing> drawn = look();
  // Things are listed back to front, so a later place in the list is nearer the front.
  const auto depthOf = [&drawn](std::string_view name) { return std::ranges::find(drawn, name, &engine::Thing::name); };
  EXPECT_GT(depthOf(life), depthOf("hud/txt-goldenfruit")) << "the lives are drawn over a banner";
  miss();
  wait(500ms);
  // The leftmost icon goes first; the others keep their places.
  EXPECT_THAT(placesOf(life), ElementsAre(Vec2{sW - 20, y}, Vec2{sW - 40, y}));
  // Three lives less one, plus this one, less two leaves one, so the game is not over yet. The
  // next miss ends it, and the life and the miss after that must neither revive it nor end it
  // again.
  score(40, SpawnKind::Life);
  miss();
  miss();
  EXPECT_EQ(heard("gameOver"), 0);
  miss();
  score(40, SpawnKind::Life);
  miss();
  wait(500ms);
  EXPECT_EQ(heard("gameOver"), 1);
  EXPECT_FALSE(sees(life));
}

TEST_F(HudTest, ABoughtItemServesOneGameUnlessItIsGivenBack) {
  scope.send(BuyItems{.item = Item::ExtraLives});
  scope.send(BuyItems{.item = Item::ExtraSpecials});
  // Sent before the start, so the special that was bought is not handed out.
  scope.send(CancelBuyItem{.item = Item::ExtraSpecials});
  start();
  step();
  EXPECT_EQ(count(life), upgrade(Upgrade::Lives) + 3);
  EXPECT_EQ(count(special), upgrade(Upgrade::Specials));
  // The three extra lives went with the first game.
  retry();
  step();
  EXPECT_EQ(count(life), upgrade(Upgrade::Lives));
}

TEST_F(HudTest, RingsAreCreditedOnlyByAGameThatIsPlayedToItsEnd) {
  const Magnet magnet{context, scope, centre};
  const Coin ring{context, centre, scope, magnet};
  const auto collect = [&](int rings) {
    for (int i = 0; i < rings; ++i) scope.send(CoinCollect{ring});
  };
  std::vector<std::int64_t> announced;
  const auto listening = scope.on<ItemPurchased>([&announced](auto& event) { announced.push_back(event.rings); });
  const std::int64_t balance = context.data.user.softCurrency;

  start();
  collect(5);
  // The five rings of the game that is given up must not be in the 17 below.
  retry();
  collect(17);
  step(30);
  EXPECT_TRUE(sees("17"));
  EXPECT_NEAR(find("hud/icon-ring")->bounds.left, 15, 1e-9);
  const int writes = fakes.files.writeCount;
  // The menu is what credits the rings: one save, one announcement with the whole sum, and the
  // count leaves the screen.
  scope.send(ShowGameOverMenu{});
  EXPECT_EQ(context.data.user.softCurrency.value(), balance + 17);
  EXPECT_EQ(fakes.files.writeCount, writes + 1);
  EXPECT_THAT(announced, ElementsAre(17));
  EXPECT_FALSE(sees("17"));
}

TEST_F(HudTest, TheCountdownRunsInFramesAndMovesWithThePlay) {
  const shell::ClockRules& rules = context.config().game.clock;
  const auto frames = [](engine::Millis time) { return static_cast<int>(engine::framesIn(time)); };
  struct Case {
    const char* name;
    std::function<void()> play;
    // How much later than with no play at all the countdown ends; a loss is negative.
    int framesGained;
  };
  // The steps taken before the play: 1, 60 and lead - 61 add up to 700.
  constexpr int lead = 700;
  const std::array<Case, 7> cases{{
      {"nothing", [] {}, 0},
      {"miss", [this] { miss(); }, -frames(rules.decrea)},
      {"fruit", [this] { score(); }, frames(rules.increa)},
      {"clock", [this] { score(40, SpawnKind::Clock); }, frames(rules.increaItem)},
      {"never more than full",
       [this] {
         for (int i = 0; i < 50; ++i) score(40, SpawnKind::Clock);
       },
       lead},
      {"pause",
       [this] {
         openPauseMenu();
         // These steps are not in the count taken later, so a countdown that ran on through the
         // pause would end 99 frames early.
         step(99);
         closePauseMenu();
       },
       0},
      {"frenzy",
       [this] {
         scope.send(StartFruitFrenzy{landed(SpawnKind::Rainbow)});
         step(99);
         scope.send(EndFruitFrenzy{});
       },
       0},
  }};
  const int seconds = upgrade(Upgrade::Clock);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    retry(GameMode::Timed);
    step();
    EXPECT_TRUE(sees(std::to_string(seconds)));
    step(60);
    EXPECT_TRUE(sees(std::to_string(seconds - 1)));
    EXPECT_FALSE(sees(life));
    step(lead - 61);
    each.play();
    // A full countdown ends the game on step seconds * 60 + 1, and 700 of those are gone. A clock
    // filled to the brim wins back just these 700, however many clocks are caught.
    EXPECT_EQ(framesUntil("gameOver"), seconds * 60 + 1 - lead + each.framesGained);
    EXPECT_FALSE(sees("hud/timer-fill"));
  }
  // A game in the default mode has no countdown, so it adds no further end to the one from each
  // case.
  retry();
  step(seconds * 60 + 10);
  EXPECT_FALSE(sees("hud/timer-bkgr"));
  EXPECT_EQ(heard("gameOver"), cases.size());
}

TEST_F(HudTest, ReadyWaitsThroughAPauseAndGoesWithItsGame) {
  start();
  // The ready banner holds back the first throw for 75 frames.
  EXPECT_EQ(framesUntil("startSpawn"), 75);
  EXPECT_TRUE(sees("hud/go") && !sees("hud/ready"));

  retry();
  step(40);
  EXPECT_TRUE(sees("hud/go")) << "the other banners run their course";
  scope.send(SwipeUp{});
  // The special freezes play for 30 frames, in which the wait stands still: of its 75 frames 40
  // are gone, 20 more follow, and 15 are left.
  EXPECT_EQ(framesUntil("resume"), 30);
  step(20);
  EXPECT_TRUE(sees(pauseButton));
  EXPECT_EQ(framesUntil("startSpawn"), 15);

  retry();
  step(40);
  // The wait would have 35 frames to go; leaving the game has to cancel it.
  scope.send(Exit{});
  EXPECT_FALSE(until("startSpawn", 200));
}

TEST_F(HudTest, ThePauseButtonWorksOnlyWhileTheGameRuns) {
  const Vec2 corner{context.globals.dW - 28, context.globals.dH - 28};
  const std::array<std::function<void()>, 3> endings{[this] { scope.send(GameOver{}); }, [this] { scope.send(Exit{}); },
                                                     [this] { scope.send(Reset{}); }};
  for (const auto& end : endings) {
    // The events are counted afresh for each ending.
    events.clear();
    retry();
    ASSERT_TRUE(until("startSpawn"));
    // The button is on its way in and does not take a tap yet.
    tapAt(corner);
    EXPECT_EQ(heard("pause"), 0);
    wait(150ms);
    tapAt(corner);
    // The first tap has already paused the game, so this one must not send a second pause.
    tapAt(corner);
    EXPECT_EQ(heard("pause"), 1);
    scope.send(Resume{});
    wait(150ms);
    EXPECT_TRUE(sees(pauseButton));

    end();
    // A resume normally brings the button back, but not once the game has ended.
    scope.send(Resume{});
    wait(200ms);
    tapAt(corner);
    EXPECT_EQ(heard("pause"), 1);
    EXPECT_FALSE(sees(pauseButton));
  }
}

TEST_F(HudTest, ASpecialFreezesTheGameAndThenTosses) {
  start();
  score(40, SpawnKind::Special);
  // Those of the upgrade and the one just caught.
  const int inHand = upgrade(Upgrade::Specials) + 1;
  for (int left = inHand - 1; left >= 0; --left) {
    events.clear();
    scope.send(SwipeUp{});
    // The count drops at once, while the icon needs the wait below to go.
    EXPECT_EQ(scope.specials, left);
    EXPECT_EQ(framesUntil("resume"), 30);
    // The toss comes after the resume, so that it acts on a game that is running again.
    EXPECT_THAT(events, ElementsAre("swipeup", "pause", "statistic", "play", "resume", "tossesAllUp", "useSpecial"));
    wait(500ms);
    EXPECT_EQ(count(special), left);
  }
  events.clear();
  // With none in hand the swipe is heard and nothing follows from it.
  scope.send(SwipeUp{});
  EXPECT_THAT(events, ElementsAre("swipeup"));
}

TEST_F(HudTest, ASpecialNeitherEndsARealPauseNorOutlivesItsGame) {
  start();
  scope.send(SwipeUp{});
  openPauseMenu();
  // The freeze would be over after 30 frames, but the menu is open, so the game stays paused and
  // the toss waits for the menu to close.
  EXPECT_FALSE(until("resume", 100));
  EXPECT_EQ(heard("tossesAllUp"), 0);
  closePauseMenu();
  EXPECT_EQ(heard("tossesAllUp"), 1);

  // 10 frames end inside the freeze of 30 and 100 end after it, when the toss is already waiting.
  // In both cases the retry must drop it, so the count stays at the one from above.
  for (const int framesPaused : {10, 100}) {
    retry();
    scope.send(SwipeUp{});
    openPauseMenu();
    step(framesPaused);
    retry();
    closePauseMenu();
    step(100);
    EXPECT_EQ(heard("tossesAllUp"), 1);
  }
}

TEST_F(HudTest, PointsStackInTwoColumnsAndStartAgainAtTheBottom) {
  start();
  step(30);
  const auto place = [this] {
    score(0);
    step();
    const engine::Bounds drawn = look().back().bounds;
    const Vec2 risen = centre.contentToLocal(drawn.pointAt(engine::anchors::centre));
    // Gives the place where the number began, as a distance from the right edge and a height from
    // the centre. One of the 21 frames of its rise has passed by now, so that part of the 50 is
    // added back to y.
    return Vec2{std::round(sW - risen.x), std::round(risen.y + 50 * engine::ease::outBack(1 / 21.0))};
  };
  // The columns stand 40 and 75 from the edge, and each number starts 23 above the one before: 80,
  // 57, 34, 11, -12.
  for (const Vec2 slot : {Vec2{40, 80}, {75, 57}, {40, 34}, {75, 11}, {40, -12}}) {
    EXPECT_EQ(place(), slot);
  }
  // The sixth goes back to the bottom, but in the column where the second and the fourth stand. It would end its rise
  // touching the second, so it stands to their left.
  const Vec2 sixth = place();
  EXPECT_EQ(sixth.y, 80);
  EXPECT_GT(sixth.x, 75);
  wait(500ms);
  EXPECT_EQ(place().y, 80);
  // Once the others have gone, the columns are free again, and the side keeps alternating.
  wait(1500ms);
  EXPECT_EQ(place(), (Vec2{75, 80}));
  EXPECT_EQ(place(), (Vec2{40, 57}));
  // The last one stood at 40, so the next would go to 75; a new game starts from the first column
  // again.
  retry();
  EXPECT_EQ(place(), (Vec2{40, 80}));
}

TEST_F(HudTest, PointsThatAreUpTogetherNeverTouch) {
  constexpr double space = 8;  // That of the font: side by side, two numbers closer than this read as one.
  struct Catch {
    int points;
    int framesAfter;  ///< Until the next catch.
  };
  const std::vector<std::vector<Catch>> bursts{
      {{120, 1}, {10, 90}},                                     // "120" and "20" side by side
      {{70, 4}, {70, 4}, {70, 4}, {70, 4}, {70, 4}, {70, 90}},  // the sixth back at the bottom
      {{10, 12}, {50, 12}, {30, 12}, {70, 40}, {60, 12}, {20, 12}, {40, 12}, {70, 12}, {50, 90}},
      {{900, 2}, {90, 2}, {900, 2}, {90, 2}, {900, 2}, {90, 2}, {900, 2}, {90, 90}},
  };
  const auto popups = [this] {
    std::vector<engine::Bounds> shown;
    for (const engine::Thing& thing : look()) {
      // The pop-ups are the numbers on the right half; the score and the rings stand on the left.
      const bool isNumber = !thing.name.empty() && thing.name.find_first_not_of("0123456789") == std::string::npos;
      // Numbers that begin left of the middle belong to other counters.
      if (isNumber && thing.bounds.left > context.globals.sW) shown.push_back(thing.bounds);
    }
    return shown;
  };
  for (const auto& burst : bursts) {
    start();
    step(30);
    std::size_t mostUp = 0;
    for (const Catch& next : burst) {
      miss();  // So that a catch shows its own points.
      score(next.points);
      for (int frame = 0; frame < next.framesAfter; ++frame) {
        step();
        const std::vector<engine::Bounds> shown = popups();
        mostUp = std::max(mostUp, shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
          for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const engine::Bounds& a = shown[i];
            const engine::Bounds& b = shown[j];
            // One number wholly above the other is enough, even if their edges meet. Side by side
            // they need the full space, less a trifle for rounding.
            const bool isAbove = a.bottom <= b.top || b.bottom <= a.top;
            const bool isASpaceAside = a.right + space <= b.left + 1e-9 || b.right + space <= a.left + 1e-9;
            ASSERT_TRUE(isAbove || isASpaceAside) << "catch of " << next.points << ", frame " << frame;
          }
        }
      }
    }
    // Without two numbers up at once the checks above would have compared nothing.
    EXPECT_GE(mostUp, 2U);
    scope.send(Reset{});
  }
}

TEST_F(HudTest, PopupsRiseHoldStillInAPauseAndVanishWithTheirGame) {
  constexpr std::string_view mark = "hud/txt-miss-x";
  start();
  step(30);
  scope.send(Lucky{landed(SpawnKind::Fruit)});
  scope.send(FrenzyOff{landed(SpawnKind::Rainbow)});
  // 10 steps here and 11 after the pause make up the 21 of the rise; the 200 in between must not
  // count.
  step(10);
  openPauseMenu();
  step(200);
  closePauseMenu();
  step(11);
  // Both have come to rest 15 above where they belong: the text above its object at (30, 0), the
  // mark above the bottom edge.
  EXPECT_THAT(placesOf("Lucky!"), ElementsAre(Vec2{30, -15}));
  EXPECT_THAT(placesOf(mark), ElementsAre(Vec2{30, sH - 15}));
  // 21 + 59 = 80 frames, the last on which the mark is shown.
  step(59);
  EXPECT_TRUE(sees(mark));
  step();
  EXPECT_FALSE(sees(mark));

  miss();
  step(25);
  // The new mark has most of its time left, so only the exit can have removed it.
  scope.send(Exit{});
  EXPECT_FALSE(sees(mark));
}

TEST_F(HudTest, TheFrenzyBannerShowsOnceAFrenzyAndNotAfterTheGame) {
  const auto showsBanner = [this] {
    scope.send(StartFruitFrenzy{landed(SpawnKind::Rainbow)});
    // The banner is still up after 90 steps. A second call looks 93 steps later still, when the
    // first banner has gone and cannot be taken for a new one.
    step(90);
    const bool isShown = sees("hud/txt-fruitfrenzy");
    step(3);
    return isShown;
  };
  start();
  EXPECT_TRUE(showsBanner());
  // No end was sent, so this is still the same frenzy.
  EXPECT_FALSE(showsBanner());
  scope.send(EndFruitFrenzy{});
  EXPECT_TRUE(showsBanner());
  scope.send(EndFruitFrenzy{});
  scope.send(GameOver{});
  EXPECT_FALSE(showsBanner());
  // A new game shows the banner again, though the last frenzy was never ended.
  retry();
  EXPECT_TRUE(showsBanner());
}

TEST_F(HudTest, TheMagnetIconBlinksUntilItIsRenewedOrSpent) {
  constexpr std::string_view magnet = "fruit/item-magnet";
  // The lowest alpha over 30 steps, with 0 for a step on which the icon is not drawn at all.
  const auto faintest = [&] {
    double least = 1;
    for (int i = 0; i < 30; ++i) {
      step();
      least = std::min(least, sees(magnet) ? find(magnet)->alpha : 0);
    }
    return least;
  };
  start();
  // The second round starts while the icon blinks, and taking up a magnet again has to make it
  // steady.
  for (int i = 0; i < 2; ++i) {
    scope.send(ActiveMagnet{landed(SpawnKind::Magnet)});
    step(30);
    EXPECT_EQ(faintest(), 1);
    scope.send(MagnetOutOfTimeSoon{});
    EXPECT_LT(faintest(), 0.01);
  }
  step(29);
  const engine::Bounds drawn = find(magnet).value().bounds;
  EXPECT_LT(drawn.right, context.globals.dW);
  EXPECT_GT(drawn.top, find(life).value().bounds.bottom);
  scope.send(GameOver{});
  // A warning that comes after the end of the game must not bring the icon back.
  scope.send(MagnetOutOfTimeSoon{});
  step(30);
  EXPECT_FALSE(sees(magnet));
}

TEST_F(HudTest, TheTopBandMakesRoomForABannerAd) {
  start();
  step();
  const auto depths = [this] {
    return std::array{find("hud/icon-ring")->bounds.top, find(life)->bounds.top, find(special)->bounds.top};
  };
  const auto home = depths();
  const std::array lowered{home[0] + 50, home[1] + 50, home[2] + 50};

  // A fullscreen ad takes no room in the band, whatever height it reports.
  context.app.send(shell::AdLoaded{shell::AdType::Fullscreen, 50});
  EXPECT_EQ(depths(), home);
  context.app.send(shell::AdLoaded{shell::AdType::Banner, 50});
  // A failure that does not name the banner leaves the room as it is, and so does the new game
  // after it.
  context.app.send(shell::AdFail{});
  retry();
  step();
  EXPECT_EQ(depths(), lowered);
  context.app.send(shell::AdFail{shell::AdType::Banner});
  EXPECT_EQ(depths(), home);
  context.app.send(shell::AdLoaded{shell::AdType::Banner, 50});
  context.app.send(shell::HideAds{});
  EXPECT_EQ(depths(), home);
}

TEST_F(HudTest, AnArrowFollowsItsObjectUntilThatEntersTheScreen) {
  constexpr std::string_view arrow = "fruit/arrow-orange";
  start();
  const BounceObject& orange = objects.throwFruit({.xVelocity = 4, .fruit = FruitKind::Orange});
  BounceObject& star = objects.show(SpawnKind::Rainbow, {});
  step(30);
  ASSERT_TRUE(sees(arrow) && sees("fruit/arrow-star"));
  EXPECT_DOUBLE_EQ(find(arrow)->bounds.left, 10);
  // The arrow waits 10 from the left edge, level with the fruit that is still outside.
  EXPECT_NEAR(placesOf(arrow).front().y, orange.position().y, 1e-9);
  // The star's arrow goes because its object is hidden, the orange's because the fruit has come
  // in.
  star.hide();
  step();
  EXPECT_FALSE(sees(arrow) || sees("fruit/arrow-star"));
}

TEST_F(HudTest, ItSitsOutTheTutorial) {
  scope.firstPlay = true;
  start();
  score();
  step(200);
  EXPECT_THAT(look(), IsEmpty());

  scope.firstPlay = false;
  score();  // A straggler, between the last step and the game.
  // The catch above came before this start, so the game must open without its 10 points and with
  // all its lives.
  scope.send(Start{.tutorialEnd = true});
  step(30);
  EXPECT_FALSE(sees("10"));
  EXPECT_EQ(count(life), upgrade(Upgrade::Lives));
}

TEST_F(HudTest, TheBannersThatTheGameDoesNotUseRunTheirCourse) {
  HudLayer layer{context, scope};
  // No game is started here, so the layer has to be shown by hand.
  layer.group.isVisible = true;
  const LevelUpText banner{layer};
  scope.send(LevelUpText::Trigger{});
  wait(650ms);
  ASSERT_TRUE(sees("LEVEL UP"));
  EXPECT_EQ(find("LEVEL UP")->bounds.top, sH);
  wait(500ms);
  EXPECT_FALSE(sees("LEVEL UP"));

  GoText go{layer};
  go.animIn();
  wait(250ms);
  // Halfway through its fade, so the fade takes half a second.
  EXPECT_NEAR(find("hud/go").value().alpha, 0.5, 1e-6);
}

}  // namespace
}  // namespace zumbalo::gameplay
