/*
 * Lets two buttons take turns at one place. ShowItemsUpgradsMenu brings the back button in and
 * sends the bonus button away, and a press on the back button sends BackToSocial, which returns
 * the bonus button. Both leave on PlayButtonPressed.
 */
#include "menus/buttons/PageButtons.h"

#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;

constexpr auto bonusLag = 100ms;

}  // namespace

BackButton::BackButton(DashboardGroup& dashboard)
    : DashboardButton(dashboard, "menus/btn-back", {dashboard.byScreen(181, 230), -70}) {
  onPress([this] {
    scope.send(BackToSocial{});
    // The button shrinks from its own press, as no listener below answers BackToSocial.
    animOut();
    context.play(shell::Sfx::Click);
  });
  // The page's board hears each event after this button, and comes to the front then.
  const auto riseAboveBoard = [this] { rising = context.clock.after(1ms, [this] { group.toFront(); }); };
  listeners += scope.on<ShowItemsUpgradsMenu>([this] { animPopIn(); });
  listeners += scope.on<PlayButtonPressed>([this] { animOut(); });
  listeners += scope.onAny<ShowItemsUpgradsMenu, PlayButtonPressed>(riseAboveBoard);
}

BonusButton::BonusButton(DashboardGroup& dashboard)
    : DashboardButton(dashboard, "menus/btn-buy-coin", {dashboard.byScreen(186, 230), -70}) {
  onPress([this] {
    scope.send(BonusButtonPressed{});
    context.play(shell::Sfx::Click);
  });
  listeners += scope.on<TitleScreenTouch>([this](auto& event) { followBoard(event, bonusLag); });
  // The event's own time serves as the delay, so the button starts to pop in only when that time
  // has passed.
  listeners += scope.on<BackToSocial>([this](auto& event) { animPopIn({.delay = event.time}); });
  listeners += scope.onAny<ShowItemsUpgradsMenu, PlayButtonPressed>([this] { animOut(); });
}

}  // namespace zumbalo::menus
