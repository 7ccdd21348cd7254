/*
 * Checks two ways of covering the screen with a scrolling column of tiles: one draws tiles from a
 * pool and changes its picture by height, the other turns a fixed set round and can swap its look.
 * Both follow the world group, whose speed or position the tests set before they step. The checks
 * look at what is drawn, sorted from the top down, and at the pool's counts, which show whether
 * tiles were given back.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/Sign.h"
#include "support/Rig.h"
#include "ui/tiles/VerticalScrollTile.h"
#include "ui/tiles/VerticalScrollTileOld.h"

namespace zumbalo::ui {
namespace {

constexpr auto low = "fruit/apple";
constexpr auto middle = "fruit/banana";
constexpr auto high = "menus/btn-play";

struct Tiles : testing::Test, test::Rig {
  /// From the top one down.
  std::vector<engine::Thing> stack() const {
    std::vector<engine::Thing> tiles = look();
    std::ranges::sort(tiles, {}, [](const engine::Thing& tile) { return tile.bounds.top; });
    return tiles;
  }

  testing::AssertionResult coversTheScreen() const {
    double covered = 0;
    for (const engine::Thing& tile : stack()) {
      // Relies on the order from the top: a tile counts only if it begins where the cover already
      // reaches. Tiles at 0 to 100, 100 to 200 and 250 to 350 give 200, where the gap is. The
      // small allowance absorbs rounding.
      if (tile.bounds.top <= covered + 1e-6) covered = std::max(covered, tile.bounds.bottom);
    }
    if (covered >= context.globals.dH) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "there is a gap at y " << covered;
  }

  MovingGroup world{engine.stage};
};

struct BandedTiles : Tiles {
  BandedTiles() {
    scroller.yConfig = {500, 1500};
    scroller.show({.x = 100});
  }

  void moveTo(double y) {
    world.speed = 5 * engine::sign(y - world.y);
    // The comparison is exact, so the distance has to be a multiple of 5; otherwise the world
    // steps over y.
    while (world.y != y) {
      world.y += world.speed;
      step();
      ASSERT_TRUE(coversTheScreen()) << "at " << world.y;
      const auto tiles = stack();
      // Only the first tile may lie wholly above the screen and only the last wholly below, so no
      // more are kept than are needed.
      ASSERT_GE(tiles[1].bounds.bottom, 0);
      ASSERT_LE(tiles[tiles.size() - 2].bounds.top, context.globals.dH);
    }
  }

  TilePools pools{context, world, {{"low", low}, {"middle", middle}, {"high", high}}};
  VerticalScrollTile& scroller = pools.scrollers.get();
};

TEST_F(BandedTiles, KeepTheScreenCoveredWithTheBandThatTheParentHasReached) {
  EXPECT_TRUE(coversTheScreen());
  EXPECT_LT(stack().front().bounds.bottom, 0);
  EXPECT_DOUBLE_EQ(stack().back().bounds.top, context.globals.dH);

  // The borders are 500 and 1500. Every stop after the first lies 900 beyond one of them, such as
  // 1400 - 500 or 1500 - 600, by when the band left behind must be gone from the screen.
  for (const auto& [y, picture] : {std::pair{400.0, low}, {1400, middle}, {2400, high}, {600, middle}, {-400, low}}) {
    moveTo(y);
    EXPECT_EQ(count(picture), look().size()) << y;
  }
  // Tiles taken from the pool are exactly those drawn; one that left the screen without being
  // given back would show here.
  EXPECT_EQ(pools.tiles.size() - pools.tiles.freeCount(), look().size());
}

TEST_F(BandedTiles, ABandThatHasBegunAtOneEndGoesOnThere) {
  moveTo(600);
  // By these borders 600 and 1200 belong to the first band again, yet the second has already
  // begun.
  scroller.yConfig = {5000, 6000};
  moveTo(1200);
  EXPECT_FALSE(sees(low));
}

TEST_F(BandedTiles, RestWhilePausedAndStartAfreshWhenShownAgain) {
  const std::size_t freeCount = pools.tiles.freeCount();
  pools.scrollers.forEachInUse(&VerticalScrollTile::pause);
  world.speed = 1;
  // The world jumps by 200 while the scroller rests, which opens a gap that it has to close after
  // resume.
  world.y = 200;
  step(30);
  EXPECT_FALSE(coversTheScreen());
  scroller.resume();
  step(30);
  EXPECT_TRUE(coversTheScreen());

  scroller.reset();
  EXPECT_TRUE(look().empty());
  scroller.show();
  EXPECT_TRUE(coversTheScreen());
  EXPECT_EQ(pools.tiles.freeCount(), freeCount);
}

TEST_F(Tiles, AMissingPictureNeitherHangsNorGrowsThePool) {
  TilePools pools{context, world, {{"none", "no/such-frame"}}};
  pools.scrollers.show();
  // That these steps return at all is half of the test; the unchanged pool size is the other half.
  step(100);
  EXPECT_EQ(pools.tiles.size(), 50);
}

TEST_F(Tiles, TheFixedSetWrapsRoundBothWaysInEitherLook) {
  const TileLook alt{.img = "alt.png"};
  fakes.files.resources["Images/alt.png"] =
      fakes.files.read(engine::Folder::Resources, "Classes/Utils/Images/load-circle.png", 1 << 20).bytes;
  VerticalScrollTileOld scroller{context, world, {.size = {256, 100}, .alt = alt}};
  scroller.show(128, 2);
  world.speed = 3;
  step();
  // A speed of 3 times the 2 given to show moves the tile from 0 to 6. It is now second because
  // another has wrapped round above it.
  EXPECT_DOUBLE_EQ(stack()[1].bounds.centre().y, 6) << "the tile that was on top";

  for (const double speed : {3, -3}) {
    world.speed = speed;
    // Switches the look each time round: to the other picture for speed 3, back again for -3.
    scroller.convertAlt();
    // At 6 a frame this is 1800, more than twice round the 700 that seven tiles of 100 make up.
    for (int frame = 0; frame < 300; ++frame) {
      step();
      ASSERT_TRUE(coversTheScreen()) << speed << ", " << frame;
    }
    EXPECT_EQ(look().size(), 7);
    EXPECT_EQ(count("Images/alt.png"), speed > 0 ? 7 : 0);
  }

  scroller.pause();
  const double top = stack().front().bounds.top;
  // The world's speed is still -3, so only the pause can hold the tiles.
  step(5);
  EXPECT_DOUBLE_EQ(stack().front().bounds.top, top);

  // Hidden in the other look and away from its start, the set has to return with the first look
  // and its top tile at 0.
  scroller.convertAlt();
  scroller.hide();
  scroller.show();
  EXPECT_FALSE(sees("Images/alt.png"));
  EXPECT_DOUBLE_EQ(stack().front().bounds.centre().y, 0);
}

}  // namespace
}  // namespace zumbalo::ui
