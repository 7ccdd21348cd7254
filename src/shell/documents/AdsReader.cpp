/*
 * Reads the `ads` group of the configuration into `AdsConfig`, with one small function for each
 * kind of network. Each starts from the struct's defaults and lets `take` overwrite what the
 * document gives, so a fallback has to be in place before its `take`. `reward` and `imageEntries`
 * are also used for groups outside `ads`.
 */
#include <initializer_list>

#include "shell/documents/GroupReaders.h"

namespace zumbalo::shell::form {
namespace {

constexpr std::size_t mostImages = 32;

std::string lastSegment(std::string_view url) {
  while (url.ends_with('/')) url.remove_suffix(1);
  // "a/b.png" gives "b.png". Without a slash `rfind` returns `npos`, and adding 1 wraps to 0,
  // which keeps the whole text.
  return std::string{url.substr(url.rfind('/') + 1)};
}

ImageEntry imageEntry(const Field& field) {
  constexpr Number extent{1, 4096};
  ImageEntry entry{.isActive = field.asMap()["isActive"].isSet(),
                   .staticRes = field["staticRes"].isSet(),
                   .fullUrl = field["fullUrl"].isSet()};
  field["imgURL"].take(entry.imgURL, text);
  // Must stand between the two calls of `take`: it needs the URL, and a `filename` in the document
  // replaces it.
  entry.filename = lastSegment(entry.imgURL);
  field["filename"].take(entry.filename, text);
  field["width"].take(entry.width, extent);
  field["height"].take(entry.height, extent);
  field["clickURL"].take(entry.clickURL, text);
  field["xOffset"].take(entry.xOffset, coordinate);
  field["yOffset"].take(entry.yOffset, coordinate);
  return entry;
}

/// A network's group is under the first of its spellings that is set, whether or not that one switches it on.
Field firstSet(const Field& field, std::initializer_list<std::string_view> keys) {
  // The order of `keys` is the precedence: with both `iad` and `iAd` set, `iad` is read and the
  // other ignored.
  for (std::string_view key : keys) {
    if (field[key].isSet()) return field.group(key);
  }
  // With none set, the caller still gets a field to read, and its settings keep their defaults.
  return field[*keys.begin()];
}

AdNetwork network(const Field& field, std::string_view switchKey = "isActive") {
  AdNetwork settings{.isActive = field[switchKey].isSet()};
  field["id"].take(settings.id, label);
  return settings;
}

AdMobConfig adMob(const Field& field) {
  AdMobConfig settings{.isActive = field["isActive"].isSet()};
  field["bannerId"].take(settings.bannerId, label);
  field["fullscreenId"].take(settings.fullscreenId, label);
  return settings;
}

ChartboostConfig chartboost(const Field& field) {
  // The braces fill the `AdNetwork` base; the signature is read on top.
  ChartboostConfig settings{network(field)};
  field["appSignature"].take(settings.appSignature, text);
  return settings;
}

VungleConfig vungle(const Field& field) {
  VungleConfig settings{network(field)};
  field["reward"].take(settings.reward, reward);
  // The timeout is written inside the `reward` group but kept beside it, as `Reward` has no place
  // for it.
  field["reward"]["timeout"].take(settings.rewardTimeout, Whole{0, 2'000'000'000});
  // Copied once `reward` is complete, to serve as the fallback. A `timeoutReward` in the document
  // replaces the copy as a whole: if it gives only a value, its type is the default `Hard`, not
  // that of `reward`.
  settings.timeoutReward = settings.reward;
  field["timeoutReward"].take(settings.timeoutReward, reward);
  return settings;
}

}  // namespace

Reward reward(const Field& field) {
  Reward pay;
  // Stays empty when absent, so that no value can be told from a value of 0.
  field.asMap()["value"].take(pay.value, money);
  field["type"].take(pay.type, oneOf<CostType>);
  return pay;
}

std::vector<ImageEntry> imageEntries(const Field& field) { return listOf(imageEntry, 0, mostImages)(field); }

AdsConfig ads(const Field& field) {
  // `iads` is the one network switched by `banner` instead of `isActive`.
  AdsConfig settings{.iads = network(firstSet(field, {"iads", "iad", "iAds", "iAd"}), "banner"),
                     .admob = adMob(firstSet(field, {"admob", "AdMob", "adMob"})),
                     .chartboost = chartboost(field.group("chartboost")),
                     .inneractive = network(firstSet(field, {"inneractive", "Inneractive"})),
                     .vungle = vungle(field.group("vungle")),
                     .fullscreenAppOpen = field["fullscreenAppOpen"].isSet()};
  // The lower limit of 1 keeps a count of 0 out of "every Nth request".
  field["fullscreen"].take(settings.fullscreen, Whole{1, 1'000'000});
  field["timeout"].take(settings.timeout, Duration{10min});
  field["customInterstitial"].take(settings.customInterstitial, imageEntries);
  return settings;
}

}  // namespace zumbalo::shell::form
