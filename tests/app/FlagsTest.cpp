/*
 * Checks how the command line becomes a `Flags` value. The fixture's parse() puts the program's
 * name in front of the given arguments and hands them to parseFlags(). That call has three
 * outcomes: flags to launch with, an empty optional when the question was answered on the standard
 * output, or a runtime_error for arguments it refuses.
 */
#include <gtest/gtest.h>

#include "app/Flags.h"

namespace zumbalo::app {
namespace {

struct FlagsTest : testing::Test {
  std::optional<Flags> parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zumbalo");
    return parseFlags(program, static_cast<int>(args.size()), args.data());
  }

  // Declared before `program`, whose own flag is tied to it: parsing "--seed 7" changes this very
  // variable. The 1000 beside it is the highest value accepted.
  std::int64_t seed = 1;
  const Program program{.name = "zumbalo", .purpose = "Plays.", .ownFlags = {{"--seed", "The dice", seed, 1000}}};
};

TEST_F(FlagsTest, ALaunchIsAsShippedUnlessASwitchSaysOtherwise) {
  const shell::Launch shipped = parse({}).value().launch;
  EXPECT_EQ(shipped.env, shell::Env::Production);
  EXPECT_FALSE(shipped.skipServerCheck || shipped.cancelAuth || shipped.socialLoggedIn || shipped.firstPlay);
  EXPECT_FALSE(shipped.loadScene || shipped.buildExt);

  const Flags flags = parse({"--env", "development", "--skip-server-check", "--load-scene", "Menu", "--build-ext",
                             "beta", "--cancel-auth", "--social-loggedin", "--first-play", "--size", "960x640",
                             "--documents", "saves", "--seed", "7", "--env", "stage"})
                          .value();
  const shell::Launch& launch = flags.launch;
  EXPECT_EQ(launch.env, shell::Env::Stage) << "the last of a repeated flag holds";
  EXPECT_TRUE(launch.skipServerCheck && launch.cancelAuth && launch.socialLoggedIn && launch.firstPlay);
  EXPECT_EQ(launch.loadScene, shell::LoadScene::Menu);
  EXPECT_EQ(launch.buildExt, "beta");
  EXPECT_EQ(flags.width, 960);
  EXPECT_EQ(flags.height, 640);
  EXPECT_EQ(flags.documents, "saves");
  EXPECT_EQ(seed, 7);
  EXPECT_EQ(parse({"--load-scene", "Game"}).value().launch.loadScene, shell::LoadScene::Game);
}

TEST_F(FlagsTest, RefusesWhatItCannotRunWith) {
  // Among them are a scene name in the wrong case, a size with a part too many, seeds just outside
  // 0 to 1000 or not whole, a flag without its value and an unknown flag.
  const std::vector<std::vector<const char*>> cases = {
      {"--env", "test"}, {"--load-scene", "game"}, {"--size", "960"}, {"--size", "10x640"}, {"--size", "960x64x"},
      {"--seed", "-1"},  {"--seed", "1001"},       {"--seed", "7.5"}, {"--build-ext"},      {"--beta"},
  };
  for (const auto& args : cases) {
    EXPECT_THROW(parse(args), std::runtime_error) << args.front();
  }
}

TEST_F(FlagsTest, AnAnswerToHelpOrVersionStartsNothing) {
  for (const char* question : {"--help", "--version"}) {
    testing::internal::CaptureStdout();
    // No flags come back, which tells the caller not to start the app.
    EXPECT_FALSE(parse({question}));
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty()) << question;
  }
}

}  // namespace
}  // namespace zumbalo::app
