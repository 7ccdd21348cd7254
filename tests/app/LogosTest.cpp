/*
 * Checks the two logos that open the app: their order and timing, the loading indicator beneath
 * the maker's logo, and how they give way to the game. The fixture is itself a `Rig`, so the tests
 * send app events and look at the screen directly. AppInit starts the sequence, LogoShown ends the
 * maker's entrance, and GameLoaded makes the logo hide. EndUpdate or AppUpdateRequired stops the
 * start instead and leaves the logo standing. Times are compared to within one frame.
 */
#include <gmock/gmock.h>

#include "app/logos/TrundellLogo.h"
#include "app/logos/VelmoraLogo.h"
#include "engine/scene/Shape.h"
#include "online/server/UpdateScreen.h"
#include "shell/AppEvents.h"
#include "shell/Install.h"
#include "support/Rig.h"

namespace zumbalo::app {
namespace {

using shell::Sfx;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr auto partnerPicture = "Classes/Utils/Images/logo-trundell.png";
constexpr auto makerPicture = "Classes/Utils/Images/logo-bkgr.png";
// The tolerance for times, about 16.7 ms, since things happen only on a step of the clock.
constexpr double oneFrame = 1000.0 / 60;

struct Logos : testing::Test, test::Rig {
  double now() const { return context.clock.now().count(); }

  /// How long it takes from now until the event, in milliseconds.
  double timeUntil(std::string_view event) {
    const double start = now();
    EXPECT_TRUE(until(event, 600)) << event;
    return now() - start;
  }

  void showMakersLogo() {
    context.app.send(shell::AppInit{});
    ASSERT_TRUE(until("onLogoShown", 600));
  }

