/*
 * Compares the glyphs drawn on screens of several sizes with those on a 480 x 320 screen. draw()
 * lays out the ten digits, takes the vertices from the draw list and divides the page size by the
 * image scale, so that results from pages of different resolution can be compared directly. The
 * larger pages should change the sharpness alone, not a glyph's place or size.
 */
#include <gmock/gmock.h>

#include "engine/DrawList.h"
#include "engine/scene/Text.h"
#include "shell/Charsets.h"
#include "support/Rig.h"

namespace zumbalo::shell {
namespace {

// The comparison covers just the charsets listed here.
constexpr Charset everyCharset[] = {Charset::Snowdream1, Charset::UpgradeMenu, Charset::FruitCount, Charset::Score,
                                    Charset::HudScore,   Charset::ItemCost,    Charset::HudRings,   Charset::LvlUp};

/// What a text's glyphs come to on one screen.
struct Drawn {
  engine::Size page;
  /// Each corner's place, in content units, then its place on the page, in pixels of the base page.
  std::vector<double> corners;
};

Drawn draw(test::Rig& rig, Charset charset, double pageScale) {
  const engine::Text text{rig.engine.stage, rig.context.charsets[charset], "1234567890", {}, {.x = 100, .y = 50}};
  engine::DrawList list;
  rig.engine.draw(list, 1);
  if (list.batches().empty()) return {};
  // Corners are measured against the page of the first batch.
  const engine::Size page = list.batches().front().texture->size();
  Drawn drawn{.page = {page.width / pageScale, page.height / pageScale}};
  for (const engine::Vertex& corner : list.vertices()) {
    // u and v are fractions of the page, so u = 0.25 on a page 512 wide gives 128 at whatever
    // scale.
    drawn.corners.insert(drawn.corners.end(),
                         {corner.x, corner.y, corner.u * drawn.page.width, corner.v * drawn.page.height});
  }
  return drawn;
}

TEST(Charsets, TakeTheLargerPagesWhereTheAtlasesTakeTheirsAndDrawTheSameGlyphs) {
  struct Case {
    int width, height;
    double imageScale;
  };
  // The first two screens lie on either side of 1.5 pixels to a content unit, 720 / 480, where the
  // 2x images take over.
  const Case cases[] = {{718, 478, 1}, {720, 480, 2}, {1136, 640, 2}, {2340, 1080, 4}, {2048, 1536, 4}};
  test::Rig base{engine::Screen{480, 320}};
  for (const Case& screen : cases) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
    test::Rig rig{engine::Screen{screen.width, screen.height}};
    // The sprite atlas shows which image scale the screen got; the charset pages must use the same
    // one.
    const engine::Size atlas = rig.context.sprites.frame("fruit/apple")->texture->size();
    EXPECT_EQ(atlas, (engine::Size{512 * screen.imageScale, 512 * screen.imageScale}));
    for (const Charset charset : everyCharset) {
      const Drawn small = draw(base, charset, 1);
      const Drawn large = draw(rig, charset, screen.imageScale);
      EXPECT_EQ(large.page, small.page) << "charset " << static_cast<int>(charset);
      // Pointwise also fails if the numbers of corners differ. The tolerance absorbs rounding in
      // the vertices.
      EXPECT_THAT(large.corners, testing::Pointwise(testing::DoubleNear(1e-3), small.corners));
    }
  }
}

TEST(Charsets, TwoCharsetsOfOneFontKeepTheirOwnScales) {
  test::Rig rig;
  const engine::Text large{rig.centre, rig.context.charsets[Charset::Snowdream1], "Lucky!"};
  const engine::Text small{rig.centre, rig.context.charsets[Charset::UpgradeMenu], "Lucky!"};
  // Without this, two empty widths would satisfy the ratio below.
  EXPECT_GT(small.width(), 0);
  EXPECT_DOUBLE_EQ(large.width(), 2 * small.width());
}

}  // namespace
}  // namespace zumbalo::shell
