/*
 * Runs the whole bake on small source trees and looks at what it writes, what it reports as redone
 * and what it refuses. The fixture keeps sources and output under one folder named after the
 * process; a test writes sources, bakes, then reads the pages and frame tables back. Output stays
 * between bakes within a test, and the tests of redoing and removal depend on that.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/Bake.h"
#include "bake/Baked.h"

namespace zumbalo::bake {
namespace {

using namespace testing;

constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

std::string svg(int width, int height, const std::string& body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height, body);
}

std::string box(int width, int height, const std::string& fill = "red") {
  return svg(width, height, fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", fill));
}

// The rectangle `tile` is filled from the gradient `used`, while nothing refers to `unused`. A
// gradient with a single stop paints one solid colour, so pixels can be compared exactly.
std::string paints(const std::string& used, const std::string& unused) {
  return svg(1, 1,
             fmt::format(R"svg(<defs><rect id="tile" width="8" height="8" fill="url(#used)"/>
      <linearGradient id="used"><stop stop-color="{}"/></linearGradient>
      <linearGradient id="unused"><stop stop-color="{}"/></linearGradient></defs>)svg",
                         used, unused));
}

/// Bakes a small tree of sources in a folder of its own.
class Bake : public Test {
protected:
  Bake() { reset(); }
  ~Bake() override { fs::remove_all(root); }

  // Clears the output along with the sources, so the next bake starts from nothing. The options
  // keep whatever a test has set.
  void reset() {
    fs::remove_all(root);
    write("art/atlases.json", R"([
      {"name": "many", "width": 64, "height": 64, "numbered": true, "packFirst": ["play"]},
      {"name": "one", "width": 64, "height": 64, "trimmed": true}])");
  }

  void write(const std::string& file, const std::string& text) { writeFile(options.assets / file, text); }
  std::vector<std::string> bake() { return bakeResources(options); }
  nlohmann::json table(const std::string& page) { return readJson(options.out / "Sprites" / (page + ".json")); }
  bool made(const std::string& file) { return fs::exists(options.out / file); }

  // Must be declared before `options`, whose paths are built from it.
  fs::path root = fs::temp_directory_path() / fmt::format("zumbalo-bake-{}", getpid());
  Options options{.assets = root / "assets", .out = root / "out", .version = "2.5"};
};

TEST_F(Bake, RedoesOnlyWhatAChangeReaches) {
  write("art/shared/paints.svg", paints("red", "red"));
  write("art/images/tiled.svg", svg(8, 8, R"(<use href="#tile"/>)"));
  write("art/atlases/many/plain.svg", box(8, 8));
  bake();
  EXPECT_EQ(readPng(options.out / "tiled.png").at(4, 4), red);
  // With no change in between, the list of redone jobs is empty.
  EXPECT_THAT(bake(), IsEmpty());

  // The file's bytes change, but only in a gradient that no picture reaches, so nothing may be
  // redone.
  write("art/shared/paints.svg", paints("red", "blue"));
  EXPECT_THAT(bake(), IsEmpty());
  write("art/shared/paints.svg", paints("blue", "blue"));
  // The picture gets its colour through `tile` and then `used`. The atlas refers to neither and
  // stays as it is.
  EXPECT_THAT(bake(), ElementsAre("images/tiled"));
  EXPECT_EQ(readPng(options.out / "tiled@4x.png").at(31, 31), blue);

  // A missing output must bring its job back even though its sources are unchanged.
  fs::remove(options.out / "Sprites/many1@2x.png");
  EXPECT_THAT(bake(), ElementsAre("many"));
  options.tool.add("another bake");
  EXPECT_THAT(bake(), IsSupersetOf({"many", "images/tiled"}));
}

TEST_F(Bake, RemovesWhatNoSourceMakesAnyMoreButNotWhatOnlyLeavesOut) {
  // A page of 64x64 has room for just one picture of 60x60, so the second one needs a page
  // `many2`.
  write("art/atlases/many/a.svg", box(60, 60));
  write("art/atlases/many/b.svg", box(60, 60, "blue"));
  write("data/config.json", "{}");
  bake();
  EXPECT_TRUE(made("Sprites/many2.png") && made("Data/en-google-v2_5.json") && made("Data/en-apple-v2_5.json"));

  fs::remove(options.assets / "art/atlases/many/b.svg");
  fs::remove(options.assets / "data/config.json");
  // A bake limited to `many` may remove the stale page of that atlas, but must leave the data
  // files alone although their source is gone. The full bake below then removes them.
  options.only = "many";
  bake();
  EXPECT_FALSE(made("Sprites/many2.png") || made("Sprites/many2.json"));
  EXPECT_TRUE(made("Data/en-google-v2_5.json"));
  options.only = "";
  bake();
  EXPECT_FALSE(made("Data/en-google-v2_5.json"));
}

TEST_F(Bake, FramesKeepTheirOwnEdgeInTheGapAtEveryScale) {
  write("art/atlases/many/red.svg", box(8, 8));
  write("art/atlases/many/blue.svg", box(8, 8, "blue"));
  bake();
  for (const auto& [suffix, scale] : {std::pair{"", 1}, {"@2x", 2}, {"@4x", 4}}) {
    const Bitmap page = readPng(options.out / fmt::format("Sprites/many1{}.png", suffix));
    for (const auto& [name, colour] : {std::pair{"red", red}, {"blue", blue}}) {
      const Rect frame = rectOf(frameOf(table("many1"), name));
      // The frame is 8x8, so a 10x10 area starting one pixel up and left takes in a ring of the
      // gap on all sides. At scale 4 the same area is 40x40 pixels.
      EXPECT_THAT(page.cropped(Rect{frame.x - 1, frame.y - 1, 10, 10} * scale).pixels, Each(colour)) << name << suffix;
    }
  }
}

TEST_F(Bake, WritesStraightAlpha) {
  write("art/images/veil.svg", box(2, 2, "rgba(255, 0, 0, 0.2)"));
  bake();
  // An alpha of 0.2 is 51 of 255, or 0x33. Red stays at 0xff; with premultiplied colour it would
  // be 0x33 too.
  EXPECT_EQ(readPng(options.out / "veil.png").at(0, 0), 0x33ff0000U);
}

TEST_F(Bake, TrimsARunAndSharesItsEqualPictures) {
  // Here `n` counts from 0 whatever number the run starts at: the left edges are 20, 30 and 40 and
  // the widths 5, 5 and 9. The first two pictures are equal apart from their place and must share
  // one rectangle.
  write("art/atlases/one/dot.svg",
        svg(101, 99, R"(<rect x="{{left + 10 * n}}" y="31" width="{{5 + floor(n / 2) * 4}}" height="4"/>)"));
  write("art/atlases/one/dot.json",
        R"({"defaults": {"left": 20}, "run": {"name": "dot", "first": 9, "count": 3, "digits": 2}})");
  bake();
  const auto frames = table("one");
  EXPECT_EQ(frames["frameIndex"], (nlohmann::json{{"dot09", 1}, {"dot10", 2}, {"dot11", 3}}));
  EXPECT_EQ(rectOf(frameOf(frames, "dot09")), rectOf(frameOf(frames, "dot10")));
  auto last = frameOf(frames, "dot11");
  // The place on the page is up to the packing, so only the rest is compared. The width of 9
  // appears as 10, while the canvas keeps its odd 101x99.
  last.erase("x");
  last.erase("y");
  EXPECT_EQ(last,
            R"({"width": 10, "height": 4, "sourceX": 40, "sourceY": 31, "sourceWidth": 101, "sourceHeight": 99})"_json);
}

TEST_F(Bake, PacksTheFoldersAskedForFirst) {
  // The large picture is 40 high and leaves no room for one of 28 on a page of 64. Both pictures
  // from `play` fit together, and must get the first page.
  write("art/atlases/many/menu/large.svg", box(60, 40));
  write("art/atlases/many/play/a.svg", box(60, 28));
  write("art/atlases/many/play/b.svg", box(60, 28, "blue"));
  bake();
  EXPECT_EQ(table("many1")["frameIndex"], (nlohmann::json{{"play/a", 1}, {"play/b", 2}}));
}

TEST_F(Bake, ABadSourceStopsItAndIsNamed) {
  struct Case {
    std::string file;
    std::string text;
    std::string problem;
  };
  // Some cases fail only against the good tree written below: `member` is already a frame name
  // there, `first` already fills the one page of its atlas, and `paints.svg` already owns the ids.
  const Case cases[] = {
      {"art/atlases/many/torn.svg", "<svg><g></svg>", "malformed SVG"},
      {"art/images/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "needs a width"},
      {"art/images/lost.svg", box(8, 8, "url(#nowhere)"), "\"nowhere\""},
      {"art/atlases/many/wide.svg", box(62, 8), "fits no page"},
      {"art/atlases/one/second.svg", box(60, 60, "blue"), "fits no page"},
      {"art/atlases/many/member.svg", box(8, 8), "duplicate name"},
      {"art/atlases/one/member.svg", box(8, 8), "duplicate name"},
      {"art/atlases/many/family.json", R"({"frames": {"member": {}, "member": {}}})", "duplicate key"},
      {"art/atlases/many/family.json", R"({"run": {"name": "x"}})", "count"},
      {"art/atlases/stray/a.svg", box(8, 8), "no atlas"},
      {"art/shared/twice.svg", paints("red", "red"), "duplicate id"},
      {"data/torn.json", "{", "parse error"},
  };
  for (const Case& bad : cases) {
    reset();
    write("art/shared/paints.svg", paints("red", "red"));
    write("art/atlases/many/family.svg", box(8, 8));
    write("art/atlases/many/family.json", R"({"frames": {"member": {}}})");
    write("art/atlases/one/first.svg", box(60, 60));
    // Must succeed, so that the failure that follows can only come from the bad file.
    bake();
    write(bad.file, bad.text);
    // The second time shows that a failed job is not taken for done.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([this] { bake(); },
                  ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(bad.file), HasSubstr(bad.problem))));
    }
  }
}

}  // namespace
}  // namespace zumbalo::bake
