/*
 * Covers how atlases are found, loaded once and asked for frames by name. Most tests use the
 * sprites of a ready rig, while the one on load order builds a fresh loader and reads its log.
 * Frames are looked up by name across the loaded sheets, and a sprite keeps the frames it was made
 * from even after the sheets are removed.
 */
#include <gtest/gtest.h>

#include "shell/Sprites.h"
#include "support/Rig.h"

namespace zumbalo::shell {
namespace {

struct SpritesTest : testing::Test {
  test::Rig rig;
  Sprites& sprites = rig.context.sprites;
};

TEST_F(SpritesTest, ALoadNameIsLoadedOnceAndOneWithNoAtlasOrABrokenOneLoadsNothing) {
  const int decoded = rig.fakes.textures.decodeCount;
  // The rig has loaded "game": were it read again, its first page would now bring this frame.
  rig.fakes.files.resources["Sprites/game1.json"] = R"({"frameIndex": {"menus/late": 1}, "sheet": {
      "frames": [{"x": 2, "y": 2, "width": 2, "height": 2}], "sheetContentWidth": 512, "sheetContentHeight": 512}})";
  // The index points at frame 9 of an empty list, so this atlas has to be refused as broken.
  rig.fakes.files.resources["Sprites/explosion.json"] = R"({"sheet": {"frames": []}, "frameIndex": {"x": 9}})";
  for (const char* name : {"game", "landscape", "explosion", ""}) sprites.loadSheet(name);
  EXPECT_EQ(sprites.findSheet("menus/late"), nullptr);
  // An unchanged count shows that no picture was decoded for a name that was already loaded,
  // absent or broken.
  EXPECT_EQ(rig.fakes.textures.decodeCount, decoded);

  sprites.loadSheet("mixer", utilsAssets);
  EXPECT_NE(sprites.findSheet("mixer-default/btn-play"), nullptr);
}

TEST(SheetLoader, TriesTheNameAloneThenItsPagesUntilOneIsMissing) {
  test::Rig rig{test::wideScreen, {.env = Env::Development}};
  // The rig's own loader has already read its sheets and would skip them, so the order is observed
  // on a new one.
  Sprites fresh{rig.engine, rig.context.log};
  std::vector<std::string>& lines = rig.fakes.log.lines;
  lines.clear();
  fresh.loadSheet("game");
  // Adds no lines to the log, as the name is already known.
  fresh.loadSheet("game");
  fresh.loadSheet("anim");
  std::vector<std::string> expected{"SPRITES >> load file: Sprites.game"};
  // Pages count from 1 and sheets from 0 across names: game1 is sheet 0, game6 is sheet 5, and
  // anim continues with 6. The search for a missing game7 ends the run.
  for (int page = 1; page <= 6; ++page) {
    expected.push_back(fmt::format("SPRITES >> load file: Sprites.game{}", page));
    expected.push_back(fmt::format("SPRITES >> load sheet: game{} {}", page, page - 1));
  }
  expected.insert(expected.end(), {"SPRITES >> load file: Sprites.game7", "SPRITES >> load file: Sprites.anim",
                                   "SPRITES >> load sheet: anim 6", "SPRITES >> load file: Sprites.anim1"});
  EXPECT_EQ(lines, expected);

  lines.clear();
  fresh.loadSheet("vmlogo", utilsAssets);
  EXPECT_EQ(lines.at(0), "SPRITES >> load file: Classes.Utils.Sprites.vmlogo");
  EXPECT_NE(fresh.findSheet("logo"), nullptr);
}

TEST_F(SpritesTest, SequencesComeFromAnyAtlasAndOutliveTheLoader) {
  engine::Sprite sprite = sprites.newSprite(
      rig.centre, {{.name = "still", .frame = "fruit/apple"}, {.name = "ring", .frame = "ring/ring01", .count = 29}});
  // The names are gone from here on, but the sprite must still show its picture and switch to its
  // other sequence.
  sprites.removeSheets();
  EXPECT_EQ(sprites.findSheet("fruit/apple"), nullptr);
  EXPECT_TRUE(rig.sees("fruit/apple"));
  sprite.setSequence("ring");
  // A frame past the end is taken as the last one, 29.
  sprite.setFrame(99);
  EXPECT_TRUE(rig.sees("ring/ring29"));
}

TEST_F(SpritesTest, ATrimmedFrameHasTheSizeOfItsWholePicture) {
  sprites.loadSheet("explosion");
  const engine::FrameRef first = sprites.frame("effects/explosion0003");
  // The size is that of the untrimmed picture, whereas the box covers only the part that was kept,
  // so layout does not shift between frames.
  EXPECT_EQ(first->size, (engine::Size{107, 102}));
  EXPECT_LT(first->box.width(), 30);
  EXPECT_LT(first->box.centre().length(), 4);
}

TEST_F(SpritesTest, AnUnknownFrameIsLoggedOnceAndShowsNothing) {
  const engine::Image image{rig.centre, sprites.frame("menus/none")};
  engine::Sprite sprite = sprites.newSprite(rig.centre, {{.name = "run", .frame = "menus/none", .count = 3}});
  // Playing a sequence without pictures must do no harm, and its three frames add no further lines
  // to the log.
  sprite.play();
  rig.step(5);
  EXPECT_TRUE(rig.look().empty());
  EXPECT_EQ(rig.fakes.log.count("menus/none"), 1);
}

}  // namespace
}  // namespace zumbalo::shell
