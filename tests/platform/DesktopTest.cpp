/*
 * Checks how the desktop platform turns a share into an address for the browser, and how it takes
 * language and country from the locale. A fake browser records what would be opened.
 */
#include <gmock/gmock.h>

#include "platform/DeviceFacts.h"
#include "platform/LinkSharing.h"
#include "support/Fakes.h"

namespace zumbalo::platform {
namespace {

using engine::ShareKind;

TEST(Sharing, NoTextCanAddAFieldToTheAddress) {
  test::FakeBrowser browser;
  LinkSharing sharing{browser};
  // Signs with a meaning in an address are escaped: `&` becomes `%26`, `=` becomes `%3D`, and é
  // becomes its two UTF-8 bytes `%C3%A9`. The comma between two recipients stays, as does the
  // leading `+` of a number.
  const engine::ShareOptions options{.message = "1 &x=é\n", .subject = "Hi?", .to = {"a@b.c", "+1?cc=d"}};
  for (const ShareKind kind : {ShareKind::Mail, ShareKind::Sms, ShareKind::Twitter}) sharing.show(kind, options);

  EXPECT_THAT(browser.opened, testing::ElementsAre("mailto:a@b.c,+1%3Fcc%3Dd?subject=Hi%3F&body=1%20%26x%3D%C3%A9%0A",
                                                   "sms:a@b.c,+1%3Fcc%3Dd?body=1%20%26x%3D%C3%A9%0A",
                                                   "https://twitter.com/intent/tweet?text=1%20%26x%3D%C3%A9%0A"));
  EXPECT_THAT(browser.opened, testing::Each(testing::Truly(engine::Browser::mayOpen)));
}

TEST(Sharing, IsCompleteOnceTheAddressIsOpened) {
  test::FakeBrowser browser;
  std::size_t openedByThen = 0;
  LinkSharing{browser}.show(ShareKind::Twitter, {.onComplete = [&] { openedByThen = browser.opened.size(); }});
  EXPECT_EQ(openedByThen, 1);
}

TEST(Device, LanguageAndCountryComeFromTheLocale) {
  // The expected text is language, space, country, so "fr " has no country. A locale that names no
  // usable language falls back to "en".
  const std::map<std::string, std::string> locales{
      {"de_AT.UTF-8@euro", "de AT"}, {"fr", "fr "}, {"C.UTF-8", "en "}, {"POSIX", "en "}, {"../x_/y", "en "}};
  for (const auto& [locale, expected] : locales) {
    setenv("LC_ALL", locale.c_str(), 1);
    const engine::Device device = deviceFacts();
    EXPECT_EQ(device.language + " " + device.country, expected);
  }
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace zumbalo::platform
