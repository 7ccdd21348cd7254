/*
 * Checks the queue of photo downloads against a fake network whose answers the tests control. A
 * request without an entry in `answers` stays open, so a test can fill the slots, look at what was
 * asked, then add answers and step to let downloads end. Requests show what was started; `heard`
 * shows which callers were told, in what order and with what result.
 */
#include <gmock/gmock.h>

#include "support/Rig.h"
#include "ui/PhotoDownloads.h"

namespace zumbalo::ui {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

// The bytes include zeros, so the suffix is needed: it keeps the literal's full length, where a
// plain string would end at the first zero.
constexpr std::string_view gif = "GIF89a\x40\x00\x40\x00"sv;
constexpr std::size_t atOnce = PhotoDownloads::atOnce;

/// A network that holds every photo until the test lets its answer come.
struct PhotoDownloadsTest : testing::Test {
  PhotoDownloadsTest() {
    rig.fakes.http.respond = [this](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
      const auto answer = answers.find(request.url);
      // Returning nothing leaves the request pending rather than failed, and an answer added later
      // still reaches it.
      if (answer == answers.end()) return std::nullopt;
      return answer->second;
    };
  }

  static std::string urlOf(int person) { return fmt::format("https://photos.example/{}", person); }

  /// Asks for the photo of each person, and writes down who heard back and how.
  void fetch(std::initializer_list<int> people) {
    for (const int person : people) {
      // The handles are kept in the order of asking, so that a test can cancel one by its index.
      waits.push_back(downloads.fetch(urlOf(person), fmt::format("{}.gif", person),
                                      [this, person](bool isSaved) { heard.emplace_back(person, isSaved); }));
    }
  }

  std::vector<std::string> asked() const {
    std::vector<std::string> urls;
    for (const engine::HttpRequest& request : rig.fakes.http.requests) urls.push_back(request.url);
    return urls;
  }

  test::Rig rig;
  PhotoDownloads downloads{rig.context};
  std::map<std::string, engine::HttpResponse> answers;
  std::vector<engine::Subscription> waits;
  std::vector<std::pair<int, bool>> heard;
};

TEST_F(PhotoDownloadsTest, AFewAreUnderWayAtATimeAndTheRestStartAsEachEndsWhateverItsEnd) {
  fetch({1, 2, 3, 4, 5, 6, 7, 8});
  rig.step(3);
  EXPECT_THAT(asked(), ElementsAre(urlOf(1), urlOf(2), urlOf(3), urlOf(4)));
  EXPECT_EQ(downloads.inFlight(), atOnce);

  answers[urlOf(2)] = {.status = 200, .body = std::string{gif}};
  answers[urlOf(3)] = {.status = 404};
  answers[urlOf(4)] = {.isError = true, .error = "timed out"};
  // One step both ends 2, 3 and 4 and starts 5, 6 and 7 in their places. Photo 1 still has no
  // answer and keeps its slot, so four are under way again.
  rig.step();
  EXPECT_THAT(heard, ElementsAre(std::pair{2, true}, std::pair{3, false}, std::pair{4, false}));
  EXPECT_THAT(asked(), ElementsAre(urlOf(1), urlOf(2), urlOf(3), urlOf(4), urlOf(5), urlOf(6), urlOf(7)));
  EXPECT_EQ(downloads.inFlight(), atOnce);

  for (int person = 1; person <= 8; ++person) answers[urlOf(person)] = {.status = 200, .body = std::string{gif}};
  rig.step(3);
  EXPECT_EQ(heard.size(), 8);
  // Eight requests for eight photos: the 404 and the timeout were not tried again.
  EXPECT_EQ(asked().size(), 8);
  EXPECT_EQ(downloads.inFlight(), 0);
  EXPECT_TRUE(rig.fakes.files.documents.contains("8.gif"));
}

TEST_F(PhotoDownloadsTest, AWaitGivenUpNeverStartsAndAFileAskedForTwiceIsFetchedOnce) {
  fetch({1, 2, 3, 4, 5, 6});
  waits[4].cancel();  // 5 gives up its turn.
  fetch({1, 6, 7});   // 1 is under way and 6 waits: neither is asked for again.
  rig.step(2);

  for (int person = 1; person <= 7; ++person) answers[urlOf(person)] = {.status = 200, .body = std::string{gif}};
  rig.step(4);
  // Photo 5 is absent, and 1 and 6 appear once each although they were asked for twice.
  EXPECT_THAT(asked(), ElementsAre(urlOf(1), urlOf(2), urlOf(3), urlOf(4), urlOf(6), urlOf(7)));
  // Both callers for 1 and for 6 are told, one straight after the other, so the order goes by
  // photo and not by when each call was made.
  EXPECT_THAT(heard, ElementsAre(std::pair{1, true}, std::pair{1, true}, std::pair{2, true}, std::pair{3, true},
                                 std::pair{4, true}, std::pair{6, true}, std::pair{6, true}, std::pair{7, true}));
}

TEST_F(PhotoDownloadsTest, ACallerMayAskForMoreFromInsideItsCallback) {
  // The inner fetch adds to `waits` while the first callback is still running. That callback
  // records nothing itself, so only photo 2 turns up in `heard`.
  waits.push_back(downloads.fetch(urlOf(1), "1.gif", [this](bool) { fetch({2}); }));
  answers[urlOf(1)] = answers[urlOf(2)] = {.status = 200, .body = std::string{gif}};
  rig.step(4);
  EXPECT_THAT(heard, ElementsAre(std::pair{2, true}));
}

}  // namespace
}  // namespace zumbalo::ui
