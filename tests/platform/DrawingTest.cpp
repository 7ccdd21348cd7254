/*
 * Draws small scenes with the real renderer and checks the colours that come out. A test puts
 * nodes on the stage, calls `shoot` and then asks `shows` for the colour at a place in the scene,
 * or `ink` for the bounds of what was drawn. The nodes are centred on their position, and the
 * ground is black. The later tests cover fonts, decoding and the memory of textures, and the last
 * one repeats drawing with uploads put off until a frame needs them.
 */
#include "engine/BitmapFont.h"
#include "engine/scene/Shape.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "platform/Studio.h"

namespace zumbalo::platform {
namespace {

using namespace engine;

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};
constexpr PackedColor opaqueWhite{255, 255, 255, 255};
constexpr PackedColor clear{};

/// Red, green; blue, half-transparent white.
PackedColor quarters(int x, int y) {
  if (y < 20) return x < 20 ? PackedColor{255, 0, 0, 255} : PackedColor{0, 255, 0, 255};
  return x < 20 ? PackedColor{0, 0, 255, 255} : PackedColor{255, 255, 255, 128};
}

using Drawing = Studio;

TEST_F(Drawing, Shapes) {
  const Rect stroked{stage, {40, 40}, {.fill = red, .stroke = blue, .strokeWidth = 4}, {.x = 50, .y = 50}};
  const Rect rounded{stage, {40, 40}, {.fill = red, .cornerRadius = 15}, {.x = 150, .y = 50}};
  const Rect graded{stage, {40, 100}, {.fill = red, .gradient = Gradient{blue}}, {.x = 250, .y = 60}};
  const Circle circle{stage, 20, {}, {.x = 350, .y = 50, .alpha = 0.5}};
  const std::vector<Vec2> notched{{-20, -20}, {0, 0}, {20, -20}, {20, 20}, {-20, 20}};
  const Polygon polygon{stage, notched, {.fill = blue}, {.x = 50, .y = 200}};
  const Line line{stage, {100, 180}, {140, 220}, {.stroke = red, .strokeWidth = 4}};
  shoot();

  EXPECT_TRUE(shows(0xFF0000, 50, 50));
  // The rectangle ends at x 70 and its stroke of 4 lies across that edge, from 68 to 72. So 71 is
  // blue and 73 is outside.
  EXPECT_TRUE(shows(0x0000FF, 71, 50));
  EXPECT_TRUE(shows(0x000000, 73, 50));
  EXPECT_TRUE(shows(0xFF0000, 150, 31));
  // Inside the square but about 18 from the centre of the corner's curve, which has a radius of
  // 15.
  EXPECT_TRUE(shows(0x000000, 132, 32));
  // The shape runs from y 10 to 110, so 35 is a quarter of the way from red to blue: 0.75 of 255
  // is BF and 0.25 is 40.
  EXPECT_TRUE(shows(0xBF0040, 250, 35));
  EXPECT_TRUE(shows(0x808080, 368, 50));
  // 16 across and 16 down is about 22.6 from the middle, outside the radius of 20.
  EXPECT_TRUE(shows(0x000000, 366, 66));
  EXPECT_TRUE(shows(0x0000FF, 50, 205));
  // In the notch, which reaches down to y 200. The check at 205 is just below it.
  EXPECT_TRUE(shows(0x000000, 50, 190));
  EXPECT_TRUE(shows(0xFF0000, 120, 200));
  // About 3.5 from the line, whose half width is 2.
  EXPECT_TRUE(shows(0x000000, 125, 200));
}

TEST_F(Drawing, ACurvedEdgeIsSmooth) {
  const Circle circle{stage, 100, {}, {.x = 240, .y = 160}};
  shoot();
  // Neither near black nor near white. An edge without smoothing would have no such pixels.
  const auto isGrey = [](const PackedColor& pixel) { return pixel[0] > 30 && pixel[0] < 225; };
  EXPECT_GE(std::ranges::count_if(shot.row(121), isGrey), 8);
}

TEST_F(Drawing, ImagesTurnTintAndBlend) {
  // The 40 by 40 pixels are shown 20 by 20 in the scene, so a quarter is 10 wide and the checks 5
  // from the middle fall inside one.
  const FrameRef frame = picture(png(40, 40, quarters), {20, 20});
  const Image plain{stage, frame, {.x = 50, .y = 50}};
  const Image turned{stage, frame, {.x = 100, .y = 50, .scl = 2, .rotation = 90}};
  const Rect ground{stage, {20, 20}, {.fill = blue}, {.x = 150, .y = 50}};
  Image tinted{stage, frame, {.x = 150, .y = 50}};
  tinted.tint = red;
  shoot();

  EXPECT_TRUE(shows(0xFF0000, 45, 45));
  EXPECT_TRUE(shows(0x00FF00, 55, 45));
  EXPECT_TRUE(shows(0x808080, 55, 55));
  // The quarter turn takes the red quarter from the top left to the top right.
  EXPECT_TRUE(shows(0xFF0000, 115, 35));
  // The tint multiplies the colours: green times red is black, which hides the blue ground.
  // Half-transparent white becomes half red and lets half of the blue through.
  EXPECT_TRUE(shows(0x000000, 155, 45));
  EXPECT_TRUE(shows(0x80007F, 155, 55));
}

TEST_F(Drawing, SpritesAndBitmapTextShowTheirPartOfASheet) {
  machine.files.resources["sheet.png"] = png(40, 40, quarters);
  // The green frame was 40 wide before its left half was trimmed. At x 50 it covers 30 to 70, and
  // its pixels start at 50.
  const std::vector<SheetFrame> table{{"red", {0, 0, 20, 20}}, {"green", {20, 0, 40, 20}, Bounds{-20, 0, 20, 20}}};
  const std::vector<FrameRef> frames = engine.images.loadSheet("sheet.png", {40, 40}, table);
  Sprite sprite{stage, engine.clock, {{.name = "both", .frames = frames}}, {.x = 50, .y = 50}};
  // Frames count from one, so this is the green one.
  sprite.setFrame(2);
  BitmapFont font{{.lineHeight = 20,
                   .page = {40, 40},
                   .characters = {{U'a', {0, 0, 20, 20}, {}, 20}, {U'b', {0, 20, 20, 40}, {}, 20}}},
                  frames[0]->texture,
                  1};
  // Two letters of 20 each, centred on 150, put the middle of "a" at 140 and of "b" at 160.
  const Text text{stage, font, "ab", {}, {.x = 150, .y = 50}};
  shoot();

  EXPECT_TRUE(shows(0x000000, 40, 50)) << "the half that was trimmed away";
  EXPECT_TRUE(shows(0x00FF00, 60, 50));
  EXPECT_TRUE(shows(0xFF0000, 140, 50));
  EXPECT_TRUE(shows(0x0000FF, 160, 50));
}

TEST_F(Drawing, AMaskMovesAndScalesWithItsGroupAndTouchesNothingElse) {
  Group group{stage, {.x = 100, .y = 100}};
  const FrameRef topOnly = picture(png(40, 40, [](int, int y) { return y < 20 ? opaqueWhite : clear; }), {20, 20});
  // The 20 by 20 mask is doubled and moved by 10, so it covers x 90 to 130 and y 80 to 120. Only
  // its upper half, down to y 100, lets anything through.
  group.mask = {.image = topOnly, .offset = {10, 0}, .scale = {2, 2}};
  const Rect shape{group, {100, 100}, {.fill = blue}};
  const Image image{group, picture(png(40, 40, quarters), {20, 20}), {.x = 20}};
  const Rect after{stage, {10, 10}, {.fill = red}, {.x = 200, .y = 200}};
  shoot();

  EXPECT_TRUE(shows(0x0000FF, 95, 85));
  EXPECT_TRUE(shows(0x00FF00, 125, 95));
  EXPECT_TRUE(shows(0x000000, 95, 110));
  EXPECT_TRUE(shows(0x000000, 125, 105));
  EXPECT_TRUE(shows(0x000000, 85, 85));
  EXPECT_TRUE(shows(0xFF0000, 200, 200));
}

TEST_F(Drawing, ContainersClipToWhatAllOfThemShow) {
  Container outer{stage, {100, 40}, {.x = 100, .y = 60}};
  Container inner{outer, {40, 100}, {.x = 40}};
  const Rect content{inner, {400, 400}};
  shoot();
  // The outer box shows x 50 to 150 and y 40 to 80, the inner one x 120 to 160 and y 10 to 110.
  // What they share is left.
  EXPECT_EQ(ink(), (Bounds{120, 40, 150, 80}));
}

TEST_F(Drawing, AnotherShapeOfWindowGetsBlackBars) {
  test::Harness wide{machine, test::wideScreen};
  const Rect everything{wide.engine.stage, {2000, 2000}};
  window.draw(wide.engine);
  shot = window.capture();
  // The scene is 16 to 9, so at a width of 480 it is 270 high. That leaves 25 above and below in a
  // window of 320.
  EXPECT_EQ(ink(), (Bounds{0, 25, 480, 295}));
}

TEST_F(Drawing, FineStripesDrawnSmallStayGreyWhereverTheyFall) {
  const auto stripes = [](int x, int) { return x % 4 < 2 ? opaqueWhite : clear; };
  Image image{stage, picture(png(160, 160, stripes), {20, 20}), {.y = 50}};
  // Stripes repeat every 4 of 160 pixels, which is 0.5 in a scene width of 20. These steps of
  // 0.125 try four places within one repeat. Without averaging, the colour would jump between
  // white and black.
  for (const double x : {50.0, 50.125, 50.25, 50.375}) {
    image.x = x;
    shoot();
    EXPECT_TRUE(shows(0x808080, 50, 50, 24)) << x;
  }
}

TEST_F(Drawing, CapitalsStandInTheMiddleOfTheirLine) {
  for (const char* name : {"SnowDream", "Any-Bold", "Any"}) {
    // These capitals have no parts below the line and nearly flat ends, so the bounds of the ink
    // show where the line was placed.
    const Text text{stage, fonts.face(name, 40), "HIH", {}, {.x = 240, .y = 160}};
    shoot();
    EXPECT_NEAR(ink().centre().x, 240, 1.5) << name;
    EXPECT_NEAR(ink().centre().y, 160, 1) << name;
    EXPECT_NEAR(ink().height(), 30, 4) << name;
  }
}

TEST_F(Drawing, FacesKernAndFallBack) {
  Typeface& regular = fonts.face("Any", 20);
  EXPECT_LT(regular.kerning(U'A', U'V'), -0.2);
  // A character that no face has is drawn as a question mark.
  EXPECT_EQ(regular.glyph(U'\U0001F34C').uv, regular.glyph(U'?').uv);

  Typeface& display = fonts.face("SnowDream", 20);
  constexpr char32_t onlyInDosis = U'Ĳ';
  // The same advance as in "Any-Bold" shows where the glyph was taken from, and the check after it
  // rules out the question mark.
  EXPECT_EQ(display.glyph(onlyInDosis).advance, fonts.face("Any-Bold", 20).glyph(onlyInDosis).advance);
  EXPECT_NE(display.glyph(onlyInDosis).uv, display.glyph(U'?').uv);
}

TEST_F(Drawing, WhatIsNoWholeImageIsAFailedLoad) {
  using namespace std::string_literals;
  const std::string whole = png(40, 40, quarters);
  const std::string hugeGif = "GIF89a\1\0\1\0\0\0\0,\0\0\0\0\xFF\xFF\xFF\xFF\0\2\0;"s;
  // Putting off the upload must not put off the refusal: a broken file has to fail in `decode`
  // here too.
  GlTextures deferred{Upload::WhenDrawn};
  // Among them are an empty file, a web page in place of a picture, and a good image cut off after
  // 20 bytes and at its half.
  for (const std::string& file : {""s, "<html>"s, whole.substr(0, 20), whole.substr(0, whole.size() / 2),
                                  std::string{whole}.replace(18, 2, "\xFF\xFF"), hugeGif, "\xFF\xD8\xFF\xE0\0\0"s}) {
    EXPECT_EQ(textures.decode(file), nullptr);
    EXPECT_EQ(deferred.decode(file), nullptr);
  }
}

TEST_F(Drawing, PhotosComeAsJpegOrGifAndTheirMemoryGoesWithThem) {
  using namespace std::string_literals;
  const test::Scratch scratch;
  const Surface photo{SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 24, SDL_PIXELFORMAT_RGB24)};
  SDL_FillRect(photo.get(), nullptr, SDL_MapRGB(photo->format, 255, 0, 0));
  ASSERT_EQ(IMG_SaveJPG(photo.get(), (scratch.path / "photo").c_str(), 95), 0);
  const std::string oneBluePixel = "GIF89a\1\0\1\0\x80\0\0\0\0\xFF\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s;
  {
    const Image jpeg{stage, picture(scratch.read("photo"), {20, 20}), {.x = 50, .y = 50}};
    const Image gif{stage, picture(oneBluePixel, {20, 20}), {.x = 100, .y = 50}};
    shoot();
    EXPECT_TRUE(shows(0xFF0000, 50, 50));
    EXPECT_TRUE(shows(0x0000FF, 100, 50));
    // Four bytes a pixel: 600 pixels of the photo and one of the GIF make 2404.
    EXPECT_EQ(textures.bytesInUse(), (30 * 20 + 1) * 4);
  }
  // The images and their frames ended with the block, and their textures must go with them.
  EXPECT_EQ(textures.bytesInUse(), 0);
}

struct DeferredDrawing : Studio {
  DeferredDrawing() : Studio(Upload::WhenDrawn) {}
};

TEST_F(DeferredDrawing, PicturesAndGlyphsArriveWithTheFrameThatNeedsThem) {
  Text text{stage, fonts.face("Any", 40), "I", {}, {.x = 240, .y = 160}};
  shoot();
  // A letter that was not needed in the first frame. The narrow "I" would not reach a width of 20,
  // so the new glyph must be there in the very next picture.
  text.setText("W");
  shoot();
  EXPECT_GT(ink().width(), 20);

  const Image image{stage, picture(png(40, 40, quarters), {20, 20}), {.x = 50, .y = 50}};
  shoot();
  EXPECT_TRUE(shows(0x00FF00, 55, 45));
}

}  // namespace
}  // namespace zumbalo::platform
