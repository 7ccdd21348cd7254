#include <gtest/gtest.h>

#include "engine/scene/Shape.h"
#include "support/Rig.h"
#include "ui/Photo.h"

namespace zumbalo::ui {
namespace {

constexpr std::string_view url = "https://photos.example/1";
constexpr std::string_view gif = "GIF89a\x40\x01\x40\x01";

struct PhotoTest : testing::Test {
  void answerWith(int status, std::string_view body) {
    rig.fakes.http.respond = [=](const auto&) {
      return engine::HttpResponse{.status = status, .body = std::string{body}};
    };
  }

  test::Rig rig;
  engine::Rect face{rig.centre, {50, 50}};
  Photo photo{rig.context, face, 0.5};
};

TEST_F(PhotoTest, IsDownloadedOnceAndThenReplacesTheDefaultAtOnce) {
  answerWith(200, gif);
  photo.showPhoto("ann", url);
  EXPECT_TRUE(face.isVisible);
  rig.step();
  EXPECT_FALSE(face.isVisible);
  EXPECT_EQ(rig.find("ann.gif").value_or(engine::Thing{}).bounds.width(), 25);

  photo.showPhoto("bob", "");
  EXPECT_TRUE(face.isVisible);
  EXPECT_FALSE(rig.sees("ann.gif"));

  photo.showPhoto("ann", url);
  EXPECT_TRUE(rig.sees("ann.gif"));
  EXPECT_EQ(rig.fakes.http.requests.size(), 1);
}

TEST_F(PhotoTest, TheDefaultStaysAndNothingIsWrittenWhenItCannotBeHad) {
  struct Case {
    std::string_view uid;
    int status;
    std::string_view body;
  };
  const auto before = rig.fakes.files.documents;
  for (const Case& each : {Case{"ann", 404, gif}, {"ann", 200, "<html>"}, {"../ann", 200, gif}, {"/ann", 200, gif}}) {
    answerWith(each.status, each.body);
    photo.showPhoto(each.uid, url);
    rig.step(2);
    EXPECT_TRUE(face.isVisible) << each.uid;
    EXPECT_EQ(rig.fakes.files.documents, before) << each.uid;
  }
}

TEST_F(PhotoTest, ALateDownloadNeverShowsOnTheNextPlayer) {
  answerWith(200, gif);
  photo.showPhoto("ann", url);
  photo.showPhoto("", "");
  rig.step(2);
  EXPECT_TRUE(face.isVisible);
  EXPECT_FALSE(rig.sees("ann.gif"));
}

}  // namespace
}  // namespace zumbalo::ui
