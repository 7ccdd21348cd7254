/*
 * Checks how the scene lays out, clips and draws its nodes, how sprites advance, and how text and
 * images are measured. Nodes are built under the stage of an engine that runs on fakes; the tests
 * then read their bounds, or step the harness and look at what is drawn. A node is given its
 * parent at construction, so groups come before the children that they hold.
 */
#include <gmock/gmock.h>

#include "engine/BitmapFont.h"
#include "engine/DrawList.h"
#include "engine/scene/Shape.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "support/Harness.h"

namespace zumbalo::engine {
namespace {

using testing::ElementsAre;

struct SceneTest : testing::Test {
  static Sequence sequenceOf(int length) {
    return {.name = "run", .frames = std::vector<FrameRef>(static_cast<std::size_t>(length))};
  }

  test::Fakes fakes;
  test::Harness harness{fakes};
  Group& stage = harness.engine.stage;
};

TEST(Screen, TheContentAreaAndTheImagesFollowTheScreensShape) {
  struct Case {
    Screen screen;
    Size content;
    std::string_view suffix;
  };
  // The content is at least 480 by 320 and grows along the side where the screen has room to
  // spare: 1920 by 1080 gives 1920 * 320 / 1080 = 568.9, so 569 wide, and 2048 by 1536 gives 1536
  // * 480 / 2048 = 360 high.
  for (const Case& each : {Case{{480, 320}, {480, 320}, ""}, Case{{672, 448}, {480, 320}, ""},
                           Case{{720, 480}, {480, 320}, "@2x"}, Case{{1136, 640}, {568, 320}, "@2x"},
                           Case{{1440, 960}, {480, 320}, "@4x"}, Case{{1920, 1080}, {569, 320}, "@4x"},
                           Case{{2048, 1536}, {480, 360}, "@4x"}, Case{{2340, 1080}, {694, 320}, "@4x"}}) {
    EXPECT_EQ(each.screen.content, each.content) << each.screen.pixels.width;
    EXPECT_EQ(each.screen.imageSuffix(), each.suffix) << each.screen.pixels.width;
  }
  // The height allows a scale of 2, which makes 960 of width and leaves 20 on either side.
  EXPECT_EQ(letterbox({480, 320}, {1000, 640}), (Bounds{20, 0, 980, 640}));
}

TEST_F(SceneTest, AnAnchoredGroupStandsOnTheBoundsOfItsChildrenAndScalesAboutThatPoint) {
  Group bush{stage, {.x = 100, .y = 200, .anchor = anchors::bottom}};
  const Rect leaves{bush, {40, 20}, {}, {.x = 7, .y = 7}};
  // The child's offset of 7 cancels out, because the group puts the bottom centre of its children,
  // not its own origin, on (100, 200).
  EXPECT_EQ(leaves.contentBounds(), (Bounds{80, 180, 120, 200}));
  bush.set({.xScale = 2, .yScale = 0.5});
  EXPECT_EQ(leaves.contentBounds(), (Bounds{60, 190, 140, 200}));
}

TEST_F(SceneTest, ANodeKeepsItsPlaceOnScreenWhenItMovesIntoATurnedAndScaledGroup) {
  Group from{stage, {.x = 30, .y = 10}};
  Group to{stage, {.x = 100, .y = 100, .scl = 2, .rotation = 90}};
  Rect box{from, {2, 2}, {}, {.x = 70, .y = 110}};
  box.moveInto(to);
  // The box is at (100, 120) on screen, 20 below the new group. A quarter turn makes that the
  // group's x direction, and the scale of 2 halves it to 10.
  EXPECT_NEAR(box.x, 10, 1e-9);
  EXPECT_NEAR(box.y, 0, 1e-9);
  EXPECT_TRUE(from.children().empty());
}

TEST_F(SceneTest, NodesAndTheirGroupsMayDieInEitherOrder) {
  auto group = std::make_unique<Group>(stage);
  Group survivor{*group};
  { const Group brief{*group}; }
  EXPECT_THAT(group->children(), ElementsAre(&survivor));
  group.reset();
  // Its group is gone, so the node has nothing to be moved in; the call must cope with that.
  survivor.toFront();
  EXPECT_EQ(survivor.parent(), nullptr);
}

TEST_F(SceneTest, AContainerOpensFromItsAnchoredEdgeAndLeavesItsChildrenInPlace) {
  Container bar{stage, {100, 10}, {.x = 50, .y = 50, .anchor = anchors::left}};
  const Rect fill{bar, {100, 10}, {}, {.anchor = anchors::left}};
  bar.size.width = 25;
  DrawList list;
  harness.engine.draw(list, 2);
  // The left edge stays at 50, so a width of 25 ends at 75, and the height of 10 lies evenly about
  // 50.
  EXPECT_EQ(list.batches().front().clipping.window, (Bounds{50, 45, 75, 55}));
  EXPECT_EQ(fill.contentBounds().left, 50);
  bar.size.width = 0;
  EXPECT_FALSE(harness.sees("rect"));
}

TEST_F(SceneTest, OnlyWhatMeetsItsWindowIsDrawn) {
  DrawList list;
  const auto drawn = [&] {
    harness.engine.draw(list, 1);
    return list.vertices().size();
  };
  std::size_t aRow = 0;
  {
    const Rect probe{stage, {200, 40}, {}, {.x = 100, .y = 100}};
    aRow = drawn();
  }
  // A list of a thousand rows, 50 apart, in a window that shows the third and a part of the fourth.
  Container view{stage, {200, 70}, {.x = 100, .y = 100, .anchor = anchors::topLeft}};
  Group content{view, {.y = -100}};
  std::vector<std::unique_ptr<Rect>> rows;
  for (int i = 0; i < 1000; ++i) {
    rows.push_back(
        std::make_unique<Rect>(content, Size{200, 40}, ShapeStyle{}, engine::Setup{.x = 100, .y = 25.0 + 50 * i}));
  }
  // The limits are loose, so that the cut row may take more or fewer vertices than a whole one,
  // yet a list that draws all its rows fails.
  EXPECT_GE(drawn(), 2 * aRow);
  EXPECT_LE(drawn(), 4 * aRow);
  // The window now looks at 25000 to 25070 of the content, which meets row 500 (25005 to 25045)
  // and the top of row 501 (from 25055).
  content.y = -25'000;
  EXPECT_GE(drawn(), 2 * aRow) << "the rows that have come into the window";
  EXPECT_LE(drawn(), 4 * aRow);
}

TEST_F(SceneTest, ABouncingSpriteShowsOneFrameAStepAndNoEndTwice) {
  Sequence run = sequenceOf(3);
  run.loopDirection = LoopDirection::Bounce;
  Sprite sprite{stage, harness.engine.clock, {run}};
  sprite.setFrame(2);
  sprite.play();
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    harness.step();
    shown.push_back(sprite.frame());
  }
  // The first step shows the frame that play began on, and 3 and 1 each come once before the
  // direction turns.
  EXPECT_THAT(shown, ElementsAre(2, 3, 2, 1, 2, 3, 2));
}

TEST_F(SceneTest, ASpriteThatPlaysOnceEndsAfterItsTimeAndWhateverItWasPausedFor) {
  Sequence run = sequenceOf(24);
  run.time = 800ms;
  run.loopCount = 1;
  Sprite sprite{stage, harness.engine.clock, {run}};
  int ends = 0;
  sprite.onAnimation([&ends](SpriteEvent event) { ends += event == SpriteEvent::Ended ? 1 : 0; });
  sprite.play();
  harness.step(20);
  sprite.pause();
  harness.step(100);
  // 800 ms are 48 steps, two for each of the 24 frames. The first step takes no time, so after 20
  // steps 19 have passed, and 19 / 2 gives the tenth frame. The 100 paused steps add nothing.
  EXPECT_EQ(sprite.frame(), 10);
  sprite.play();
  harness.step(28);
  EXPECT_EQ(ends, 0);
  harness.step(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(sprite.isPlaying());
}

TEST_F(SceneTest, TextWrapsAtSpacesThenAnywhereAndSurvivesBadUtf8) {
  Typeface& face = fakes.fonts.face("any", 10);  // 5 wide and 12 high
  const std::pair<std::string_view, int> cases[] = {
      {"", 1},      {"four five", 2},         {"a b c", 1},  {"abcdefghijk", 3}, {"a\n\nb", 3},
      {"ééééé", 1}, {"\xff\xc3(\xe2\x82", 1}, {"abcde ", 2},
  };
  // Five characters fit a row of 25. Eleven letters without a space therefore take three rows,
  // five two-byte letters take one, and the space after "abcde" opens a second. Empty text still
  // has one row, and the box is 25 wide however short the text is.
  for (const auto& [text, rows] : cases) {
    EXPECT_EQ(Text(stage, face, text, {.width = 25}).localBounds(), Bounds::centred({25, rows * 12.0})) << text;
  }
}

TEST_F(SceneTest, BitmapTextIsKernedAndScaledAndMeasuredByItsInk) {
  const FontDescriptor digits{.lineHeight = 99,
                              .page = {64, 64},
                              .characters = {{U'6', {0, 0, 20, 30}, {2, 8}, 24}, {U'7', {20, 0, 40, 30}, {2, 8}, 24}},
                              .kerning = {{{U'6', U'7'}, -4}}};
  BitmapFont font{digits, harness.engine.images.load("Fonts/hud-rings.png")->texture, 0.5};
  Text text{stage, font, "76"};
  // The ink runs from 2 to 24 + 2 + 20 = 46, so 44 by 30, halved by the font's scale. The line
  // height has no part in it. The kerning is for 6 before 7, so it first tells in "67": 40 / 2 =
  // 20.
  EXPECT_EQ(text.localBounds(), Bounds::centred({22, 15}));
  text.setNumber(67);
  EXPECT_EQ(text.width(), 20);
}

TEST_F(SceneTest, AnImageComesFromTheBestFileThereIsAndKeepsItsSize) {
  const std::string path = "Images/tutorial-hand.png";
  const auto pixelsWide = [&] {
    const FrameRef frame = harness.engine.images.load(path);
    EXPECT_EQ(frame->size, (Size{43, 64}));
    return frame->texture->size().width;
  };
  EXPECT_EQ(pixelsWide(), 86);
  // The sharper file can no longer be read, so the load must fall back to the plain one. The
  // lambda has let go of its frame by now, so the test itself keeps no earlier image alive.
  fakes.files.resources["Images/tutorial-hand@2x.png"] = "no image";
  EXPECT_EQ(pixelsWide(), 43);
  EXPECT_EQ(harness.engine.images.load("Images/none.png"), nullptr);
}

}  // namespace
}  // namespace zumbalo::engine
