/*
 * Lets a monkey loose on the app over many launches and fails if it gets stuck or breaks a rule.
 * The fakes of a test last through all its launches, so what one game saves is there for the next.
 * A witness hooks into each game before its steps and into its event trace, and checks that
 * nothing moves or happens behind the pause menu and that each purchase was affordable. After
 * every rampage the monkey must find its way to a new game.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/SceneGame.h"
#include "backend/Backend.h"
#include "endurance/Monkey.h"
#include "engine/DrawList.h"
#include "support/Endurance.h"
#include "support/Sockets.h"

namespace zumbalo::test {
namespace {

constexpr int framesInARampage = 2500;
constexpr int rampagesInALaunch = 3;

/// What can only come from a game that is running.
constexpr auto signsOfPlay = std::to_array<std::string_view>(
    {"startSpawn", "onFruitSpawn", "addCollision", "hitsPlayer", "hitsBomb", "onObjectGoal", "dead", "onCoinCollect",
     "tossesAllUp", "endFruitFrenzy", "magnetOutOfTimeSoon", "deactiveMagnet", "gameOver", "allFruitCoinOff",
     "startFruitBonus", "endFruitBonus", "showGameOverMenu"});

/// Checks, between any two frames, what must hold whatever was touched.
class Witness {
public:
  explicit Witness(Game& watched) : game(watched) {
    game.beforeStep = [this] { check(); };
    tracing =
        game.engine.trace.listen([this](const engine::EventId& id) { hear(id.phase.empty() ? id.name : id.phase); });
  }

private:
  void hear(std::string_view name) {
    if (game.app.scene() == nullptr) return;
    // The scope exists only once there is a scene, so this waits for the first event heard with
    // one, and then happens once.
    if (!isListening) listenToPurchases(game.app.scene()->scope);
    // These events end the pause before the next check() can notice, and signs of play may follow
    // them at once.
    if (name == "resume" || name == "init" || name == "exit") wasPaused = false;
    if (name == "gameOver" || name == "start") isGameOver = name == "gameOver";
    if (wasPaused) {
      EXPECT_EQ(std::ranges::count(signsOfPlay, name), 0) << name << " behind the pause menu";
    }
    // A balance stops at zero, so an overdraft shows only against what it was before the payment.
    if (name == "buyItems" || name == "upgradeSuccess") before = game.user();
  }

  void listenToPurchases(gameplay::Scope& scope) {
    isListening = true;
    const auto isCovered = [this](const auto& price) { EXPECT_GE(before.balance(price.costType), price.value); };
    listeners += scope.on<gameplay::BuyItems>(isCovered);
    listeners += scope.on<menus::UpgradeSuccess>(isCovered);
  }

  void check() {
    if (game.engine.clock.frame() % 16 == 0) game.engine.draw(list, 2);
    if (game.app.scene() == nullptr) return;
    const gameplay::Field field = game.app.scene()->field();
    std::vector<engine::Vec2> places;
    // The player's place goes in first, so an empty list always means that the game was not
    // paused.
    if (field.scope.isPaused && field.scope.isPlaying) {
      places.push_back({isGameOver ? 0 : field.player.group.x, 0});  // A hop of the fruit bonus may land.
      for (const auto* object : field.collision.objects()) places.push_back(object->position());
      for (const auto* ring : field.collision.rings()) places.push_back(ring->position());
      // The first paused check only records the places. From the second on, an object that moves,
      // appears or vanishes makes the lists differ.
      EXPECT_TRUE(!wasPaused || places == lastPlaces) << "something moved behind the pause menu";
    }
    wasPaused = !places.empty();
    lastPlaces = std::move(places);
  }

  Game& game;
  bool isListening = false;
  bool wasPaused = false;
  bool isGameOver = false;
  std::vector<engine::Vec2> lastPlaces;
  shell::UserRecord before;
  engine::DrawList list;
  engine::Listeners listeners;
  engine::Subscription tracing;
};

/// One player's machine over many launches. The seed chooses its screen, its purse and whether it has a backend.
class MonkeyTest : public testing::TestWithParam<int> {
protected:
  MonkeyTest() {
    machine.random.dice = engine::SeededRandom{static_cast<std::uint64_t>(seed)};
    const std::string path = "Data/en-google-v1_11.json";
    auto config = nlohmann::json::parse(machine.files.read(engine::Folder::Resources, path, 1 << 20).bytes);
    // Of seeds 0 to 7, social features are off for 0, 3 and 6, the even ones get a backend, and 4
    // to 7 start with a full purse.
    config["disableSocial"] = seed % 3 == 0;
    if (seed % 2 == 0) {
      config["host"] = server.emplace(backend::Options{.resources = ZUMBALO_RESOURCES}).origin();
      machine.http.respond = overSockets;
    }
    // Written back only now, so that the file holds both changes.
    machine.files.resources[path] = config.dump();
    if (seed >= 4) machine.files.resources["Data/user.json"] = R"({"softCurrency": 4000, "hardCurrency": 30})";
  }

  const int seed = GetParam();
  const std::array<engine::Screen, 4> screens{wideScreen, narrowScreen, {2048, 1536}, {2340, 1080}};
  std::optional<backend::Backend> server;
  Fakes machine;
};

TEST_P(MonkeyTest, BreaksNothingAndLeavesAWayToANewGame) {
  const int framesWanted = rounds(15'000, 250'000);
  // Counts the rampages alone, not the searches between them. For 15,000 wanted frames that makes
  // six rampages, or two launches.
  std::int64_t frames = 0;
  for (int launch = 0; frames < framesWanted && !HasFailure(); ++launch) {
    Game game{machine, {}, screens.at((seed + launch) % screens.size())};
    game.isRecording = false;
    const Witness witness{game};
    // Gives each launch its own sequence: seed 2 in launch 1 uses 2001.
    Monkey monkey{game, static_cast<std::uint64_t>(seed) * 1000 + launch};
    for (int i = 0; i < rampagesInALaunch && !HasFailure(); ++i) {
      monkey.rampage(framesInARampage);
      frames += framesInARampage;
      if (monkey.findsANewGame()) continue;
      std::string screen;
      for (const engine::Thing& thing : game.look())
        screen += fmt::format("{} at {:.0f}, ", thing.name, thing.bounds.centre().x);
      FAIL() << "stuck in launch " << launch << " at: " << screen;
    }
    // Nine hours in seconds pass between launches, so the next one starts at a later time of day.
    machine.wallClock.start += std::int64_t{9} * 3600;
  }
  // The log and the files have gathered over all launches, so one check at the end covers them.
  EXPECT_EQ(machine.log.count("unknown frame"), 0);
  EXPECT_FALSE(machine.files.documents.contains("user.damaged"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 8));

}  // namespace
}  // namespace zumbalo::test
