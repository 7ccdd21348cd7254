/*
 * Tests that a save on a real disk leaves either the old record or the new one, whatever goes
 * wrong. `DiskCalls` replaces single system calls so that a step can fail or be noted, and one
 * test kills a process that is saving. The rest covers reading, appending, renaming and names that
 * try to leave their folder. `write`, `append` and `rename` return an error, so a false result
 * means success.
 */
#include <csignal>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/SeededRandom.h"
#include "platform/DiskFiles.h"
#include "support/Endurance.h"
#include "support/Scratch.h"

namespace zumbalo::platform {
namespace {

using engine::Folder;

struct Disk : testing::Test {
  engine::FileContent read(std::string_view name, std::size_t maxBytes = engine::Files::defaultMaxBytes) const {
    return files.read(Folder::Documents, name, maxBytes);
  }

  test::Scratch scratch;
  // The documents lie two levels below the scratch folder, which the names with `../` further down
  // count on. The fixture does not create them itself.
  Folders folders{.resources = scratch.path, .documents = scratch.path / "new/documents"};
  DiskFiles files{folders};
};

// Fails as a system call does, with -1 and the reason in `errno`.
int noSpace() {
  errno = ENOSPC;
  return -1;
}

TEST_F(Disk, AFailureAtAnyStepOfASaveIsReportedAndLeavesTheOldFileWhole) {
  // The half write lets four bytes through at a time, so "the new record" with its 14 bytes gets
  // 12 onto the disk before the last two fail. The faulty close still closes the file, so no
  // descriptor leaks, and then returns 0 - 1.
  const std::map<std::string, DiskCalls> faults{
      {"write", {.write = [](int, const void*, std::size_t) { return noSpace(); }}},
      {"half a write",
       {.write = [](int file, const void* bytes,
                    std::size_t count) { return count > 4 ? ::write(file, bytes, 4) : noSpace(); }}},
      {"fsync", {.fsync = [](int) { return noSpace(); }}},
      {"close", {.close = [](int file) { return ::close(file) + noSpace(); }}},
      {"rename", {.rename = [](const char*, const char*) { return noSpace(); }}}};
  ASSERT_FALSE(files.write("user", "the old record"));

  for (const auto& [step, calls] : faults) {
    EXPECT_TRUE(DiskFiles(folders, calls).write("user", "the new record")) << step;
    EXPECT_EQ(read("user").bytes, "the old record") << step;
    // A failed save must also clear away its draft.
    EXPECT_FALSE(files.exists(Folder::Documents, "user.tmp")) << step;
  }
}

TEST_F(Disk, NothingLeftAtTheDraftsPlaceStopsASaveOrLeadsItOutOfItsFolder) {
  namespace fs = std::filesystem;
  const fs::path draft = folders.documents / "user.tmp";
  const fs::path outside = scratch.path / "outside";
  const fs::path nowhere = scratch.path / "nowhere";
  // Each entry puts something else at the draft's place. Writing through one of the links would
  // change or create a file outside, and opening a pipe that nobody reads would block.
  const std::map<std::string, std::function<void()>> leftovers{
      {"a file", [&] { scratch.write("new/documents/user.tmp", "half a rec"); }},
      {"a hard link to a file outside", [&] { fs::create_hard_link(outside, draft); }},
      {"a link to a file outside", [&] { fs::create_symlink(outside, draft); }},
      {"a link to nowhere outside", [&] { fs::create_symlink(nowhere, draft); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(draft.c_str(), 0600), 0); }},
      {"an empty folder", [&] { fs::create_directory(draft); }},
      {"a folder with a file in it", [&] {
         fs::create_directory(draft);
         scratch.write("new/documents/user.tmp/note", "a note");
       }}};
  scratch.write("outside", "kept");

