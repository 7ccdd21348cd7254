/*
 * Fills a popup's slots with banners as their downloads finish. Two counts describe the slots from
 * the top: the first `placed` ones hold a banner, the next `awaited` ones show a spinner, and the
 * rest show a text. Whoever changes a count must call showSlots afterwards. Opening and hiding
 * both start from cleared counts.
 */
#include "menus/moregames/MoreGameMenu.h"

#include <algorithm>

#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

constexpr engine::Size slotSize{254, 50};
constexpr engine::Size largestBanner{280, 60};
constexpr engine::Color cream = engine::Color::bytes(255, 246, 220);

}  // namespace

MoreGameMenu::Slot::Slot(shell::Context& context, engine::Group& parent, double y)
    : group(parent, {.y = y}),
      outline(group, slotSize,
              {.fill = cream.withAlpha(0), .stroke = cream.withAlpha(0.4), .strokeWidth = 2, .cornerRadius = 15}),
      spinner(context, group),
      txt(group, context.font(context.globals.fontChoice, 16), "more coming soon!!", {.color = cream}) {}

void MoreGameMenu::Slot::setLook(Look look) {
  group.isVisible = look != Look::Filled;
  txt.isVisible = look == Look::Empty;
  if (look != Look::Loading) {
    // A spinner that already turns is left alone, because setLook runs again for each slot
    // whenever a download ends.
    spinner.hide();
  } else if (!spinner.isActive) {
    spinner.show();
  }
}

MoreGameMenu::MoreGameMenu(DashboardGroup& menus, online::CustomBanner& source)
    : Popup(menus, "menus/txt-moregame", {0, -90}, yLow), banners(source) {
  // A deque doesn't move its elements as it grows, which matters here because a slot's parts are
  // built on the slot's own group.
  for (const double y : {-44, 18, 80}) placeholders.emplace_back(context, group, y);
  listeners += dashboard.scope.on<MoreGamesBtn>([this] {
    animPopIn();
    downloadBanners();
  });
}

void MoreGameMenu::hide() {
  clearBanners();
  showSlots();
  Popup::hide();
}

void MoreGameMenu::downloadBanners() {
  clearBanners();
  for (const shell::ImageEntry& entry : context.config().moregames) {
    if (!entry.isActive || awaited == placeholders.size()) continue;
    // Counted before the call, so that a callback which came at once would not take the unsigned
    // count below zero.
    ++awaited;
    downloads += banners.download(entry, [this, &entry](bool found, const std::string& /*filename*/) {
      // With three awaited, a first success leaves one banner and two spinners. A failure after
      // that leaves one banner, one spinner and one text.
      --awaited;
      if (found) showBannerLoadOrder(entry);
      showSlots();
    });
  }
  showSlots();
}

void MoreGameMenu::showBannerLoadOrder(const shell::ImageEntry& entry) {
  online::HouseImage* image = banners.getCached(entry.filename);
  if (image == nullptr || image->parent() == &group) return;  // A picture that is listed twice shows once.
  // The 1.0 keeps small pictures from being enlarged. One of 560 by 60 gets min(1, 0.5, 1) = 0.5.
  const double fit = std::min({1.0, largestBanner.width / image->width(), largestBanner.height / image->height()});
  group.insert(*image);
  image->showAt({.x = entry.xOffset, .y = placeholders[placed++].group.y + entry.yOffset, .scl = fit});
  // The banner was inserted after the close button and could cover it otherwise.
  closeBtn.toFront();
}

void MoreGameMenu::clearBanners() {
  // A callback from an earlier opening would lower the count of the new one, so the downloads go
  // together with the counts.
  downloads.clear();
  banners.clearCached();
  placed = awaited = 0;
}

void MoreGameMenu::showSlots() {
  for (std::size_t i = 0; i < placeholders.size(); ++i) {
    const Look withoutBanner = i < placed + awaited ? Look::Loading : Look::Empty;
    placeholders[i].setLook(i < placed ? Look::Filled : withoutBanner);
  }
}

}  // namespace zumbalo::menus
