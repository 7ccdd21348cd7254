/*
 * Checks the atlases and single images that ship against lists of the names and sizes the game may
 * ask for. The lists are written in a shell-like shorthand that is expanded into a map; the tests
 * then walk each atlas, its pages and their frame tables, and crop the page images by the
 * rectangles found there. Rectangles and sizes are in base pixels, and are multiplied by 2 or 4
 * for the larger images.
 */
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/Baked.h"

namespace zumbalo::bake {
namespace {

using nlohmann::json;
using Size = std::pair<int, int>;

const fs::path resources = ZUMBALO_RESOURCES;

/// An atlas, and every frame that the game may ask of it, in the notation of `listed`.
struct Atlas {
  // Relative to the resources, without a page number or an extension.
  std::string path;
  // Whether the pages are called "game1", "game2" and so on, or the atlas is a single page with
  // the bare name.
  bool numbered;
  // The size that each page must have at base scale, however little it holds.
  Size page;
  std::string frames;
};

// Later tests pick atlases by their index here: 0, 1, 3 and 9. A new entry belongs at the end, or
// those indices must move with it.
const Atlas atlases[] = {
    {"Sprites/game", true, {512, 512}, R"(
      fruit/{,arrow-}{apple,banana,bomb,cantelope,clock,coconut,pineapple,star}
      fruit/arrow-{goldenfruit,heart-swings,magnet,orange,special,watermelon}
      fruit/orange=46x46 fruit/{watermelon,goldenfruit}=72x72 fruit/item-{heart,heart-swings,magnet,special}
      hud/{btn-pause,icon-clock,icon-ring,txt-miss-x} hud/icon-{life,special}=18x16 hud/go=194x72 hud/ready=372x60
      hud/timer-bkgr=188x18 hud/timer-fill=194x16 hud/timer-shine=26x6
      hud/txt-fruitfrenzy=300x114 hud/txt-goldenfruit=462x46 text/bonus-fruit=508x44 text/tap-to-shake=508x50
      landscape/crate-back=152x70 landscape/crate-front=164x82 landscape/layer0-branch=210x78
      menus/bar-bonus-bkgr=36x208 menus/bar-bonus-fill=34x204 menus/bar-bonus-shine=28x200
      menus/bar-exp-bkgr=88x18 menus/bar-exp-fill=84x16 menus/bar-exp-shine=26x6 menus/bar-{hard,soft}-currency
      menus/bkgr-{bar-bl,bar-br,item-cost,item-desc,menu-ovly-space,menu-space1,settings-ape,shelf1,shop-coin-space}
      menus/bkgr-menu=368x232 menus/bkgr-menu-wide=452x224 menus/bkgr-menu-ovly=328x258 menus/bkgr-menu-ovly2=284x248
      menus/bkgr-menu-item=308x72 menus/bkgr-menu-item-wide=408x72
      menus/bkgr-menu-upg=322x94 menus/bkgr-menu-upg-wide=414x96
      menus/btn-{back,bkgr-switch,diamond,get,menu,play,play-etc,quit,retry,slider-circle,twitter,videoad}
      menus/btn-buy-{coin,item,upg} menus/btn-{,connect-,disconnect-}facebook menus/btn-item-{cancel,info,x}
      menus/btn-mode-{challenge,puzzle,timed} menus/btn-switch-{off,on}
      menus/icon-{apple,banana,cantelope,coconut,orange,pineapple,watermelon}{,-hidden,-white}
      menus/icon-buy-coin{1..3} menus/icon-{diamond,ring}{,-big} menus/icon-loadingmoregame{,fail}
      menus/icon-{exp-star,gamecenter,music,plus,rateme,settings,sfx,shine,unlock-question}
      menus/icon-lvlup-star=176x176 menus/icon-item-{1,3}{lives,specials} menus/icon-item-{,5sec-}{golden,rainbow}
      menus/icon-item-{15sec,coin,leaf,shoe} menus/icon-upg-{goldenfruit,life,mult}{,-menuovly}
      menus/icon-upg-{arrow,arrow2,burst,clock,frenzy,level,lucky,magnet,special-menuovly}
      menus/thumb-bkgr-{item,upg}{,-blue,-green,-purple,-red} menus/thumb-bkgr-item-{active,glow,gold}
      menus/thumb-bkgr-upg-{shine-br,shine-ul,yellow} menus/thumb-{screen-item,upg-locked}
      menus/txt-{best,buycoin,dailybonus,freerings,gameover,lvlup,moregame,pause,score,settings})"},
    {"Sprites/anim", false, {512, 512}, R"(
      ring/ring{01..29}=32x32 specialeffect/halo{1,2}=114x114 specialeffect/halo3=84x84
      tiko/body-default{0001..0015}=42x52 tiko/body-run{0001..0020}=62x54 tiko/body-bash=48x58 tiko/body-jump=68x60
      tiko/body-sit=34x34 tiko/bush=100x88 tiko/face-{01,02}=68x48 tiko/hand-open=34x24 tiko/leaf=26x36
      tiko/eye-01=8x6 tiko/eye-02=14x4 tiko/eye-03=14x14 tiko/eye-04=16x12
      tiko/mouth-01=18x8 tiko/mouth-02=20x12 tiko/mouth-03=10x10 tiko/mouth-04=18x6)"},
    {"Sprites/explosion", false, {128, 128}, "effects/explosion{0003..0026}=107x102"},
    {"Sprites/social-common", true, {256, 128}, R"(
      social/connect-facebook=220x64 social/icon-checkbox-invite=20x20 social/pic-frame=44x44
      social/icon-all-off=25x22 social/icon-all=29x26 social/icon-clock-off=28x27 social/icon-clock=32x31
      social/icon-puzzle-off=31x26 social/icon-puzzle=35x30 social/icon-star-off=27x26 social/icon-star=31x30)"},
    {"Sprites/social-wide", true, {512, 512}, R"(
      social/bkgr-right=135x223 social/bkgr-screen=326x216 social/bkgr=332x222 social/btn-email=41x42
      social/btn-feedback=40x39 social/btn-{twitter,videoad}=90x60
      social/btn-tab1=75x40 social/btn-tab2=75x43 social/btn-tab3=74x46 social/btn-tab4=75x47)"},
    {"Sprites/social", true, {512, 512}, R"(
      social/bkgr-screen=349x212 social/bkgr=353x216
      social/btn-tab1=79x39 social/btn-tab2=80x42 social/btn-tab3=80x44 social/btn-tab4=81x43)"},
    {"Classes/Utils/Sprites/vmlogo", false, {128, 128}, "logo=69x87 {V,e,l,m,o,r,a}"},
    {"Classes/Utils/Sprites/mixer", true, {128, 256}, R"(
      mixer-{default,purple-glow}/{bkgr-bar=4x40,btn-music=40x40,icon-music=20x20}
      mixer-default/{bkgr-head=10x32,bkgr-seg=12x32,btn-buy=42x32,btn-next=18x20,btn-pause=16x20,btn-play=20x26}
      mixer-purple-glow/{bkgr-head=16x32,bkgr-seg=16x32,btn-buy=58x48,btn-next=34x36,btn-pause=30x34,btn-play=36x38})"},
    {"Sprites/Custom-KWZ-Banner/kwz", false, {128, 128}, "kwz-banner-bird{1..3} kwz-banner-wall"},
    {"Sprites/sponsor", false, {256, 64}, "menu/{btn-door,icon-close}"},
};

// The same notation as the frames. A name without a size is checked only for being drawn and for
// matching across its scales.
const std::string images = R"(
    Classes/Utils/Images/{logo-bkgr=512x512,logo-trundell=512x512,mask-circle=280x280,load-circle=20x20}
    Images/{background=792x460,bkgr-static=512x304,title-vantorelle=256x35,title-zumbalo=256x82}
    Images/tutorial-{bounce-guide=512x159,hand=43x64} Images/tutorial-txt-{left=64x25,right=64x23}
    Images/tutorial-txt-{bouncefruit=256x60,swipeup=381x87,touchtomove=256x28}
    Images/mask-{bkgr-menu-item,bkgr-menu-upg,social-bkgr}{,-wide} Images/mask-social-pic
    Images/ad-{zindles=236x55,kesto=84x88,xotext=152x45,freetxt=93x28} Images/ad-zind-{pink,blue,yellow,green}=29x33
    Images/Custom-KWZ-Banner/kwz-banner-bkgr=320x128)";

/// The names in a list of words, each with its size where "=WxH" gives one. Braces expand as they do in a shell.
std::map<std::string, std::optional<Size>> listed(const std::string& list) {
  std::map<std::string, std::optional<Size>> names;
  std::istringstream in(list);
  // Serves as a stack of words still to expand. The order in which they come off does not matter,
  // since the result is a sorted map.
  std::vector<std::string> words(std::istream_iterator<std::string>(in), {});
  while (!words.empty()) {
    const std::string word = words.back();
    words.pop_back();
    // One pair of braces is expanded per turn, and the results go back on the stack with any later
    // pairs. So "icon-{diamond,ring}{,-big}" becomes two words first and four names in the end.
    const auto open = word.find('{');
    if (open == std::string::npos) {
      const auto equals = word.find('=');
      // Without an equals sign the position is `npos`, and the whole word is the name. The size
      // then stays empty.
      auto& size = names[word.substr(0, equals)];
      if (equals != std::string::npos)
        size = Size{std::stoi(word.substr(equals + 1)), std::stoi(word.substr(word.rfind('x') + 1))};
      continue;
    }
    // Takes the first closing brace, so pairs may follow one another but not nest. A size may
    // stand inside a choice, as in "{bkgr-bar=4x40,btn-music=40x40}", because the text is merely
    // pasted together.
    const auto close = word.find('}');
    const auto choose = [&](const std::string& choice) {
      words.push_back(word.substr(0, open) + choice + word.substr(close + 1));
    };
    const std::string choices = word.substr(open + 1, close - open - 1);
    if (const auto dots = choices.find(".."); dots != std::string::npos) {
      // The width of the first number sets the zero padding: "0001..0015" has its dots at index 4
      // and gives 0001 to 0015, while "1..3" gives 1 to 3.
      for (int n = std::stoi(choices); n <= std::stoi(choices.substr(dots + 2)); ++n)
        choose(fmt::format("{:0{}}", n, dots));
    } else {
      // `getline` yields nothing after the last separator, so the added comma is what keeps an
      // empty last choice. An empty first choice, as in "{,-big}", comes through either way.
      std::istringstream each(choices + ',');
      for (std::string choice; std::getline(each, choice, ',');) choose(choice);
    }
  }
  return names;
}

/// Each page's path, without an extension.
std::vector<std::string> pagesOf(const Atlas& atlas) {
  const std::string path = resources / atlas.path;
  if (!atlas.numbered) return {path};
  std::vector<std::string> pages;
  // Stops at the first number with no table. If there is no page at all the list is empty and
  // loops over it check nothing; the test that holds the frame lists against the pages then
  // reports every name as missing.
  for (int n = 1; fs::exists(fmt::format("{}{}.json", path, n)); ++n) pages.push_back(path + std::to_string(n));
  return pages;
}

/// The three images of a path, each with its scale.
std::vector<std::pair<Bitmap, int>> variantsOf(const std::string& path) {
  return {{readPng(path + ".png"), 1}, {readPng(path + "@2x.png"), 2}, {readPng(path + "@4x.png"), 4}};
}

Size sizeOf(const json& frame) {
  // A frame without source fields was not cut, so its own rectangle is its full size.
  return {frame.value("sourceWidth", frame["width"]), frame.value("sourceHeight", frame["height"])};
}

TEST(Atlases, HoldEveryFrameOnceAndAtItsSize) {
  for (const Atlas& atlas : atlases) {
    // Begins as the full list, and each frame found is taken out of it. A name that is unknown, or
    // that a second page holds as well, finds nothing to take out, and whatever is left at the end
    // was never baked.
    auto missing = listed(atlas.frames);
    for (const std::string& page : pagesOf(atlas)) {
      const json table = readJson(page + ".json");
      for (const auto& [name, number] : table["frameIndex"].items()) {
        const auto expected = missing.extract(name);
        EXPECT_FALSE(expected.empty()) << name << " does not belong in " << page;
        // The handle is empty for an unknown name, and its value is empty for a name listed
        // without a size. Either way there is no size to compare.
        if (expected && expected.mapped()) {
          EXPECT_EQ(sizeOf(frameOf(table, name)), expected.mapped()) << name;
        }
      }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << atlas.path;
  }
}

TEST(Atlases, NumberTheirFramesInByteOrderAndKeepThemApartOnTheEvenGrid) {
  for (const Atlas& atlas : atlases) {
    for (const std::string& page : pagesOf(atlas)) {
      const json table = readJson(page + ".json");
      const json& frames = table["sheet"]["frames"];
      const auto [width, height] = atlas.page;
      EXPECT_EQ(Size(table["sheet"]["sheetContentWidth"], table["sheet"]["sheetContentHeight"]), atlas.page);
      ASSERT_EQ(frames.size(), table["frameIndex"].size());

      std::map<std::string, int> numbers;
      // The order is that of file names, and the extension changes it: '-' sorts before '.', so
      // "icon-ring-big.png" comes before "icon-ring.png", although "icon-ring" alone would come
      // before "icon-ring-big".
      for (const auto& [name, number] : table["frameIndex"].items()) numbers[name + ".png"] = number;
      int next = 1;
      for (const auto& [file, number] : numbers) {
        SCOPED_TRACE(file);
        // The numbers must run from 1 without a gap. A wrong one stops the test before it is used
        // as an index.
        ASSERT_EQ(number, next++);
        const Rect rect = rectOf(frames[number - 1]);
        // The lowest bit of the combined value is set as soon as one of the four numbers is odd.
        EXPECT_EQ((rect.x | rect.y | rect.width | rect.height) % 2, 0);
        EXPECT_TRUE(rect.x >= 2 && rect.y >= 2 && rect.x + rect.width <= width - 2 &&
                    rect.y + rect.height <= height - 2);
        // Equal rectangles are allowed because frames with the same picture share one; this also
        // covers a frame meeting itself. Any other two must be at least 2 pixels apart.
        for (const json& other : frames) EXPECT_TRUE(rect == rectOf(other) || keepApart(rect, rectOf(other), 2));
      }
    }
  }
}

TEST(Atlases, HaveSourceFieldsOnlyWhereTheyShould) {
  // An entry is either a whole atlas or, after a space, one frame of an atlas whose other frames
  // do have the fields.
  const std::set<std::string> without{"Sprites/game",
                                      "Sprites/anim",
                                      "Classes/Utils/Sprites/mixer",
                                      "Sprites/sponsor",
                                      "Sprites/Custom-KWZ-Banner/kwz",
                                      "Sprites/social-common social/pic-frame",
                                      "Sprites/social social/btn-tab2"};
  for (const Atlas& atlas : atlases) {
    for (const std::string& page : pagesOf(atlas)) {
      const json table = readJson(page + ".json");
      for (const auto& [name, number] : table["frameIndex"].items()) {
        const bool plain = without.contains(atlas.path) || without.contains(atlas.path + ' ' + name);
        // Four fields are the rectangle's place and size. The other four are the place and size of
        // the source.
        EXPECT_EQ(frameOf(table, name).size(), plain ? 4 : 8) << name;
      }
    }
  }
}

TEST(Atlases, ShowEveryFrameAtEveryScale) {
  for (const Atlas& atlas : atlases) {
    for (const std::string& page : pagesOf(atlas)) {
      const json table = readJson(page + ".json");
      for (const auto& [image, scale] : variantsOf(page)) {
        EXPECT_EQ(Size(image.width, image.height), Size(atlas.page.first * scale, atlas.page.second * scale)) << page;
        for (const auto& [name, number] : table["frameIndex"].items()) {
          // An empty rectangle means that nothing is drawn there, as when a larger page was packed
          // differently from the table.
          EXPECT_NE(image.cropped(rectOf(frameOf(table, name)) * scale).ink(), Rect{}) << name;
        }
      }
    }
  }
}

TEST(Atlases, CutPicturesToTheirRectangles) {
  struct Cut {
    std::string page;
    std::string name;
    Size rectangle;
    Size offset;
  };
  // The rectangle can be larger than the picture's listed size: the logo is 69x87 and takes 70x88.
  // The blasts are the other way round, a canvas of 107x102 cut down to 22x20 for the first of
  // them.
  const Cut cuts[] = {
      {"Sprites/explosion", "effects/explosion0003", {22, 20}, {44, 42}},
      {"Sprites/explosion", "effects/explosion0009", {38, 32}, {36, 34}},
      {"Sprites/explosion", "effects/explosion0012", {38, 32}, {36, 35}},
      {"Sprites/explosion", "effects/explosion0026", {20, 20}, {44, 44}},
      {"Classes/Utils/Sprites/vmlogo", "logo", {70, 88}, {0, 0}},
      {"Sprites/social-common1", "social/icon-all-off", {26, 24}, {0, 0}},
      {"Sprites/social-common1", "social/icon-clock-off", {28, 28}, {0, 0}},
      {"Sprites/social-wide1", "social/bkgr", {334, 222}, {0, 0}},
      {"Sprites/social-wide1", "social/btn-tab3", {76, 46}, {0, 0}},
      {"Sprites/social-wide1", "social/btn-twitter", {92, 60}, {0, 0}},
      {"Sprites/social-wide1", "social/btn-videoad", {92, 60}, {0, 0}},
      {"Sprites/social1", "social/btn-tab4", {82, 44}, {0, 0}},
  };
  for (const Cut& cut : cuts) {
    const json frame = frameOf(readJson(resources / (cut.page + ".json")), cut.name);
    EXPECT_EQ(Size(frame["width"], frame["height"]), cut.rectangle) << cut.name;
    EXPECT_EQ(Size(frame["sourceX"], frame["sourceY"]), cut.offset) << cut.name;
  }
}

TEST(Atlases, TheBlastHoldsEachOfItsElevenPicturesForItsFramesWithinOneCanvas) {
  const json frames = readJson(resources / "Sprites/explosion.json")["sheet"]["frames"];
  std::vector<int> holds;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A frame that differs from the one before starts a new hold, and an equal one lengthens the
    // current hold. Entries are compared whole, so a picture must keep its rectangle and its
    // offset for as long as it is held.
    if (i == 0 || frames[i] != frames[i - 1]) holds.push_back(0);
    ++holds.back();
    EXPECT_THAT(frames[i]["sourceX"].get<int>(), testing::AllOf(testing::Ge(36), testing::Le(44)));
    EXPECT_THAT(frames[i]["sourceY"].get<int>(), testing::AllOf(testing::Ge(34), testing::Le(44)));
  }
  // Eleven pictures whose holds add up to 24, the number of frames from 0003 to 0026.
  EXPECT_THAT(holds, testing::ElementsAre(1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3));
}

/// A frame's picture at twice its size, from the page of its atlas that holds it.
Bitmap pictureOf(const Atlas& atlas, const std::string& name) {
  for (const std::string& page : pagesOf(atlas)) {
    const json table = readJson(page + ".json");
    // The table is in base pixels, so the rectangle is doubled to match the larger page.
    if (table["frameIndex"].contains(name)) return readPng(page + "@2x.png").cropped(rectOf(frameOf(table, name)) * 2);
  }
  // Marks the test as failed but lets it go on with an empty picture.
  ADD_FAILURE() << "no page holds " << name;
  return {};
}

/// How much of what is drawn in an area is lighter than `level` (0 to 1), each pixel counted by its cover.
double shareLighterThan(const Bitmap& picture, const Rect& area, double level) {
  double light = 0;
  double cover = 0;
  for (const std::uint32_t pixel : picture.cropped(area).pixels) {
    // Clear pixels count for nothing and soft edges for a part. One opaque white pixel beside a
    // black one at half cover gives 1 / 1.5, or about 0.67.
    const double alpha = (pixel >> 24) / 255.0;
    // The weights add up to 1, so the result runs from 0 to 255 like the channels. The colours
    // have straight alpha and need no division by it first.
    const double luma = 0.2126 * (pixel >> 16 & 0xff) + 0.7152 * (pixel >> 8 & 0xff) + 0.0722 * (pixel & 0xff);
    if (luma > level * 255) light += alpha;
    cover += alpha;
  }
  // An area with nothing drawn counts as not light, which also avoids dividing by zero.
  return cover > 0 ? light / cover : 0;
}

TEST(Atlases, AreDarkUnderTheLightTextsOfABoardAndLightWhereTheGameTints) {
  for (const char* board : {"menus/bkgr-menu", "menus/bkgr-menu-wide"}) {
    // The game-over screen writes its score and its best in gold and white, 50 and 80 below the board's centre.
    const Bitmap picture = pictureOf(atlases[0], board);
    // The picture is at twice its size, so the area starts 38 base pixels below the centre and
    // ends at 92, around the text lines at 50 and 80. At most a twentieth of it may be lighter
    // than middle grey.
    EXPECT_LT(shareLighterThan(picture, {picture.width / 2 - 180, picture.height / 2 + 76, 360, 108}, 0.5), 0.05)
        << board;
  }
  // A tint multiplies: only a picture that is mostly light takes its colour.
  const std::pair<const Atlas&, const char*> tinted[] = {
      {atlases[0], "fruit/star"},       {atlases[0], "menus/icon-upg-arrow"}, {atlases[1], "specialeffect/halo1"},
      {atlases[3], "social/pic-frame"}, {atlases[9], "menu/btn-door"},
  };
  for (const auto& [atlas, name] : tinted) {
    const Bitmap picture = pictureOf(atlas, name);
    EXPECT_GT(shareLighterThan(picture, {0, 0, picture.width, picture.height}, 0.7), 0.5) << name;
  }
}

TEST(Images, ExistAtEveryScale) {
  for (const auto& [name, size] : listed(images)) {
    const auto variants = variantsOf(resources / name);
    // Without a listed size the base image sets the measure, and only the two larger ones are
    // really tested against it.
    const Size base = size.value_or(Size(variants[0].first.width, variants[0].first.height));
    for (const auto& [image, scale] : variants) {
      EXPECT_EQ(Size(image.width, image.height), Size(base.first * scale, base.second * scale)) << name;
      EXPECT_NE(image.ink(), Rect{}) << name;
    }
  }
}

TEST(Images, TheOpenIrisClearsTheCornersOfTheWidestScreen) {
  constexpr double irisScale = 3;  // It is shown at twice its size, and opened to 1.5.
  const Bitmap mask = readPng(resources / "Classes/Utils/Images/mask-circle.png");
  // Finds where a corner of a 694x360 screen falls on the mask. At scale 3 the screen covers about
  // 231x120 mask pixels around the centre, so on a mask of 280x280 the upper left corner is at 24,
  // 80. That pixel must be opaque white.
  EXPECT_EQ(mask.at(static_cast<int>((mask.width - 694 / irisScale) / 2),
                    static_cast<int>((mask.height - 360 / irisScale) / 2)),
            0xffffffff);
}

}  // namespace
}  // namespace zumbalo::bake
