/*
 * Checks the house ads: how their images are fetched, kept on disk and shown as banners or
 * interstitials. The fixture answers every HTTP request itself and reaches both downloaders
 * through the started services. Most tests first call fetch() to put an image in the cache and
 * then show it, because an interstitial can only be shown from there. The listener from showing()
 * collects phases, which the last tests compare as a sequence.
 */
#include <set>

#include <gmock/gmock.h>

#include "online/Services.h"

namespace zumbalo::test {
namespace {

using Phase = online::CustomInterstitial::Phase;
using testing::ElementsAre;

struct House : testing::Test {
  House() { serve({.status = 200, .body = picture}); }

  void serve(const engine::HttpResponse& response) {
    machine.http.respond = [response](const auto&) { return response; };
  }

  /// Tells whether the image was found.
  bool fetch(online::ImageDownloader& downloader, const shell::ImageEntry& wanted) {
    std::vector<bool> answers;
    const auto waiting = downloader.download(wanted, [&](bool found, const auto&) { answers.push_back(found); });
    // The answer must not come from inside download(), even when the image is on disk or its name
    // is refused. Callers can thus rely on having the returned handle before their callback runs.
    EXPECT_TRUE(answers.empty());
    app.step(2);
    EXPECT_EQ(answers.size(), 1);
    EXPECT_FALSE(downloader.isDownloading());
    return answers.at(0);
  }

  online::CustomInterstitial::Showing showing() {
    return {.position = {284, 160}, .listener = [this](Phase phase) { phases.push_back(phase); }};
  }

  Machine machine;
  Services app{machine, {.skipServerCheck = true}};
  online::CustomBanner& banners = app.online.customBanner;
  online::CustomInterstitial& interstitial = app.online.customInterstitial;
  shell::ImageEntry entry{
      .imgURL = ".ads.test/a.gif", .filename = "a.gif", .width = 300, .height = 150, .clickURL = "https://a.test/"};
  std::vector<Phase> phases;
};

TEST_F(House, AnImageIsFetchedForThisScreenAndOnlyOnce) {
  EXPECT_TRUE(fetch(banners, entry));
  EXPECT_EQ(banners.getCached("a.gif")->width(), 300);
  EXPECT_EQ(machine.files.documents.at("a.gif"), picture);
  // Clearing drops the banner from memory but not its file, so the next fetch succeeds without a
  // request.
  banners.clearCached();
  EXPECT_EQ(banners.getCached(), nullptr);
  EXPECT_TRUE(fetch(banners, entry));

  EXPECT_TRUE(fetch(banners, {.filename = "ad-kesto.png"}));  // Among the resources.
  EXPECT_TRUE(
      fetch(banners, {.imgURL = "https://b.test/b.gif", .filename = "c.gif", .staticRes = true, .fullUrl = true}));
  // The picture is the same as for a.gif, which got its width of 300 from the entry. This entry
  // gives no size, so the image decides.
  EXPECT_EQ(banners.getCached("c.gif")->width(), 200);

  ASSERT_EQ(machine.http.requests.size(), 2);
  // An address that begins with a dot is completed with a scheme and an environment name, and
  // "@2x" goes in before the extension for this screen. With fullUrl the address is used as it
  // stands.
  EXPECT_EQ(machine.http.requests[0].url, "http://prod.ads.test/a@2x.gif");
  EXPECT_EQ(machine.http.requests[1].url, "https://b.test/b.gif");
}

TEST_F(House, NothingButAPictureUnderAPlainNameReachesTheDisk) {
  const auto before = machine.files.documents;
  // The names are empty, lack an image extension, hold nothing but one, lead out of the folder or
  // belong to the game's own data. They are refused before a request is made.
  for (const char* name : {"", "user", "../x.png", "/tmp/x.png", "a\\b.png", ".png", "en-apple-v1_11.json",
                           "analytics.jsonl", "../Sprites/game.png"}) {
    EXPECT_FALSE(fetch(banners, {.imgURL = entry.imgURL, .filename = name})) << name;
  }
  EXPECT_TRUE(machine.http.requests.empty());

  for (const engine::HttpResponse& bad :
       std::vector<engine::HttpResponse>{{.status = 404, .body = picture},
                                         {.isError = true, .status = 200, .body = picture},
                                         {.status = 200, .body = "GIF89a\x10\x10\x10\x10"},  // 4112 pixels a side.
                                         {.status = 200, .body = "<html>Sorry"}}) {
    serve(bad);
    EXPECT_FALSE(fetch(banners, entry));
  }
  EXPECT_EQ(machine.files.documents, before);
  EXPECT_FALSE(interstitial.animScaleIn(showing()));
}

TEST_F(House, ADownloadedImageIsReadFromItsOwnFileAlone) {
  machine.files.documents["s.gif"] = picture;
  // The length is given because the last byte is zero, at which a plain C string would end.
  machine.files.documents["s@2x.gif"] = std::string{"GIF89a\x2c\x01\x64\x00", 10};  // 300 by 100.
  EXPECT_TRUE(fetch(banners, {.imgURL = ".ads.test/s.gif", .filename = "s.gif", .staticRes = true}));
  EXPECT_EQ(banners.getCached("s.gif")->width(), 200);
  EXPECT_TRUE(machine.http.requests.empty());
}

TEST_F(House, ACachedInterstitialHoldsItsPixelsOnlyWhileItIsShown) {
  constexpr int count = 32;
  constexpr double pixels = 4096.0 * 2048;
  // The last four bytes are width and height, low byte first: 0x1000 is 4096 and 0x0800 is 2048.
  const std::string large{"GIF89a\x00\x10\x00\x08", 10};
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    names.push_back(fmt::format("house{}.gif", i));
    machine.files.documents[names.back()] = large;  // Fetched at an earlier launch.
  }
  const double atlases = machine.textures.pixelsAlive();
  const int decodes = machine.textures.decodeCount;
  for (const std::string& name : names) {
    EXPECT_TRUE(fetch(interstitial, {.imgURL = ".ads.test/" + name, .filename = name, .width = 480, .height = 240}));
  }
  EXPECT_TRUE(machine.http.requests.empty());
  EXPECT_EQ(interstitial.totalCached(), count);
  // Caching must not decode. All 32 images held at once would come to 268,435,456 pixels.
  EXPECT_EQ(machine.textures.decodeCount, decodes);
  EXPECT_EQ(machine.textures.pixelsAlive(), atlases);

