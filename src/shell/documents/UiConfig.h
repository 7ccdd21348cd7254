#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace zumbalo::shell {

struct FontConfig {
  std::string regular = "SnowDream";
  std::string bold = "SnowDream";  ///< `regular` unless given.
};

/// The text beside the loading spinner.
struct UpdatingText {
  std::string text = "updating";
  std::string font = "VAGRoundedBold";
};

struct RatingPeriod {
  int mult = 7;  ///< The prompt may come after every Nth game; at least 1.
};

struct SponsorConfig {
  std::string loadText = "LOADING SPONSOR";
  std::string tyText = "THANKS FOR YOUR SUPPORT!";
  engine::Color closeFill{1, 0, 0};
};

/// The group `ui` of the configuration. Its `appOpenAlert` is part of the `StartNotice`.
struct UiConfig {
  UpdatingText updating;
  RatingPeriod rategame;
  SponsorConfig loadsponsor;
};

/// The song that the music mixer offers.
struct MusicMixerConfig {
  std::string author;
  std::string song;
  std::string price;
  std::optional<std::string> url;
  std::string alert = "Download Song";
  std::string msg = "You will be taken to iTunes to download the game song.";
  std::vector<std::string> buttons{"Cancel", "OK"};
};

}  // namespace zumbalo::shell
