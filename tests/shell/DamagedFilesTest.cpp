/*
 * Launches the data store on files that are cut, garbled or out of reach, and checks that it still
 * starts and that the player's old bytes stay on disk. The fixture plants documents in the fake
 * file system, launches through Install and compares what is left there. A user file that cannot
 * be parsed is moved to a free name before a new one takes its place. While that move fails,
 * nothing may be written.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "shell/Install.h"
#include "support/Endurance.h"

namespace zumbalo::shell {
namespace {

struct DamagedFiles : testing::Test, test::Install {
  /// Cut short, or with a few bits flipped.
  std::string damaged(std::string bytes) {
    // Needs at least one byte, since last is -1 for empty input.
    const int last = static_cast<int>(bytes.size()) - 1;
    if (random.between(1, 4) == 1) return bytes.substr(0, random.between(0, last));
    // Two flips can hit the same bit and cancel out, so the result may equal the input.
    for (int flips = random.between(1, 3); flips > 0; --flips) {
      char& byte = bytes[random.between(0, last)];
      byte = static_cast<char>(byte ^ (1 << random.between(0, 7)));
    }
    return bytes;
  }

  const int rounds = test::rounds(60, 3000);
};

TEST_F(DamagedFiles, AUserFileIsReadOrKeptAndTheNextOneIsSound) {
  plantUser({{"sessions", 9}, {"dailybonus", 0.5}, {"upgrades", {{"lives", 2}}}, {"notes", {"a", true, 1LL << 40}}});
  const std::string sound = files.documents["user"];
  int keptCount = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string bytes = damaged(sound);
    // Replacing the whole map also drops the last round's user.damaged, so the name is free again.
    files.documents = {{"user", bytes}};
    launch();
    if (!parseBson(bytes)) {
      ++keptCount;
      ASSERT_EQ(files.documents["user.damaged"], bytes) << "round " << round;
    }
    ASSERT_EQ(savedUser()["sessions"], data->user.sessions.value()) << "round " << round;
  }
  EXPECT_EQ(log.count("renamed to user.damaged"), keptCount);
  // Both outcomes must turn up, or the loop has tested only one of them.
  EXPECT_GT(keptCount, 0);
  EXPECT_LT(keptCount, rounds);
}

TEST_F(DamagedFiles, ASavedConfigurationNeverStopsTheLaunch) {
  const std::string sound = shippedConfig().dump();
  for (int round = 0; round < rounds; ++round) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a bound.
    files.documents[configFile] = round == 0 ? std::string(100'000, '[') : damaged(sound);
    ASSERT_GE(launch().effectOf(Upgrade::Lives).startvalue, 1) << "round " << round;
  }
}

TEST_F(DamagedFiles, AnEarlierDamagedFileIsNotReplaced) {
  // "[]" parses but is no map, so the development launch moves it too. Both launches draw on one
  // series of names: with .2 taken, they use .3 and .4.
  files.documents = {{"user", "third"}, {"user.damaged", "first"}, {"user.damaged.2", "second"}, {"user.json", "[]"}};
  launch();
  launch({.env = Env::Development});
  EXPECT_EQ(files.documents["user.damaged"], "first");
  EXPECT_EQ(files.documents["user.damaged.2"], "second");
  EXPECT_EQ(files.documents["user.damaged.3"], "third");
  EXPECT_EQ(files.documents["user.damaged.4"], "[]");
}

/// A disk on which the user file can be neither read, seen nor renamed, and yet could be written over.
struct FailingFiles : test::FakeFiles {
  bool exists(engine::Folder folder, std::string_view name) const override {
    return !isFailing && FakeFiles::exists(folder, name);
  }
  engine::FileContent read(engine::Folder folder, std::string_view name, std::size_t maxBytes) const override {
    // Only the user file fails to read, so the launch still gets its shipped documents.
    if (isFailing && name == "user") return {.error = failure};
    return FakeFiles::read(folder, name, maxBytes);
  }
  std::optional<engine::FileError> rename(std::string_view from, std::string_view to) override {
    return isFailing ? failure : FakeFiles::rename(from, to);
  }

  engine::FileError failure{.message = "input/output error"};
  bool isFailing = true;
};

TEST_F(DamagedFiles, NothingIsSavedOverAFileThatCouldNotBeMoved) {
  FailingFiles disk;
  disk.documents["user"] = "years of play";
  launch({}, &disk).user.level = 2;
  data->save();
  data->clearUser();
  EXPECT_EQ(disk.writeCount, 0);

  disk.isFailing = false;
  // The move is tried again on a later save, and the new record is written after it.
  data->save();
  EXPECT_EQ(disk.documents["user.damaged"], "years of play");
  EXPECT_TRUE(parseBson(disk.documents["user"]));
}

}  // namespace
}  // namespace zumbalo::shell
