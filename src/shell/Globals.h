#pragma once

#include <array>
#include <string_view>

#include "engine/Screen.h"
#include "engine/ports/Device.h"
#include "shell/Launch.h"

namespace zumbalo::shell {

class Logger;

/// The folder of the framework's own pictures.
inline constexpr std::string_view utilsAssets = "Classes/Utils/";

/// "production", "stage" or "development".
std::string_view nameOf(Env env);

enum class Orientation { Portrait, Landscape };

constexpr auto namesOf(Orientation /*table*/) { return std::to_array<std::string_view>({"portrait", "landscape"}); }

/// What every part of the app may know about this run. The launch's switches are among it.
struct Globals : Launch {
  Globals(const Launch& launch, const engine::Screen& screen, const engine::Device& facts);

  engine::Size contentSize() const { return {dW, dH}; }

  double aspectRatio;
  double dW;  ///< The content area's size...
  double dH;
  double sW;  ///< ...and its centre.
  double sH;
  bool isTall;              ///< Wider than 3:2, which calls for the wide layouts and the "-wide" art.
  Orientation orientation;  ///< Which side of the content is the long one.

  std::string version;        ///< "1.11"
  std::string versionString;  ///< "1_11"
  bool prodMode;
  bool isSimulator;
  std::string device;  ///< "apple" or "google"
  std::string market;
  std::optional<double> screenSizeInches;
  bool isTablet = false;
  std::optional<std::string> theme;

  // The rest is settled as the app starts; `firstPlay` is too.
  std::string lang = "en";
  std::string fontChoice = "ArialRoundedMT";
  std::string fontChoiceBold = "ArialRoundedMTBold";
  bool hasPartnerLogo = false;
  bool socialMenu = false;
  bool musicOn = true;
  bool soundOn = true;
};

/// Writes the lines that open every log.
void logEnvironment(const Logger& log, const Globals& globals, const engine::Screen& screen,
                    const engine::Device& facts);

}  // namespace zumbalo::shell
