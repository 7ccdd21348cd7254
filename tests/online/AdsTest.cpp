/*
 * Checks which ads appear for a given network configuration, and how their outcomes are reported.
 * One group of tests puts ScriptedLibrary behind online::Ads, so that a test decides whether an ad
 * is ready and when a provider reports. The other group starts the Services and judges by what is
 * on the screen, what can be tapped and which events are heard. Both are driven by sending ShowAd,
 * with the networks chosen by the JSON that ads() builds.
 */
#include <gmock/gmock.h>

#include "online/Services.h"

namespace zumbalo::test {
namespace {

using engine::AdProvider;
using engine::AdReport;
using shell::AdType;
using shell::ShowAd;
using testing::ElementsAre;

const json adMob{{"admob", {{"isActive", true}, {"bannerId", "b"}, {"fullscreenId", "f"}}}};
const json chartboost{{"chartboost", {{"isActive", true}, {"id", "c"}, {"appSignature", "signature"}}}};
const json inneractive{{"inneractive", {{"isActive", true}, {"id", "n"}}}};
const json iAds{{"iads", {{"banner", true}, {"id", "i"}}}};

// The entries of more replace those of the same key and stand beside the networks, which is how a
// test sets "fullscreen". The networks are taken by value, so the shared constants above stay
// unchanged.
json ads(json networks, const json& more = json::object()) {
  networks.update(more);
  return {{"ads", networks}};
}

/// Notes what it is told to show, and reports what the test says.
struct ScriptedLibrary : engine::AdsLibrary {
  // Each provider has a signal of its own, created at its first use. A test that emits on
  // reports[provider] therefore reaches only the listener registered for that provider.
  engine::Subscription init(AdProvider provider, std::string_view /*id*/,
                            std::function<void(const AdReport&)> listener) override {
    return reports[provider].listen(std::move(listener));
  }
  void load(AdProvider /*provider*/, const engine::AdSettings& /*settings*/) override { ++loads; }
  bool isLoaded(AdProvider /*provider*/) const override { return isReady; }
  void show(AdProvider /*provider*/, engine::AdKind /*kind*/, const engine::AdSettings& settings) override {
    shown.push_back(settings);
  }
  void hide(AdProvider /*provider*/) override {}
  void setCurrentProvider(AdProvider /*provider*/) override {}
  bool isAdAvailable() const override { return true; }

  std::map<AdProvider, engine::Signal<const AdReport&>> reports;
  std::vector<engine::AdSettings> shown;
  bool isReady = true;
  int loads = 0;
};

// The order of the members matters: the rig needs the machine, the standins need the rig's engine,
// and the manager comes last because it is built from the context, the library and the other
// plugins. It is also destroyed first, while they still exist.
struct Scripted {
  explicit Scripted(const json& patch, shell::Env env = shell::Env::Production)
      : machine(patch), rig(machine, wideScreen, {.env = env}) {}

