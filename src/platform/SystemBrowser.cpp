#include "platform/SystemBrowser.h"

#include <algorithm>
#include <array>
#include <string>

#include <SDL.h>

namespace zumbalo::platform {

bool SystemBrowser::mayOpen(std::string_view url) {
  constexpr std::array schemes{"http://", "https://", "mailto:", "sms:", "market://", "itms-apps://"};
  return std::ranges::any_of(schemes, [url](const char* scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

void SystemBrowser::open(std::string_view url) {
  if (!mayOpen(url)) {
    log.write("BROWSER >> refused an address that is not for the web, a store, mail or SMS");
  } else if (SDL_OpenURL(std::string{url}.c_str()) != 0) {
    log.write(std::string{"BROWSER >> could not open an address: "} + SDL_GetError());
  }
}

}  // namespace zumbalo::platform
