/*
 * Checks how a board with three slots fills with banners that are listed in the configuration and
 * downloaded one by one. The fake machine holds each picture back until the test names it as
 * served, so a test decides the order in which they arrive.
 */
#include <set>

#include <gmock/gmock.h>

#include "menus/Visit.h"

namespace zumbalo::test {
namespace {

constexpr std::string_view opener = "menus/icon-plus";
constexpr std::string_view emptySlot = "more coming soon!!";
constexpr std::string_view spinner = "Classes/Utils/Images/load-circle.png";

/// A machine that lists these banners. A download waits until its name is in `served`; "bad.gif" then fails.
struct BannerMachine : MenuMachine {
  explicit BannerMachine(const std::vector<std::string>& names) : MenuMachine(noRecord, listOf(names)) {
    http.respond = [this](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
      // The name is what follows the last slash of the address. Requests for anything but a .gif
      // are answered at once.
      const std::string name = request.url.substr(request.url.rfind('/') + 1);
      if (name.ends_with(".gif") && !served.contains(name)) return std::nullopt;
      // The length is given because the body contains zero bytes, at which a plain string would
      // end.
      return engine::HttpResponse{.status = name == "bad.gif" ? 404 : 200, .body = {"GIF89a\xFE\0\x32\0", 10}};
    };
  }

  // Static, because it runs to build the base's arguments, before this object's own members exist.
  static nlohmann::json listOf(const std::vector<std::string>& names) {
    auto entries = nlohmann::json::array();
    for (const std::string& name : names) {
      entries.push_back({{"isActive", name != "off.gif"},
                         {"imgURL", "http://x/" + name},
                         {"fullUrl", true},
                         {"staticRes", true},
                         {"clickURL", "https://games.example.com/" + name}});
    }
    return {{"moregames", entries}};
  }

  std::set<std::string> served;
};

TEST(MoreGamesTest, EverySlotEndsWithABannerOrItsText) {
  // Each case pairs a list with the number of slots left to the text. A banner that fails, is
  // repeated or is inactive fills no slot, so bad.gif and a.gif leave 3 - 1 = 2. In the last case
  // four are active, and d.gif finds no room.
  const std::vector<std::pair<std::vector<std::string>, int>> cases{
      {{}, 3},
      {{"bad.gif", "a.gif"}, 2},
      {{"a.gif", "a.gif"}, 2},
      {{"a.gif", "off.gif", "b.gif"}, 1},
      {{"off.gif", "a.gif", "b.gif", "c.gif", "d.gif"}, 0}};
  for (const auto& [names, emptySlots] : cases) {
    SCOPED_TRACE(testing::PrintToString(names));
    BannerMachine machine{names};
    machine.served.insert(names.begin(), names.end());
    Visit game{machine};
    game.press(opener);
    EXPECT_EQ(game.count(emptySlot), emptySlots);
    EXPECT_FALSE(game.sees(spinner) || game.sees("d.gif"));
  }
}

TEST(MoreGamesTest, BannersFillFromTheTopAsTheyComeAndOneThatCameLateKeepsToItsOpening) {
  BannerMachine machine{{"a.gif", "b.gif"}};
  Visit game{machine};
  game.press(opener);
  EXPECT_TRUE(game.sees(spinner));
  // Two banners are still on their way, so only the third slot shows its text already.
  EXPECT_EQ(game.count(emptySlot), 1);
  game.press("menus/btn-quit");

  game.press(opener);
  // They arrive in the reverse of their listed order: b.gif comes first and takes the top slot,
  // a.gif goes 62 units below it, and the text another 62 below that.
  for (const char* name : {"b.gif", "a.gif"}) {
    machine.served.insert(name);
    game.step(2);
  }
  EXPECT_DOUBLE_EQ(game.placeOf("a.gif").y - game.placeOf("b.gif").y, 62);
  EXPECT_DOUBLE_EQ(game.placeOf(emptySlot).y - game.placeOf("a.gif").y, 62);
  EXPECT_FALSE(game.sees(spinner));

  game.press("a.gif");
  EXPECT_THAT(machine.browser.opened, testing::ElementsAre("https://games.example.com/a.gif"));
}

}  // namespace
}  // namespace zumbalo::test