  Machine machine;
  Rig rig;
  ScriptedLibrary library;
  platform::Standins standins{rig.engine};
  engine::Plugins others = standins.plugins();
  online::Ads manager{rig.context, {library, others.interstitials, others.social, others.analytics}};
};

TEST(Ads, ACountedInterstitialShowsAtEveryNthRequestThatFindsItReady) {
  // A request a letter: r finds it ready and n does not; the capitals are forced. S shows with the sponsor, s without.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"rrrrrr", "..S..S"}, {"rrnrrr", ".....S"}, {"rRrrr", ".s..S"}, {"Nrr", "..S"}};
  // The limit is 3. In "rrnrrr" the third request is due but finds nothing ready; the count starts
  // over, and the sixth shows. In "rRrrr" the forced show also restarts the count, so the next due
  // request is the fifth. In "Nrr" the forced request shows nothing but still counts as one, so
  // the third request shows.
  for (const auto& [requests, expected] : cases) {
    Scripted app(ads(adMob, {{"fullscreen", 3}}));
    std::string outcomes;
    for (const char request : requests) {
      app.library.isReady = request == 'r' || request == 'R';
      app.library.shown.clear();
      app.rig.events.clear();
      const int loads = app.library.loads;
      app.rig.context.app.send(ShowAd{.type = AdType::Fullscreen, .force = request == 'R' || request == 'N'});
      const char shown = app.rig.heard("showLoadSponsor") > 0 ? 'S' : 's';
      outcomes += app.library.shown.empty() ? '.' : shown;
      // A request that finds nothing ready asks for one load, forced or not. A request that finds
      // an ad ready asks for none, even when it is not due and shows nothing.
      EXPECT_EQ(app.library.loads - loads, app.library.isReady ? 0 : 1);
    }
    EXPECT_EQ(outcomes, expected) << requests;
  }
}

TEST(Ads, TestAdsAreForEveryEnvironmentButProduction) {
  for (const shell::Env env : {shell::Env::Production, shell::Env::Stage}) {
    Scripted app(ads(adMob, inneractive), env);
    app.rig.context.app.send(ShowAd{.type = AdType::Banner});
    const auto isAsDue = testing::Field(&engine::AdSettings::testMode, env != shell::Env::Production);
    // Both networks answer the banner request, hence two entries with the same expected mode.
    EXPECT_THAT(app.library.shown, ElementsAre(isAsDue, isAsDue));
  }
}

TEST(Ads, OnlyTheBannerNetworkSaysWhatFailed) {
  Scripted app(ads(adMob, iAds));
  std::vector<std::optional<AdType>> failures;
  const auto listening = app.rig.context.app.on<shell::AdFail>([&](auto& event) { failures.push_back(event.type); });
  for (const AdProvider provider : {AdProvider::AdMob, AdProvider::IAds}) {
    app.library.reports[provider].emit({.isError = true});
  }
  // The AdMob failure arrives without a type, so a listener cannot tell a banner from an
  // interstitial there; the iAds one names the banner.
  EXPECT_THAT(failures, ElementsAre(std::nullopt, AdType::Banner));
}

TEST(Ads, EachNetworkServesItsOwnKinds) {
  // An empty type is a request that names no kind, which leaves the choice to the network. An
  // empty shown means that nothing may appear.
  struct Case {
    json network;
    std::optional<AdType> type;
    std::string shown;
  };
  const std::vector<Case> cases{{adMob, {}, "AdMob banner"},
                                {adMob, AdType::Fullscreen, "AdMob interstitial"},
                                {{{"admob", {{"isActive", true}, {"fullscreenId", "f"}}}}, AdType::Banner, ""},
                                {chartboost, {}, "Chartboost interstitial"},
                                {chartboost, AdType::Banner, ""},
                                {inneractive, {}, "Inneractive interstitial"},
                                {inneractive, AdType::Video, "Inneractive banner"},
                                {iAds, {}, "iAds banner"},
                                {iAds, AdType::Fullscreen, ""}};
  for (const Case& each : cases) {
    // With "fullscreen" at 1 the first request is already due, so one ShowAd is enough for an
    // interstitial.
    Machine machine(ads(each.network, {{"fullscreen", 1}, {"vungle", nullptr}}));
    Services app(machine);
    app.online.start();
    app.send(ShowAd{.type = each.type});
    EXPECT_TRUE(each.shown.empty() ? app.look().empty() : app.sees(each.shown)) << each.network;
    app.send(shell::HideAds{});
    // HideAds takes banners away but leaves an open interstitial, which the player has to close.
    EXPECT_EQ(app.sees("STAND-IN"), each.shown.ends_with("interstitial")) << each.network;
  }
}

TEST(Ads, ABannerStaysUntilItIsClosedAndThenGivesItsRoomBack) {
  Machine machine(ads(adMob));
  Services app(machine);
  app.online.start();
  std::vector<double> heights;
  const auto listening = app.context.app.on<shell::AdLoaded>([&](auto& event) { heights.push_back(event.height); });
  app.send(ShowAd{.type = AdType::Banner});
  // A whole minute without a second height shows that the banner neither leaves nor reports itself
  // again.
  app.wait(60'000ms);
  EXPECT_THAT(heights, ElementsAre(32));
  app.tap("x");
  // Closing reports a height of 0, by which listeners learn that the room is free again.
  EXPECT_THAT(heights, ElementsAre(32, 0));
  EXPECT_TRUE(app.look().empty());
}

TEST(Ads, AnInterstitialTakesAllTouchesAndTheNextIsCachedAfterItCloses) {
  Machine machine(ads(chartboost, {{"fullscreen", 1}}));
  Services app(machine);
  app.online.start();
  const auto listening = app.engine.touches.unclaimed.listen([](auto&) { ADD_FAILURE() << "a touch got through"; });
  // The second round can only show an ad if another was cached after the first one closed.
  for (int round = 1; round <= 2; ++round) {
    app.send(ShowAd{.type = AdType::Fullscreen});
    app.tapAt({2, 2});
    ASSERT_TRUE(app.tap("Close"));
    app.wait(320ms);
    EXPECT_EQ(app.heard("didShowInterstitial"), round);
    EXPECT_EQ(app.heard("didCloseInterstitial"), round);
  }
}

TEST(Video, AnswersTheLatestRequestOnceAfterFiveSeconds) {
  Machine machine;
  Services app(machine);
  app.online.start();
  // A second start must not register anything twice; the events heard once at the end depend on
  // it.
  app.online.start();
  std::vector<int> answered;
  // The second request replaces the first one's callback, so 1 is never answered, not even with a
  // failure.
  for (const int request : {1, 2}) {
    app.send(
        ShowAd{.type = AdType::Video, .onComplete = [&, request](bool ok) { answered.push_back(ok ? request : 0); }});
  }
  app.wait(4900ms);
  EXPECT_TRUE(answered.empty());
  // This runs to 10.9 seconds in all, long enough for a wrong second answer to turn up.
  app.wait(6000ms);
  EXPECT_THAT(answered, ElementsAre(2));
  EXPECT_EQ(app.heard("videoAdComplete"), 1);
  EXPECT_EQ(app.heard("closeOutOfTimeMenu"), 1);
}

TEST(Video, ThatCannotStartOrHasNoNetworkFailsAndEndsTheWait) {
  for (const bool isActive : {true, false}) {
    Scripted app(ads({{"vungle", {{"isActive", isActive}}}}));
    std::vector<bool> answers;
    app.rig.engine.dialogs.setBusy(true);
    app.rig.context.app.send(ShowAd{.type = AdType::Video, .onComplete = [&](bool ok) { answers.push_back(ok); }});
    // The failed start is reported in both cases, yet the callback may run just once, with false.
    // An inactive network must therefore not add an answer of its own to this one.
    app.library.reports[AdProvider::Vungle].emit({.kind = AdReport::Kind::AdStart, .isError = true});
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(app.rig.engine.dialogs.isBusy());
    // A failed video sends neither event, so nothing that waits for a completed video goes ahead.
    EXPECT_EQ(app.rig.heard("videoAdComplete") + app.rig.heard("closeOutOfTimeMenu"), 0);
  }
}

}  // namespace
}  // namespace zumbalo::test
