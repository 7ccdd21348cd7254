/*
 * Checks the fonts that ship: their descriptors, their pages at three scales, and the faces and
 * licences beside them. The expected metrics stand in one table that most of the tests walk,
 * reading each font's descriptor and holding it against the row or against the pixels of a page.
 * Glyph rectangles are given at base scale and multiplied for the larger pages.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "bake/Baked.h"

namespace zumbalo::bake {
namespace {

using nlohmann::json;

const fs::path folder = fs::path(ZUMBALO_RESOURCES) / "Fonts";

struct Font {
  std::string name;
  // The base page as the descriptor names it. One font's base page already has "@4x" in its name,
  // and its larger pages get their suffix after that.
  std::string page;
  int size, spacing, lineHeight, base, width, height, spaceAdvance, spaceYOffset;
  // In the order of the descriptor's entries, with the space first. The tests match the two by
  // index.
  std::string characters;
  /// Of "67", "74" and "76"; none for the font that has letters.
  std::vector<int> kerning;
};

std::string printable() {
  // From 32 to 126, which makes 95 characters.
  std::string characters('~' - ' ' + 1, ' ');
  std::iota(characters.begin(), characters.end(), ' ');
  return characters;
}

const Font fonts[] = {
    {"hud-rings", "hud-rings.png", 80, 2, 82, 64, 512, 256, 26, 64, " 0123456789", {-3, -10, -6}},
    {"snowdream-fruitcount", "snowdream-fruitcount.png", 27, 0, 33, 22, 256, 128, 9, 27, " 0123456789", {-1, -3, -2}},
    {"snowdream-hud-score", "snowdream-hud-score.png", 50, 0, 52, 40, 256, 256, 16, 41, " %+0123456789", {-2, -6, -4}},
    {"snowdream-itemcost", "snowdream-itemcost@4x.png", 40, 2, 41, 32, 256, 128, 13, 32, " 0123456789", {-2, -5, -3}},
    {"snowdream-score", "snowdream-score.png", 50, 0, 52, 40, 256, 256, 16, 41, " %+0123456789", {-2, -6, -4}},
    {"snowdream1", "snowdream1.png", 82, 2, 85, 66, 1024, 512, 26, 67, printable(), {}},
};

json descriptor(const std::string& name) { return readJson(folder / (name + ".json")); }

TEST(Fonts, DescriptorsHaveTheirMetricsAndKerning) {
  for (const Font& font : fonts) {
    SCOPED_TRACE(font.name);
    const json baked = descriptor(font.name);
    // For the font with letters only the number of pairs and their sign are checked, not each
    // amount.
    const std::size_t pairs = font.kerning.empty() ? 220 : 3;
    json info = R"({"face": "SnowDream", "bold": 0, "italic": 0, "charset": "", "unicode": 0, "stretchH": 100,
                    "smooth": 1, "aa": 1, "padding": [0, 0, 0, 0]})"_json;
    info.update({{"file", font.page},
                 {"size", font.size},
                 {"spacing", font.spacing},
                 {"charsCount", font.characters.size()},
                 {"kerningsCounts", pairs}});
    EXPECT_EQ(baked["info"], info);
    EXPECT_EQ(baked["common"], (json{{"lineHeight", font.lineHeight},
                                     {"base", font.base},
                                     {"scaleW", font.width},
                                     {"scaleH", font.height},
                                     {"pages", 1},
                                     {"packed", 0}}));
    // Starts from the baked entry and overwrites the fields that matter, so the rest, such as its
    // place on the page, is not checked. A field that is absent would be added here and make the
    // comparison fail.
    json space = baked["chars"][0];
    space.update(R"({"id": 32, "letter": "space", "width": 0, "height": 0, "page": 0, "chnl": 0})"_json);
    space.update({{"xadvance", font.spaceAdvance}, {"yoffset", font.spaceYOffset}});
    EXPECT_EQ(baked["chars"][0], space);

    // Stops the test on a wrong count, since the loop below reads the pairs by index.
    ASSERT_EQ(baked["kerning"].size(), pairs);
    for (const json& pair : baked["kerning"]) EXPECT_LT(pair["amount"], 0) << pair;
    for (std::size_t i = 0; i < font.kerning.size(); ++i) {
      // The pairs are read downwards: 6 and 7, 7 and 4, 7 and 6. The plus turns a character into
      // its code as an int, so '6' becomes 54.
      EXPECT_EQ(baked["kerning"][i], (json{{"first", +"677"[i]}, {"second", +"746"[i]}, {"amount", font.kerning[i]}}));
    }
  }
}

TEST(Fonts, EachGlyphLiesWholeAndAloneInItsRectangle) {
  for (const Font& font : fonts) {
    const json chars = descriptor(font.name)["chars"];
    const Bitmap page = readPng(folder / font.page);
    EXPECT_EQ(std::pair(page.width, page.height), std::pair(font.width, font.height));
    ASSERT_EQ(chars.size(), font.characters.size());
    // Entry 0 is the space, which has no picture.
    for (std::size_t i = 1; i < chars.size(); ++i) {
      SCOPED_TRACE(font.name + chars[i].dump());
      EXPECT_EQ(chars[i]["id"], +font.characters[i]);
      EXPECT_EQ(chars[i]["letter"], font.characters.substr(i, 1));
      const Rect rect = rectOf(chars[i]);
      // The drawn part must fill the rectangle except for exactly one clear pixel on every side.
      EXPECT_EQ(page.cropped(rect).ink(), (Rect{1, 1, rect.width - 2, rect.height - 2}));
      // Comparing with the earlier glyphs only is enough to meet each pair once.
      for (std::size_t j = 1; j < i; ++j) EXPECT_TRUE(keepApart(rect, rectOf(chars[j]), font.spacing));
      if (std::isdigit(font.characters[i])) {
        // The offset plus the height is the rectangle's bottom measured from the top of the line.
        // For a size of 80 it must reach 1 to 25 pixels below the baseline.
        const int belowBaseline = chars[i]["yoffset"].get<int>() + rect.height - font.base;
        EXPECT_THAT(belowBaseline, testing::AllOf(testing::Gt(0), testing::Lt(font.size / 3)));
      }
    }
  }
}

/// The page that the game takes on screens of larger images: "hud-rings@2x.png".
std::string variantOf(std::string page, const std::string& suffix) { return page.insert(page.rfind('.'), suffix); }

/// Whether `inner` lies wholly inside `outer`.
bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(Fonts, TheLargerPagesHoldEachGlyphDrawnAtTheirScaleInItsRectangle) {
  for (const Font& font : fonts) {
    const json chars = descriptor(font.name)["chars"];
    for (const auto& [suffix, scale] : {std::pair{"@2x", 2}, {"@4x", 4}}) {
      SCOPED_TRACE(font.name + suffix);
      const Bitmap page = readPng(folder / variantOf(font.page, suffix));
      EXPECT_EQ(std::pair(page.width, page.height), std::pair(font.width * scale, font.height * scale));
      bool isFinerThanTheBase = false;
      for (std::size_t i = 1; i < chars.size(); ++i) {
        const Rect rect = rectOf(chars[i]);
        // For a rectangle 20 wide at scale 2 this runs from 2 for 36 pixels. The ink found must
        // stay within 1 and 38 and cover at least 4 to 35.
        const Rect baseInk = Rect{1, 1, rect.width - 2, rect.height - 2} * scale;
        const Rect ink = page.cropped(rect * scale).ink();
        // Clear all round, and within a base pixel of where the base page has it.
        EXPECT_TRUE(inside(ink, {1, 1, rect.width * scale - 2, rect.height * scale - 2})) << chars[i];
        EXPECT_TRUE(
            inside({baseInk.x + scale, baseInk.y + scale, baseInk.width - 2 * scale, baseInk.height - 2 * scale}, ink))
            << chars[i];
        // A page made by enlarging the base pixels would match this area exactly for every glyph,
        // so a single glyph that differs settles it.
        isFinerThanTheBase |= ink != baseInk;
      }
      EXPECT_TRUE(isFinerThanTheBase) << "only enlarged";
    }
  }
}

TEST(Fonts, TheTwoScoreFontsDifferOnlyInTheirPage) {
  json score = descriptor("snowdream-score");
  // With the page's name made equal, the whole descriptors can be compared, metrics and kerning
  // included.
  score["info"]["file"] = "snowdream-hud-score.png";
  EXPECT_EQ(score, descriptor("snowdream-hud-score"));
}

TEST(Fonts, FacesComeWithTheirLicences) {
  for (const char* face : {"CherryBomb.ttf", "Dosis-Bold.ttf", "Dosis-ExtraBold.ttf"})
    EXPECT_TRUE(fs::exists(folder / face)) << face;
  for (const char* licence : {"CherryBomb-licence.txt", "Dosis-licence.txt"}) {
    // Looks for a word of the licence text, so an empty or wrong file does not pass for one.
    EXPECT_THAT(readFile(folder / licence), testing::HasSubstr("PERMISSION"));
  }
}

}  // namespace
}  // namespace zumbalo::bake
