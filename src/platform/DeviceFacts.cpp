/*
 * Takes the architecture from uname, and the language and country from the locale in the
 * environment. A part that doesn't have the expected form leaves its field as the Device had it.
 */
#include "platform/DeviceFacts.h"

#include <algorithm>
#include <cstdlib>

#include <sys/utsname.h>

namespace zumbalo::platform {
namespace {

/// Such as "en_GB", from "en_GB.UTF-8@euro".
std::string_view localeName() {
  // The first that is set and not empty wins, in the order of precedence that POSIX gives them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
      const std::string_view name = value;
      return name.substr(0, name.find_first_of(".@"));
    }
  }
  return {};
}

bool isCode(std::string_view text, char first, char last) {
  return (text.size() == 2 || text.size() == 3) &&
         std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

}  // namespace

engine::Device deviceFacts() {
  engine::Device device;
  if (utsname system{}; uname(&system) == 0) device.architecture = system.machine;

  const std::string_view locale = localeName();
  const std::string_view language = locale.substr(0, locale.find('_'));
  // The min keeps substr in range without an underscore: "en" starts at 2, not 3, and gives an
  // empty country. "C" fails both checks below.
  const std::string_view country = locale.substr(std::min(language.size() + 1, locale.size()));
  if (isCode(language, 'a', 'z')) device.language = language;
  if (isCode(country, 'A', 'Z')) device.country = country;
  return device;
}

}  // namespace zumbalo::platform
