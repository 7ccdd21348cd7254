#pragma once

#include <deque>

#include "engine/scene/Text.h"
#include "menus/Popup.h"
#include "online/house/CustomBanner.h"
#include "ui/widgets/LoadCircle.h"

namespace zumbalo::menus {

/// The popup that advertises other games. Banners fill its three slots from the top, in the order in which they come.
class MoreGameMenu : public Popup {
public:
  MoreGameMenu(DashboardGroup& menus, online::CustomBanner& source);

  void hide() override;

private:
  enum class Look { Loading, Empty, Filled };

  /// What stands where a banner may come.
  struct Slot {
    Slot(shell::Context& context, engine::Group& parent, double y);
    void setLook(Look look);

    engine::Group group;
    engine::Rect outline;
    ui::LoadCircle spinner;
    engine::Text txt;
  };

  void downloadBanners();
  void showBannerLoadOrder(const shell::ImageEntry& entry);
  void clearBanners();
  void showSlots();

  online::CustomBanner& banners;
  std::deque<Slot> placeholders;
  std::size_t placed = 0;
  std::size_t awaited = 0;
  engine::Listeners downloads;  ///< Of this opening alone.
};

}  // namespace zumbalo::menus
