#pragma once

#include <string>

#include "engine/scene/Image.h"
#include "ui/PhotoDownloads.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// A player's photo on a list's row. It is downloaded once and kept among the documents; until it is there, and if it
/// can't be had, the default photo shows.
class Photo {
public:
  /// The photo goes to the origin of the group that holds `placeholder`. It waits its turn among `downloads`.
  Photo(shell::Context& services, PhotoDownloads& downloads, engine::Node& placeholder, double photoScl = 1);

  /// Forgets the last player, whose download then never shows. Either text may be empty.
  void showPhoto(std::string_view uid, std::string_view url);
  /// Shows the default photo, lets go of the last player's picture and waits for no download.
  void clear();

private:
  void getPhoto(const std::string& url, const std::string& filename);
  bool place(const std::string& filename);

  shell::Context& context;
  PhotoDownloads& photos;
  engine::Node& defaultPhoto;
  engine::Image realPhoto;
  engine::Subscription download;
};

}  // namespace zumbalo::ui
