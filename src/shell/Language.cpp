/*
 * Turns the device's language and country into one of the codes in the shipped "languages"
 * document. The region's choice is worked out first and serves as the fallback for the language's.
 * A code that the document does not list is passed over in both tables.
 */
#include "shell/Language.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/Ascii.h"
#include "shell/FileIO.h"
#include "shell/Logger.h"

namespace zumbalo::shell {
namespace {

struct Rule {
  std::string_view input;
  std::string_view code;
};

// Inputs are compared exactly, case included. A tag with no row, such as "zh-TW", falls to the
// region, where "tw" gives "zht" if that is offered.
constexpr auto byLanguage = std::to_array<Rule>({
    {"English", "en"},  {"en", "en"},      {"en-GB", "en"},    {"en-AU", "en"},   {"en-US", "en"},
    {"en-CA", "en"},    {"en-IN", "en"},   {"Korean", "kr"},   {"ko", "kr"},      {"Vietnamese", "vn"},
    {"vi", "vn"},       {"Italian", "it"}, {"it", "it"},       {"Russian", "ru"}, {"ru", "ru"},
    {"Chinese", "zht"}, {"zh", "zht"},     {"zh-Hant", "zht"}, {"zh-HK", "zht"},  {"zh-Hans", "zhs"},
});

// Keys are in lower case because the country is lowered before the lookup.
constexpr auto byRegion = std::to_array<Rule>({
    {"kr", "kr"},
    {"vn", "vn"},
    {"it", "it"},
    {"ru", "ru"},
    {"tw", "zht"},
    {"hk", "zht"},
    {"my", "zht"},
    {"cn", "zhs"},
    {"sg", "zhs"},
});

std::optional<std::string_view> match(std::span<const Rule> rules, std::string_view input,
                                      const nlohmann::json& offered) {
  for (const Rule& rule : rules) {
    // Both conditions must hold: "ko" finds nothing when "kr" is not offered, and the region
    // decides.
    if (rule.input == input && std::count(offered.begin(), offered.end(), nlohmann::json(rule.code)) > 0) {
      return rule.code;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string chooseLanguage(const FileIO& fileIO, const engine::Device& device, const Logger& log) {
  // Without a readable list nothing matches, and the result is "en", which needs no entry in the
  // list.
  const nlohmann::json offered = fileIO.load("languages", true).value_or(nlohmann::json::array());
  const std::string region = engine::lowerCase(device.country);
  const std::string_view regional = match(byRegion, region, offered).value_or("en");
  const std::string_view code = match(byLanguage, device.language, offered).value_or(regional);
  log.force("LANGUAGE >> input:{}, output: {}, region: {}", device.language, code, region);
  return std::string{code};
}

}  // namespace zumbalo::shell
