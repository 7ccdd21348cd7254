/*
 * Opens the settings popup on SettingsBtn; the sound switches inside work by themselves.
 */
#include "menus/options/SettingsMenu.h"

#include "menus/Events.h"

namespace zumbalo::menus {

SettingsMenu::SettingsMenu(DashboardGroup& menus) : Popup(menus, "menus/txt-settings", {15, -85}, yLow) {
  listeners += dashboard.scope.on<SettingsBtn>([this] { animPopIn(); });
}

}  // namespace zumbalo::menus
