#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/documents/AdsConfig.h"
#include "shell/documents/GameConfig.h"
#include "shell/documents/ServicesConfig.h"
#include "shell/documents/ShopConfig.h"
#include "shell/documents/StartNotice.h"
#include "shell/documents/UiConfig.h"

namespace zumbalo::shell {

/// The backend's label for a document, which goes back to it as it came: a number or a string.
struct ServerVersion {
  std::string text;
  bool isNumber = false;  ///< Then `text` is the number as JSON writes it.
};

/// The remote configuration document, with its defaults applied and every value within what the game can run on.
struct Config {
  std::optional<double> appVersion;
  std::optional<ServerVersion> serverVersion;

  GameConfig game;
  ShopConfig shop;

  FontConfig font;
  UiConfig ui;
  StartNotice notice;
  AlertRecord rateme;
  MusicMixerConfig musicmixer;
  bool disableSocial = false;
  bool bonusBtn = false;

  ParseConfig parse;
  std::string host;
  std::string syncUrl;  ///< This and the next two are paths under `host`.
  std::optional<std::string> scoresUrl;
  std::optional<std::string> syncUserUrl;
  std::vector<std::string> str2num;

  AdsConfig ads;
  std::vector<ImageEntry> moregames;
  std::optional<std::string> xoAd;

  FlurryConfig flurry;
  FacebookConfig facebook;
  TwitterConfig twitter;
  ComposerConfig email;
  ComposerConfig sms;
};

}  // namespace zumbalo::shell