  // The base `Rig` is built first, so `context` is ready here. It is optional so that a test can
  // put a fresh logo in its place with emplace().
  std::optional<VelmoraLogo> maker{context};
};

TEST_F(Logos, ThePartnersComesFirstAndTheMakersPlaysOnItsCues) {
  const TrundellLogo partner{context};
  std::vector<std::tuple<Sfx, double, double>> sounds;
  // The maker's logo starts 2650 ms in, the 2500 and 150 ms waited below, so the sounds are timed
  // from its start.
  const auto hearing = context.app.on<shell::PlaySound>(
      [&](auto& event) { sounds.emplace_back(event.sound, now() - 2650, event.volume); });
  context.app.send(shell::AppInit{});

  wait(2500ms);
  EXPECT_EQ(look().back().name, partnerPicture);
  EXPECT_NEAR(look().back().alpha, 1, 1e-6);
  EXPECT_FALSE(sees(makerPicture));
  EXPECT_NEAR(timeUntil("showVelmoraLogo"), 150, oneFrame);
  EXPECT_FALSE(sees(partnerPicture));
  // 1410 ms from the maker's start to the end of its entrance.
  EXPECT_NEAR(timeUntil("onLogoShown"), 150 + 910 + 350, oneFrame);

  const auto cue = [](Sfx sound, double time, double volume = 1) {
    return FieldsAre(sound, DoubleNear(time, oneFrame), volume);
  };
  EXPECT_THAT(sounds, ElementsAre(cue(Sfx::Plop, 100), cue(Sfx::Bounce, 600), cue(Sfx::Jingle, 700),
                                  cue(Sfx::Bounce, 830, 0.75), cue(Sfx::Bounce, 980, 0.5)));
  const engine::Bounds row = find("V").value().bounds.including(find("a").value().bounds);
  EXPECT_NEAR(row.centre().x, context.globals.sW, 1e-6);
  EXPECT_NEAR(row.bottom, context.globals.sH + 80, 1e-6);
  EXPECT_NEAR(find("logo").value().bounds.bottom, context.globals.sH + 40, 1e-6);
  EXPECT_NEAR(find(makerPicture).value().bounds.width(), context.globals.dW, 1e-6);
}

TEST_F(Logos, WithoutThePartnersTheMakersStartsOnInitAndOnlyOnce) {
  context.app.send(shell::ShowVelmoraLogo{});
  // Without an AppInit before it, the request to show the logo is ignored.
  EXPECT_FALSE(until("onLogoShown", 120));
  context.app.send(shell::AppInit{});
  wait(500ms);
  context.app.send(shell::AppInit{});
  // The second AppInit comes 500 ms into the entrance. 910 ms remain of the 1410; a restart would
  // make it the full 1410 again.
  EXPECT_NEAR(timeUntil("onLogoShown"), 150 + 910 + 350 - 500, oneFrame);
  EXPECT_EQ(heard("onLogoShown"), 1);
}

TEST_F(Logos, TheIrisWaitsForTheIndicatorsLeastTime) {
  struct Case {
    bool isSyncFirst;
    engine::Millis loadTime;
    double hidesAfter;
  };
  // The indicator's least time is 1000 ms. Loads of 0 and 900 ms fall short of it, and hiding then
  // begins 1150 ms after the load ends; at 1000 ms it is met and 150 ms suffice. When the sync was
  // first there is no indicator to wait for, and 50 ms remain.
  for (const Case& each :
       {Case{false, 0ms, 1150}, Case{false, 900ms, 1150}, Case{false, 1000ms, 150}, Case{true, 0ms, 50}}) {
    SCOPED_TRACE(each.hidesAfter);
    maker.emplace(context);
    context.app.send(shell::AppInit{});
    if (each.isSyncFirst) context.app.send(shell::ServerResponse{});
    ASSERT_TRUE(until("onLogoShown", 600));
    wait(each.loadTime);
    EXPECT_EQ(sees("updating"), !each.isSyncFirst);

    context.app.send(shell::GameLoaded{});
    EXPECT_NEAR(timeUntil("onLogoHiding"), each.hidesAfter, oneFrame);
    EXPECT_FALSE(sees("updating"));
    EXPECT_NEAR(timeUntil("onLogoHidden"), 500, oneFrame);
    EXPECT_TRUE(look().empty());
  }
}

TEST_F(Logos, AStoppedStartTakesTheIndicatorAwayAndLeavesTheLogoUp) {
  for (const bool isUpdateForced : {false, true}) {
    maker.emplace(context);
    // As the sync does when it has answered before the letters were in place.
    const engine::Subscription stop = context.app.on<shell::LogoShown>([&] {
      if (isUpdateForced) {
        context.app.send(shell::AppUpdateRequired{});
      } else {
        context.app.send(shell::EndUpdate{});
      }
    });
    context.app.send(shell::AppInit{});
    ASSERT_TRUE(until("onLogoShown", 600));
    wait(3s);
    EXPECT_FALSE(sees("updating")) << isUpdateForced;
    EXPECT_TRUE(sees(makerPicture));
  }
  // Counted over both rounds, as they share one rig.
  EXPECT_EQ(heard("onLogoHiding"), 0);
}

TEST(ForcedUpdate, ALongMessageStaysOnTheScreenAndClearOfTheWordMark) {
  // A sentence has 32 characters, so the longest message runs to 2560.
  for (const int sentences : {1, 12, 80}) {
    SCOPED_TRACE(sentences);
    test::Install machine;
    nlohmann::json config = machine.shippedConfig();
    std::string message;
    for (int i = 0; i < sentences; ++i) message += "A critical update is available. ";
    config["appUpdate"] = true;
    config["update"]["msg"] = message;
    // The configuration goes into the machine's files before the rig is built on them.
    machine.files.resources[test::Install::shippedConfigFile] = config.dump();
    test::Rig rig{machine};
    const VelmoraLogo maker{rig.context};
    rig.context.app.send(shell::AppInit{});
    ASSERT_TRUE(rig.until("onLogoShown", 600));
    const online::UpdateScreen screen{rig.context, rig.context.data.notice()};
    rig.context.app.send(shell::AppUpdateRequired{});
    rig.wait(2s);

    std::vector<engine::Bounds> letters;
    std::optional<engine::Bounds> shown;
    for (const engine::Thing& thing : rig.look()) {
      // A name of one character marks a letter of the word mark, as the message is far longer.
      if (thing.name.size() == 1) letters.push_back(thing.bounds);
      if (thing.name.starts_with("A critical")) shown = thing.bounds;
    }
    ASSERT_TRUE(shown);
    ASSERT_EQ(letters.size(), 7U);  // The word mark.
    const shell::Globals& globals = rig.context.globals;
    // within() gives the part that two bounds share. If that equals the message's own bounds, the
    // message lies wholly on the screen; if it is empty, a letter and the message do not touch.
    EXPECT_TRUE(shown->within({0, 0, globals.dW, globals.dH}) == *shown);
    for (const engine::Bounds& letter : letters) EXPECT_TRUE(letter.within(*shown).isEmpty());
  }
}

TEST_F(Logos, AnAnswerFromBeforeItsStartIsForgotten) {
  context.app.send(shell::ServerResponse{});
  showMakersLogo();
  // Had the early answer been kept, the indicator would not show, as in the sync-first case above.
  EXPECT_TRUE(sees("updating"));
}

TEST_F(Logos, NoTouchGetsThroughUntilTheIrisHasUncoveredTheGame) {
  showMakersLogo();
  int touchCount = 0;
  // Larger than the screen, so that a touch the logo lets through is sure to be counted.
  engine::Rect scene{engine.stage, {5000, 5000}};
  scene.onTouch([&touchCount](auto&) { return ++touchCount > 0; });
  context.app.send(shell::GameLoaded{});

  for (const engine::Vec2 place : {engine::Vec2{0, 0}, {284, 160}, {568, 320}}) tapAt(place);
  EXPECT_EQ(touchCount, 0);
  ASSERT_TRUE(until("onLogoHidden", 600));
  down({284, 160});
  EXPECT_EQ(touchCount, 1);
}

TEST_F(Logos, TheirTexturesGoWithThem) {
  const TrundellLogo partner{context};
  std::vector<std::weak_ptr<const engine::Texture>> textures;
  const int decodeCount = fakes.textures.decodeCount;
  for (const char* path : {partnerPicture, makerPicture, "Classes/Utils/Images/mask-circle.png",
                           "Classes/Utils/Images/load-circle.png", "Classes/Utils/Sprites/vmlogo.png"}) {
    // This reference ends with the loop's round and only a weak one is kept, so the test itself
    // keeps no texture alive.
    const engine::FrameRef picture = context.image(path);
    ASSERT_NE(picture, nullptr) << path;
    textures.emplace_back(picture->texture);
  }
  // An unchanged count means that the lookups decoded nothing and found what the logos had already
  // loaded.
  ASSERT_EQ(fakes.textures.decodeCount, decodeCount) << "these are to be the logos' own textures";

  showMakersLogo();
  context.app.send(shell::GameLoaded{});
  ASSERT_TRUE(until("onLogoHidden", 600));
  // Both logo objects still exist here, so the textures were let go when the logo had hidden and
  // not by a destructor.
  for (const auto& texture : textures) EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace zumbalo::app
