/*
 * Derives the facts about this run from the launch switches, the screen and the device, then logs
 * them. The constructor fills in what follows directly from its arguments, and its body settles
 * the version text and the tablet question. Language, fonts and sound keep the defaults from the
 * header.
 */
#include "shell/Globals.h"

#include <algorithm>

#include "shell/Logger.h"

namespace zumbalo::shell {
namespace {

constexpr double tallAbove = 1.5;
constexpr double tabletAboveInches = 6.5;

}  // namespace

std::string_view nameOf(Env env) {
  switch (env) {
    case Env::Production: return "production";
    case Env::Stage: return "stage";
    case Env::Development: return "development";
  }
  // Reached only by a value outside the enumeration; the switch covers all three names.
  return {};
}

// Members are initialised in the order of their declaration, and several read earlier ones: sW
// needs dW, isTall needs aspectRatio, versionString needs version and market needs device. Moving
// a declaration in the header could make one read a value that is not set yet.
Globals::Globals(const Launch& launch, const engine::Screen& screen, const engine::Device& facts)
    : Launch(launch),
      aspectRatio(screen.aspectRatio),
      dW(screen.content.width),
      dH(screen.content.height),
      sW(dW / 2),
      sH(dH / 2),
      isTall(aspectRatio > tallAbove),
      orientation(dH > dW ? Orientation::Portrait : Orientation::Landscape),
      version(ZUMBALO_VERSION),
      versionString(version),
      prodMode(env != Env::Development),
      isSimulator(facts.environment == "simulator"),
      device(facts.model.starts_with("iP") ? "apple" : "google"),
      market(facts.targetStore == "none" ? device : facts.targetStore) {
  std::ranges::replace(versionString, '.', '_');
  if (device == "google" && facts.dotsPerInch) {
    // The diagonal in pixels over the density: 1600 by 1200 is 2000 pixels, which is 8 inches at
    // 250 dots per inch and a tablet, but 6.25 inches at 320 and not one.
    screenSizeInches = std::hypot(screen.pixels.width, screen.pixels.height) / *facts.dotsPerInch;
    isTablet = *screenSizeInches > tabletAboveInches;
  } else {
    // Also taken by a "google" device of unknown density, whose screenSizeInches then stays empty
    // and is logged as "unknown".
    isTablet = facts.architecture.starts_with("iPad");
  }
}

void logEnvironment(const Logger& log, const Globals& globals, const engine::Screen& screen,
                    const engine::Device& facts) {
  log.force("GLOBALS >> imgSuffix aid: {:.4}", screen.scale);
  // The first ratio is the screen's own, the second is worked out from the content area.
  log.force("GLOBALS >> aspectRatio: {:.4}, {:.4}", globals.aspectRatio, globals.dW / globals.dH);
  log.force("GLOBALS >> isTablet: {}, screen size: {}", globals.isTablet,
            globals.screenSizeInches ? fmt::format("{:.3}", *globals.screenSizeInches) : "unknown");
  log.force("GLOBALS >> env: {}, sys:{}", nameOf(globals.env), facts.environment);
  log.force("GLOBALS >> arch info: {}", facts.architecture);
  log.force("GLOBALS >> device: {}", globals.device);
  log.force("GLOBALS >> market: {}", globals.market);
  log.force("GLOBALS >> statusBarHeight: 0, 0");
  log.force("GLOBALS >> isTall: {}", globals.isTall);
  // The inverse of the scale logged first: 0.5 there gives 2 here.
  log.force("GLOBALS >> scale: {:.4}", 1 / screen.scale);
  log.force("GLOBALS >> imgSuffix: {}", screen.imageSuffix());
}

}  // namespace zumbalo::shell
