/*
 * Runs the built game and playtest programs through a shell in a scratch folder and judges them by
 * exit status, output and the files they leave. Playtest reads commands from standard input and
 * writes one JSON object to a line. answersTo() sends a whole script at once, returns the objects
 * that have an "ok" field and keeps the others in events.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/Scratch.h"

namespace zumbalo {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Without these variables the game finds no display even when the tests run on a desktop, so no
// window opens.
const std::string game =
    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '" ZUMBALO_BIN "/zumbalo' ";
// $PWD is left for the shell to expand, so saved data lands in the scratch folder of the test.
const std::string playtest = "env -u DISPLAY XDG_DATA_HOME=$PWD/data '" ZUMBALO_BIN "/playtest' --skip-server-check ";

struct Programs : testing::Test {
  /// The lines that end commands.
  std::vector<json> answersTo(std::string_view commands, const std::string& flags = "") {
    const auto outcome = scratch.run(playtest + flags, commands);
    // A refused command shows in its answer, not in the exit status, which stays 0.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::vector<json> answers;
    std::istringstream lines{outcome.out};
    for (std::string line; std::getline(lines, line);) {
      const json fields = json::parse(line);
      (fields.contains("ok") ? answers : events).push_back(fields);
    }
    return answers;
  }

  test::Scratch scratch;
  std::vector<json> events;
};

TEST_F(Programs, WhatKeepsThemFromStartingIsOneClearLine) {
  // The bare game command has nothing wrong with its flags, so it gets as far as the missing
  // display. The last case names a folder that exists but holds no resources.
  const std::map<std::string, std::string> cases{{game + "--nonsense", "--nonsense"},
                                                 {game + "--size 640", "WxH"},
                                                 {game + "--size 0x0", "--size"},
                                                 {game + "--env moon", "production"},
                                                 {game + "--resources absent", "resources"},
                                                 {game, "display"},
                                                 {playtest + "--seed many", "--seed"},
                                                 {playtest + "--resources .", "resources"}};
  for (const auto& [command, clue] : cases) {
    const auto outcome = scratch.run(command);
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_THAT(outcome.err, HasSubstr(clue));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST_F(Programs, HelpAndVersionNeedNoDisplay) {
  EXPECT_THAT(scratch.run(game + "--help").out, HasSubstr("--fullscreen"));
  const auto outcome = scratch.run(game + "--version");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.out, testing::MatchesRegex("[0-9.]+\n"));
}

TEST_F(Programs, PlaytestCountsFramesFromStartUpAndSavesWhereTheGameDoes) {
  // The blank line gets no answer and a carriage return does no harm. Each pointer command runs
  // one frame, 3 to 6; "until" gives up after its 5 frames, at 11; "suspend" runs none.
  const std::vector<json> answers = answersTo("step 3\r\n\ndown 1 2\nmove 3.5 4\nup 3 4 0\nuntil never 5\nsuspend\n");
  std::vector<std::pair<int, bool>> seen;
  seen.reserve(answers.size());
  for (const json& answer : answers) seen.emplace_back(answer["frame"], answer["ok"]);
  EXPECT_EQ(seen, (decltype(seen){{3, true}, {4, true}, {5, true}, {6, true}, {11, false}, {11, true}}));
  // This event came before the first step.
  EXPECT_EQ(events.at(0)["frame"], 0);
  EXPECT_TRUE(std::filesystem::exists(scratch.path / "data/zumbalo/user"));
}

TEST_F(Programs, PlaytestRefusesBadCommandsAndRunsNoFrameForThem) {
  // The bytes FF FE are not valid UTF-8, yet the answer must still parse as JSON. A refusal does
  // not stop the commands after it.
  const std::vector<json> answers = answersTo(
      "dance\nstep\nstep -1\nstep 1 2\nstep 99999999999\ndown 1\ndown nan 1\ntap \xFF\xFE\nshot absent/shot.png\n");
  EXPECT_EQ(answers.size(), 9);
  for (const json& answer : answers) {
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["frame"], 0);
    EXPECT_TRUE(answer["error"].is_string());
  }
}

TEST_F(Programs, PlaytestLooksAndShootsWithoutADisplay) {
  // The file name is the rest of the line, so it may contain a space.
  const std::vector<json> answers = answersTo("step 60\nlook\nshot a shot.png\n", "--size 960x640 --load-scene Game");
  const json thing = answers.at(1)["things"].at(0);
  for (const char* key : {"x", "y", "w", "h", "alpha"}) EXPECT_TRUE(thing.at(key).is_number()) << key;

  const std::string shot = scratch.read("a shot.png");
  // A PNG has 8 bytes of signature and 4 of length before "IHDR", then width and height with the
  // high byte first: 0x03C0 = 960, 0x0280 = 640. The explicit length keeps the zero bytes in the
  // string.
  EXPECT_EQ(shot.substr(12, 12), std::string("IHDR\0\0\x03\xC0\0\0\x02\x80", 12));
  EXPECT_GT(shot.size(), 20'000) << "a blank picture packs to less";
}

}  // namespace
}  // namespace zumbalo