  std::set<std::string> seen;
  for (int show = 0; show < 40; ++show) {
    ASSERT_TRUE(interstitial.animScaleIn(showing()));
    app.wait(500ms);
    const std::vector<engine::Thing> things = app.look();
    const auto shown = std::ranges::find_if(things, [](const auto& thing) { return thing.name.starts_with("house"); });
    ASSERT_NE(shown, things.end());
    EXPECT_EQ(shown->bounds.width(), 480);
    seen.insert(shown->name);
    // Exactly one image is alive while it shows, and after closing the count returns to that of
    // the atlases.
    EXPECT_EQ(machine.textures.pixelsAlive(), atlases + pixels);
    app.tapAt({10, 300});
    app.wait(500ms);
    EXPECT_EQ(machine.textures.pixelsAlive(), atlases);
  }
  EXPECT_GT(seen.size(), 10);  // Each is picked at random.
  EXPECT_EQ(interstitial.totalCached(), count);
}

TEST_F(House, AnInterstitialWhoseFileHasGoneBadGivesWayToAnother) {
  for (const char* name : {"a.gif", "b.gif"}) {
    machine.files.documents[name] = picture;
    EXPECT_TRUE(fetch(interstitial, {.filename = name, .width = 300, .height = 150}));
  }
  // The files go bad after they were cached, so the fault can only be found when an image is read
  // again for showing. Each bad one is dropped and the next is tried; with both gone the call
  // returns false.
  machine.files.documents["a.gif"] = "<html>Sorry";
  machine.files.documents["b.gif"] = "<html>Sorry";
  EXPECT_FALSE(interstitial.animScaleIn(showing()));
  EXPECT_EQ(interstitial.totalCached(), 0);

  for (const char* name : {"a.gif", "b.gif"}) {
    machine.files.documents[name] = picture;
    EXPECT_TRUE(fetch(interstitial, {.filename = name, .width = 300, .height = 150}));
  }
  // Whenever the missing b.gif is picked, a.gif has to take its place within the same call. Four
  // rounds give the random choice several chances to pick it.
  machine.files.documents.erase("b.gif");
  for (int show = 0; show < 4; ++show) {
    ASSERT_TRUE(interstitial.animScaleIn(showing()));
    EXPECT_TRUE(app.sees("a.gif"));
    interstitial.hide();
  }
  EXPECT_EQ(interstitial.totalCached(), 1);
}

TEST_F(House, ABannerTappedTwiceOpensItsLinkOnceAndMayGoWhilePressed) {
  fetch(banners, entry);
  banners.getCached("a.gif")->showAt({.x = 200, .y = 100});
  app.tap("a.gif");
  app.tap("a.gif");
  app.wait(1000ms);
  // This tap would open the link a second time, but the banner is removed before its delay has
  // passed. The pending action must neither run nor touch the removed banner.
  app.tap("a.gif");
  banners.clearCached();
  app.wait(1000ms);
  EXPECT_THAT(machine.browser.opened, ElementsAre("https://a.test/"));
}

TEST_F(House, TheInterstitialClosesByItsButtonOrTheDimScreenOnceItIsIn) {
  fetch(interstitial, entry);
  // The first spot is the close button: the image is 300 by 150 around (284, 160), so its upper
  // right corner is at (434, 85) and the button lies 5 inside it. The second is on the dimmed
  // screen outside the image.
  for (const engine::Vec2 spot : {engine::Vec2{284 + 145, 160 - 70}, engine::Vec2{10, 300}}) {
    phases.clear();
    ASSERT_TRUE(interstitial.animScaleIn(showing()));
    // Tapped while the image is still growing, which must not close it; no hiding phase comes
    // before ShowEnded.
    app.tapAt(spot);
    app.wait(500ms);
    // A second showing is refused while one is open. It brings no listener, so the Error in the
    // list below reached the listener of the open one.
    EXPECT_FALSE(interstitial.animFadeIn({}));
    app.tapAt(spot);
    app.wait(500ms);
    EXPECT_THAT(phases, ElementsAre(Phase::Shown, Phase::ShowBegan, Phase::ShowEnded, Phase::Error, Phase::HideBegan,
                                    Phase::HideEnded, Phase::Hidden));
    EXPECT_TRUE(app.look().empty());
  }
  EXPECT_TRUE(machine.browser.opened.empty());
}

TEST_F(House, ATapOnTheInterstitialOpensItsLinkAndTakesItAway) {
  fetch(interstitial, entry);
  interstitial.animFadeIn(showing());
  app.wait(500ms);
  phases.clear();
  app.tap("a.gif");
  app.tap("a.gif");
  app.wait(350ms);
  // The second tap adds nothing. Leaving by the link ends in Hidden without the two hiding phases
  // that the close button gives.
  EXPECT_THAT(phases, ElementsAre(Phase::Clicked, Phase::OpenUrl, Phase::Hidden));
  EXPECT_THAT(machine.browser.opened, ElementsAre("https://a.test/"));
}

}  // namespace
}  // namespace zumbalo::test
