/*
 * Hands an address to the desktop through SDL once `mayOpen` accepts it; a refusal or a failure
 * leaves a log line and nothing for the caller.
 */
#include "platform/SystemBrowser.h"

#include <string>

#include <SDL.h>

namespace zumbalo::platform {

void SystemBrowser::open(std::string_view url) {
  if (!mayOpen(url)) {
    log.write("BROWSER >> refused an address that is not for the web, a store, mail or SMS");
  } else if (SDL_OpenURL(std::string{url}.c_str()) != 0) {
    log.write(std::string{"BROWSER >> could not open an address: "} + SDL_GetError());
  }
}

}  // namespace zumbalo::platform
