/*
 * Passes an address whose scheme, in any case, is listed and which holds no character below a
 * space.
 */
#include "engine/ports/Browser.h"

#include <algorithm>
#include <array>

#include "engine/Ascii.h"

namespace zumbalo::engine {

bool Browser::mayOpen(std::string_view url) {
  constexpr std::array beginnings{
      "http://", "https://", "mailto:", "sms:", "market://", "itms://", "itms-apps://", "amzn://"};
  const std::string lower = lowerCase(url);
  // Unsigned, as bytes of UTF-8 text could otherwise count as negative.
  return std::ranges::any_of(beginnings, [&lower](const char* beginning) { return lower.starts_with(beginning); }) &&
         std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

}  // namespace zumbalo::engine
