/*
 * Feeds chooseLanguage a shipped list of codes and a device's language and country, then checks
 * the code chosen and the line logged.
 */
#include <gtest/gtest.h>

#include "shell/Install.h"
#include "shell/Language.h"

namespace zumbalo::shell {
namespace {

TEST(Language, GoesByLanguageThenRegionAmongTheOfferedCodes) {
  // Matching is case-sensitive: "KO" finds nothing and gives "en". For Chinese a script in the
  // language beats the country, so zh-Hans in TW is zhs, but zh-TW in CN follows the country. The
  // region decides for en-US in IT only when "en" is not offered, and "en" is the last resort even
  // if the list lacks it.
  const struct {
    std::optional<std::string> offered;
    std::string language, country, code;
  } cases[] = {
      {R"(["en", "kr"])", "ko", "", "kr"},
      {R"(["en", "kr"])", "KO", "", "en"},
      {R"(["en", "zht", "zhs"])", "zh-Hans", "TW", "zhs"},
      {R"(["en", "zht", "zhs"])", "zh-TW", "TW", "zht"},
      {R"(["en", "zht", "zhs"])", "zh-TW", "CN", "zhs"},
      {R"(["zht"])", "zh-Hans", "CN", "en"},
      {R"(["en", "it"])", "en-US", "IT", "en"},
      {R"(["it", "ru"])", "en-US", "IT", "it"},
      {R"(["en", "it"])", "de", "DE", "en"},
      {"[garbage", "it", "IT", "en"},
      {std::nullopt, "it", "IT", "en"},
  };
  for (const auto& [offered, language, country, code] : cases) {
    test::Install machine;
    machine.files.resources["Data/languages.json"] = offered;
    machine.files.documents["languages.json"] = R"(["it", "zhs"])";  // Never read.
    const FileIO fileIO{machine.files, machine.logger, true};
    EXPECT_EQ(chooseLanguage(fileIO, {.language = language, .country = country}, machine.logger), code)
        << language << " in " << country << " of " << offered.value_or("no list");
    EXPECT_EQ(machine.log.count(fmt::format("LANGUAGE >> input:{}, output: {}, region: ", language, code)), 1);
  }
}

}  // namespace
}  // namespace zumbalo::shell
