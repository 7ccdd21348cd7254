/*
 * Shows a player's stored photo if there is one, and otherwise leaves the placeholder up and
 * queues a download. `showPhoto` first resets to the placeholder, then tries `place`, and falls
 * back on `getPhoto`, whose callback tries `place` once more.
 */
#include "ui/Photo.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr engine::Size photoSize{50, 50};

}  // namespace

// The placeholder must already have a parent, since the real photo is added to that same group.
Photo::Photo(shell::Context& services, PhotoDownloads& downloads, engine::Node& placeholder, double photoScl)
    : context(services),
      photos(downloads),
      defaultPhoto(placeholder),
      realPhoto(*placeholder.parent(), nullptr, {.scl = photoScl, .isVisible = false}) {}

void Photo::showPhoto(std::string_view uid, std::string_view url) {
  clear();
  if (uid.empty() || url.empty()) return;

  // The uid alone names the file, so a changed url is not fetched while a stored picture still
  // loads.
  const std::string filename = fmt::format("{}.gif", uid);
  if (!place(filename)) getPhoto(std::string{url}, filename);
}

void Photo::clear() {
  download = {};
  defaultPhoto.isVisible = true;
  realPhoto.isVisible = false;
  realPhoto.setImage(nullptr);
}

void Photo::getPhoto(const std::string& url, const std::string& filename) {
  context.log("ListItemBox:getPhoto > url: {} {}", url, filename);
  context.log("ListItemBox:getPhoto > photo download begin: {}", url);
  download = photos.fetch(url, filename, [this, url, filename](bool isSaved) {
    // The placeholder is already showing, so a failure leaves nothing to undo.
    if (!isSaved) return;
    context.log("ListItemBox:getPhoto > photo downloaded: {}", url);
    place(filename);
  });
}

bool Photo::place(const std::string& filename) {
  engine::FrameRef picture = loadDownloaded(context, filename, photoSize, PhotoDownloads::limits);
  if (!picture) return false;
  context.log("onPhotoDownloaded: NEW PHOTO {}", filename);
  realPhoto.setImage(std::move(picture));
  realPhoto.isVisible = true;
  defaultPhoto.isVisible = false;
  return true;
}

}  // namespace zumbalo::ui
