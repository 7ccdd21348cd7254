#pragma once

#include <string>

#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "ui/HorizontalListItem.h"
#include "ui/Photo.h"

namespace zumbalo::menus {

/// One person's row of the friends list: rank, photo, name and score.
class FriendListItem : public ui::HorizontalListItem {
public:
  FriendListItem(shell::Context& services, ui::PhotoDownloads& photos);

  /// Lets go of its photo too, so that a row in the pool holds no picture and waits for none.
  void hide() override;

  void setRank(int rank);
  /// A name that is too long for the row gets smaller, and then loses its end.
  void setName(std::string_view first, std::string_view last);
  void setScore(std::int64_t score);
  void setUser();
  void setFriend();
  void showPhoto(std::string_view uid, std::string_view url) { photo.showPhoto(uid, url); }

private:
  /// Tiko, who stands in for everyone without a photo.
  struct DefaultFace : engine::Group {
    DefaultFace(shell::Context& context, engine::Group& parent);

    engine::Image face;
    engine::Image leftEye;
    engine::Image rightEye;
    engine::Image mouth;
  };

  /// A rounded plate that stands out from the board: a shadow beneath it, a shine along its top.
  struct Plate : engine::Group {
    Plate(engine::Group& parent, engine::Size size, double centreX);
    void setColor(const engine::Color& color);

    engine::Rect shadow;
    engine::Rect face;
    engine::Rect shine;
  };

  std::string_view name() const override { return nameTxt.text(); }

  Plate rankBkgr;
  engine::Text rankTxt;
  Plate bkgr;
  engine::Image frame;
  engine::Group photoGroup;
  DefaultFace defaultPhoto{context, photoGroup};
  ui::Photo photo;
  engine::Text nameTxt;
  engine::Text scoreTxt;
};

}  // namespace zumbalo::menus
