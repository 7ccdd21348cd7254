/*
 * Checks the analytics file twice: through the started services, for what is written and when, and
 * directly through platform::AnalyticsFile, for how the file is kept short over many launches.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "online/Services.h"

namespace zumbalo::test {
namespace {

TEST(Analytics, WritesALineAnEventOnceStartedAndIfSwitchedOn) {
  for (const bool isActive : {true, false}) {
    Machine machine(json{{"flurry", {{"isActive", isActive}}}});
    Services app(machine);
    app.context.logEvent("Too early");
    app.online.start();
    app.context.logEvent("Tutorial Complete");
    app.context.logEvent("Buy Item", {{"item", "magnet"}, {"userLevel", 3}});
    // "Too early" is missing because it was logged before the start. The space before each name is
    // added on the way through the context; the next test calls the file directly and finds its
    // name unchanged.
    EXPECT_EQ(machine.files.documents["analytics.jsonl"], !isActive ? "" : R"({"name":" Tutorial Complete","params":{}}
{"name":" Buy Item","params":{"item":"magnet","userLevel":3}}
)");
  }
}

TEST(Analytics, StaysWithinItsSizeOverLaunchesAndKeepsTheLatestWholeLines) {
  FakeFiles files;
  const std::string& stored = files.documents["analytics.jsonl"];
  for (int launch = 1; launch <= 40; ++launch) {
    platform::AnalyticsFile analytics(files);
    analytics.start("key");
    analytics.logEvent(std::to_string(launch), {{"text", std::string(20'000, 'x')}});
    ASSERT_LE(stored.size(), platform::AnalyticsFile::maxBytes);
  }
  std::istringstream lines(stored);
  json last;
  // A line cut in half by the trimming would make json::parse throw and fail the test.
  for (std::string line; std::getline(lines, line);) last = json::parse(line);
  EXPECT_EQ(last["name"], "40");
}

}  // namespace
}  // namespace zumbalo::test
