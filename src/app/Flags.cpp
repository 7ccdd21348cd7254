/*
 * Turns the command line into a Flags value, and answers --help and --version itself. One CLI11
 * parser takes the machine's flags, the launch's flags and then the program's own number flags.
 * While it parses, their callbacks write straight into the Flags being built, or into the variable
 * that a NumberFlag refers to. Sizes and own numbers share one strict check, and its error leaves
 * parseFlags() as an exception.
 */
#include "app/Flags.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace zumbalo::app {
namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

// The whole text has to be used up: from_chars reads 12 out of "12px", but stops short of the end,
// so the text is turned down. An empty text, a leading plus sign and a number too big for 64 bits
// fail as well. Both limits are allowed values, so with 64 and 8192 a "64" passes and a "63"
// throws.
std::int64_t numberIn(const std::string& flag, std::string_view text, std::int64_t least, std::int64_t most) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc{} || result.ptr != end || number < least || number > most) {
    throw CLI::ValidationError{flag, fmt::format("\"{}\" is not a whole number from {} to {}", text, least, most)};
  }
  return number;
}

void readSize(std::string_view text, Flags& flags) {
  // Only the first x splits the text. "1136x640" gives 1136 and 640, while "800x600x2" leaves
  // "600x2" for the height, which numberIn() refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) throw CLI::ValidationError{"--size", "give it as WxH, such as 1136x640"};
  flags.width = static_cast<int>(numberIn("--size", text.substr(0, cross), shortestSide, longestSide));
  flags.height = static_cast<int>(numberIn("--size", text.substr(cross + 1), shortestSide, longestSide));
}

template <typename Choice, typename Target>
void addChoice(CLI::App& cli, const std::string& name, Target& target, const std::map<std::string, Choice>& choices,
               const std::string& help) {
  // The callback runs during the parse, when the map written at the call is gone, so it keeps a
  // copy of the choices. The target is held by reference and must outlive the parse. IsMember
  // turns an unknown word down before the callback runs, so at() finds its key.
  const auto choose = [&target, choices](const std::string& word) { target = choices.at(word); };
  cli.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices))->type_name("");
}

void addMachineFlags(CLI::App& cli, Flags& flags) {
  const auto setSize = [&flags](const std::string& text) { readSize(text, flags); };
  cli.add_option_function<std::string>("--size", setSize, "The window's size (default: 1136x640)")->type_name("WxH");
  cli.add_flag("--fullscreen", flags.isFullscreen, "Fill the screen");
  cli.add_option("--documents", flags.documents, "Where saves live (default: zumbalo in the XDG data folder)")
      ->type_name("DIR");
  cli.add_option("--resources", flags.resources, "The baked resources (default: found from the executable)")
      ->type_name("DIR");
}

void addLaunchFlags(CLI::App& cli, shell::Launch& launch) {
  using shell::Env;
  using shell::LoadScene;
  addChoice<Env>(cli, "--env", launch.env,
                 {{"production", Env::Production}, {"stage", Env::Stage}, {"development", Env::Development}},
                 "The environment (default: production)");
  cli.add_flag("--skip-server-check", launch.skipServerCheck,
               "Never ask the backend; in production only --load-scene then gets past the logo");
  addChoice<LoadScene>(cli, "--load-scene", launch.loadScene, {{"Game", LoadScene::Game}, {"Menu", LoadScene::Menu}},
                       "Skip the logos, and go straight into a game or to the title");
  const auto setBuildExt = [&launch](const std::string& text) { launch.buildExt = text; };
  cli.add_option_function<std::string>("--build-ext", setBuildExt,
                                       "Run on Data/en-google-X-X.json of the resources, and tell the backend X")
      ->type_name("X");
  cli.add_flag("--cancel-auth", launch.cancelAuth, "Ignore a stored social login");
  cli.add_flag("--social-loggedin", launch.socialLoggedIn, "Act as if logged in to the social network");
  cli.add_flag("--first-play", launch.firstPlay, "Act as on a first play");
}

}  // namespace

std::optional<Flags> parseFlags(const Program& program, int argc, const char* const* argv) {
  Flags flags;
  CLI::App cli{program.purpose, program.name};
  // Options copy these defaults when they are added, so this has to come before them. A repeated
  // flag is then no error: "--size 800x600 --size 1136x640" gives 1136x640.
  cli.option_defaults()->take_last();
  cli.set_version_flag("--version", ZUMBALO_VERSION);
  addMachineFlags(cli, flags);
  addLaunchFlags(cli, flags.launch);
  for (const NumberFlag& own : program.ownFlags) {
    // The reference points into program.ownFlags, which the caller keeps alive through the parse
    // below.
    const auto set = [&own](const std::string& text) { own.value = numberIn(own.name, text, 0, own.most); };
    cli.add_option_function<std::string>(own.name, set, own.help)->type_name("N");
  }

  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    // exit() prints the help or the version. Other parse errors are not caught here: they derive
    // from std::runtime_error and go on to the caller.
    cli.exit(answer);
    return std::nullopt;
  }
  return flags;
}

}  // namespace zumbalo::app
