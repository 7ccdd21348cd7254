/*
 * Runs a friend's photo through download, keeping and display against fakes of the network, the
 * files and the textures. A test sets the answer with answerWith, asks for a photo, then steps the
 * rig so that the answer can arrive. The outcome is read from two sides: the default face is
 * visible exactly when no photo is shown, and the fake documents tell what was kept. Some tests
 * plant files there by hand, as if an earlier download had left them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Shape.h"
#include "support/Rig.h"
#include "ui/Photo.h"

namespace zumbalo::ui {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view url = "https://photos.example/1";
// The suffix keeps the length at 10: a view made from the plain literal would end at the first
// zero byte. Sides are stored low byte first, so 64 00 is 100.
constexpr std::string_view gif = "GIF89a\x64\x00\x64\x00"sv;
constexpr std::size_t kib = 1024;

/// The header of a GIF file of that size in pixels, and enough bytes after it to make up the length.
std::string gifOf(int width, int height, std::size_t length = 10) {
  std::string file = "GIF89a";
  // Low byte first: 101 becomes 101, 0 and 4096 becomes 0, 16.
  for (const int side : {width, height}) file += {static_cast<char>(side % 256), static_cast<char>(side / 256)};
  file.resize(length);
  return file;
}

struct PhotoTest : testing::Test {
  void answerWith(int status, std::string_view body) {
    // The lambda copies the view, not the bytes, so the body has to outlive the request. Literals
    // and the entries of a case table do.
    rig.fakes.http.respond = [=](const auto&) {
      return engine::HttpResponse{.status = status, .body = std::string{body}};
    };
  }

  // Declared first because the members below are built from it; they are also destroyed before it.
  test::Rig rig;
  engine::Rect face{rig.centre, {50, 50}};
  PhotoDownloads downloads{rig.context};
  Photo photo{rig.context, downloads, face, 0.5};
};

TEST_F(PhotoTest, IsDownloadedOnceAndThenReplacesTheDefaultAtOnce) {
  answerWith(200, gif);
  photo.showPhoto("ann", url);
  EXPECT_TRUE(face.isVisible);
  rig.step();
  EXPECT_FALSE(face.isVisible);
  // 25 is 0.5 times the face's 50, while the picture itself is 100 wide.
  EXPECT_EQ(rig.find("ann.gif").value_or(engine::Thing{}).bounds.width(), 25);

  photo.showPhoto("bob", "");
  EXPECT_TRUE(face.isVisible);
  EXPECT_FALSE(rig.sees("ann.gif"));

  // No step follows, so the picture has to come from what was kept.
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
  // The first two fail by their answer, the last two by a uid that would lead out of the folder if
  // it became part of a file name.
  for (const Case& each : {Case{"ann", 404, gif}, {"ann", 200, "<html>"}, {"../ann", 200, gif}, {"/ann", 200, gif}}) {
    answerWith(each.status, each.body);
    photo.showPhoto(each.uid, url);
    rig.step(2);
    EXPECT_TRUE(face.isVisible) << each.uid;
    EXPECT_EQ(rig.fakes.files.documents, before) << each.uid;
  }
}

TEST_F(PhotoTest, APictureLargerThanASmallSquareOneIsRefusedAndTheDefaultStays) {
  struct Case {
    std::string_view what;
    std::string file;
    bool isShown;
  };
  // A refused file breaks one limit at a time: 49153 bytes at 100 by 100, or a side over 100 in a
  // file of only 10 bytes.
  const std::vector<Case> cases{{"100 by 100 in 48 KiB", gifOf(100, 100, 48 * kib), true},
                                {"a byte too many", gifOf(100, 100, 48 * kib + 1), false},
                                {"a pixel too wide", gifOf(101, 100), false},
                                {"a house image's size", gifOf(4096, 2048), false},
                                {"an 8 MiB picture", gifOf(100, 100, 8 << 20), false}};
  int person = 0;
  for (const Case& each : cases) {
    // A new uid for each case, so that no file from the case before can answer.
    const std::string uid = fmt::format("{}", ++person);
    answerWith(200, each.file);
    const int decodes = rig.fakes.textures.decodeCount;
    photo.showPhoto(uid, url);
    rig.step(2);
    EXPECT_NE(face.isVisible, each.isShown) << each.what;
    if (!each.isShown) {
      EXPECT_EQ(rig.fakes.textures.decodeCount, decodes) << each.what << " was decoded";
    }
    EXPECT_EQ(rig.fakes.files.documents.contains(uid + ".gif"), each.isShown) << each.what;

    // Nor is one that an earlier version kept.
    rig.fakes.files.documents[uid + ".gif"] = each.file;
    // With the download failing and no step taken, only the planted file can decide what is shown.
    answerWith(404, "");
    photo.showPhoto(uid, url);
    EXPECT_NE(face.isVisible, each.isShown) << each.what;
  }
}

TEST_F(PhotoTest, ADownloadedPictureIsReadFromItsOwnFileAloneWhileAResourceTakesTheScreensFile) {
  ASSERT_EQ(rig.engine.screen.imageSuffix(), "@2x");
  rig.fakes.files.documents["ann.gif"] = gifOf(100, 100);
  rig.fakes.files.documents["ann@2x.gif"] = gifOf(60, 60);  // The photo of a friend whose uid is "ann@2x".

  engine::FrameRef ann = loadDownloaded(rig.context, "ann.gif");
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->size.width, 100);
  EXPECT_EQ(ann->texture->size().width, 100);
  rig.fakes.files.documents.erase("ann.gif");
  ann.reset();
  EXPECT_EQ(loadDownloaded(rig.context, "ann.gif"), nullptr);

  rig.fakes.files.resources["Images/ann.gif"] = gifOf(100, 100);
  rig.fakes.files.resources["Images/ann@2x.gif"] = gifOf(200, 200);
  const engine::FrameRef resource = rig.engine.images.load("Images/ann.gif");
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->size.width, 100);
  // The texture has the 200 pixels of the @2x file, yet the frame keeps the size of 100.
  EXPECT_EQ(resource->texture->size().width, 200);
}

TEST_F(PhotoTest, ALateDownloadNeverShowsOnTheNextPlayer) {
  answerWith(200, gif);
  photo.showPhoto("ann", url);
  // Asked before any step, while the answer for the first uid is still due.
  photo.showPhoto("", "");
  rig.step(2);
  EXPECT_TRUE(face.isVisible);
  EXPECT_FALSE(rig.sees("ann.gif"));
}

}  // namespace
}  // namespace zumbalo::ui