  for (const auto& [what, leave] : leftovers) {
    ASSERT_FALSE(files.write("user", "the old record"));
    leave();
    // Saves twice, since the first save may have changed what was lying there.
    for (const std::string_view record : {"the new record", "a newer one"}) {
      EXPECT_FALSE(files.write("user", record)) << what;
      EXPECT_EQ(read("user").bytes, record) << what;
    }
    EXPECT_EQ(scratch.read("outside"), "kept") << what;
    EXPECT_FALSE(fs::exists(nowhere)) << what;

    std::set<std::string> names;
    for (const fs::directory_entry& each : fs::directory_iterator(folders.documents)) {
      names.insert(each.path().filename());
    }
    // A folder with something in it is not deleted. The save must succeed without that place and
    // leave the note alone.
    const bool isStillThere = what == "a folder with a file in it";
    const std::set<std::string> expected =
        isStillThere ? std::set<std::string>{"user", "user.tmp"} : std::set<std::string>{"user"};
    EXPECT_EQ(names, expected) << what;
    if (isStillThere) {
      EXPECT_EQ(scratch.read("new/documents/user.tmp/note"), "a note");
    }
    // Frees the place for the next leftover.
    fs::remove_all(draft);
  }
}

TEST_F(Disk, ASaveReachesTheDiskBeforeTheRenameAndTheRenameAfter) {
  std::string steps;
  // Notes a letter and then makes the real call. A write passes on one byte at a time, so the
  // caller has to carry on until everything is written.
  const DiskCalls noted{
      .write = [&](int file, const void* bytes, std::size_t) { return steps += 'w', ::write(file, bytes, 1); },
      .fsync = [&](int file) { return steps += 's', ::fsync(file); },
      .close = [&](int file) { return steps += 'c', ::close(file); },
      .rename = [&](const char* from, const char* to) { return steps += 'r', ::rename(from, to); }};
  EXPECT_FALSE(DiskFiles(folders, noted).write("user", "new"));
  // Three writes for "new", then the sync and the close, and only then the rename. The last sync
  // makes the rename itself last.
  EXPECT_EQ(steps, "wwwscrs");
  EXPECT_EQ(read("user").bytes, "new");
}

TEST_F(Disk, AProcessKilledWhileItSavesLeavesTheOldRecordOrTheNew) {
  const int kills = test::rounds(60, 5000);
  // They differ in length and in letter, so a cut or mixed record equals neither.
  const std::array records{std::string(300'000, 'a'), std::string(200'000, 'b')};
  ASSERT_FALSE(files.write("user", records[0]));

  engine::SeededRandom dice{1};
  int changes = 0;
  // Goes on past the planned kills until at least one save has got through, because otherwise the
  // test would pass without having seen a replacement.
  for (int kill = 0; kill < kills || changes == 0; ++kill) {
    const bool wasFirst = read("user").bytes == records[0];
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Only the child enters this loop, and it saves the two records in turn until it is killed. It
    // begins with the one that is not on the disk. If a save fails it leaves with `_exit`, which
    // skips the parent's exit handlers.
    for (bool isFirst = !wasFirst; child == 0; isFirst = !isFirst) {
      if (files.write("user", records[isFirst ? 0 : 1])) _exit(1);
    }
    // The longest wait grows by 20 microseconds a kill, from 8000 up to 27980, and then starts
    // again, so the kills fall at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds{dice.between(0, 8000 + 20 * kill % 20000)});
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that left by itself had a failed save.
    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed";

    const std::string left = read("user").bytes;
    ASSERT_TRUE(left == records[0] || left == records[1]) << left.size() << " bytes after kill " << kill;
    if ((left == records[0]) != wasFirst) ++changes;
  }
}

TEST_F(Disk, ReadingTellsAMissingFileFromOneThatCannotBeUsed) {
  EXPECT_TRUE(read("user").error.value().isMissing);
  ASSERT_FALSE(files.append("folder/log", "12"));
  ASSERT_FALSE(files.append("folder/log", "34"));
  // Four bytes fit a limit of four. With a limit of three the read fails, and not as a missing
  // file.
  EXPECT_EQ(read("folder/log", 4).bytes, "1234");
  EXPECT_FALSE(read("folder/log", 3).error.value().isMissing);
  EXPECT_FALSE(read("folder").error.value().isMissing);
}

TEST_F(Disk, RenamingNeverReplaces) {
  ASSERT_FALSE(files.write("user", "first"));
  EXPECT_FALSE(files.rename("user", "user.damaged"));
  ASSERT_FALSE(files.write("user", "second"));
  // The target exists by now, so this must fail and leave both files as they are.
  EXPECT_TRUE(files.rename("user", "user.damaged"));
  EXPECT_EQ(read("user.damaged").bytes, "first");
  EXPECT_EQ(read("user").bytes, "second");
}

TEST_F(Disk, NoNameLeavesItsFolder) {
  scratch.write("secret", "kept");
  // Makes `sub` a real folder, so that the name going up through it would reach the secret.
  ASSERT_FALSE(files.write("sub/user", "record"));
  // The name with a zero byte is 13 long. A C call would stop at the zero and find the existing
  // `sub/user`.
  for (const std::string& name :
       {std::string{"../../secret"}, std::string{"sub/../../../secret"}, (scratch.path / "secret").string(),
        std::string{"sub/user\0.png", 13}, std::string{}}) {
    EXPECT_FALSE(files.exists(Folder::Documents, name)) << name;
    EXPECT_TRUE(read(name).error) << name;
    EXPECT_TRUE(files.write(name, "lost")) << name;
    EXPECT_TRUE(files.append(name, "lost")) << name;
    EXPECT_TRUE(files.rename(name, "stolen")) << name;
  }
  EXPECT_EQ(scratch.read("secret"), "kept");
}

}  // namespace
}  // namespace zumbalo::platform
