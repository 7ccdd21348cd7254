/*
 * Checks that secrets outlast a process by running this test program again as a child, once for
 * each launch. The steps carry gtest's DISABLED_ prefix, so an ordinary run passes over them and
 * only launch() asks for them by name. A child reports through its exit status, which the shell
 * commands chain with &&.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "platform/SecretKeyring.h"
#include "support/Fakes.h"
#include "support/Scratch.h"

namespace zumbalo::platform {
namespace {

/// A process can meet only one session bus, so each launch is this program again, running one of the steps below.
std::string launch(const std::string& step) {
  // The link is resolved here because in the child shell /proc/self/exe would name the shell.
  return "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
         "' --gtest_also_run_disabled_tests --gtest_filter=DISABLED_Launch." + step;
}

struct DISABLED_Launch : testing::Test {  // NOLINT(readability-identifier-naming)
  test::FakeLog log;
  SecretKeyring keyring{log};
};

TEST_F(DISABLED_Launch, First) {
  // This holds only if no earlier launch left a token, so the step needs a keyring of its own.
  EXPECT_EQ(keyring.find("token"), std::nullopt);
  keyring.store("token", "stale");
  keyring.store("token", "open-sesame");
  keyring.store("other", "short-lived");
  keyring.erase("other");
  EXPECT_EQ(keyring.find("token"), "open-sesame");
  EXPECT_EQ(keyring.find("other"), std::nullopt);
}

// It sleeps 10 ms between tries, so it gives up after about ten seconds.
TEST_F(DISABLED_Launch, Second) {
  // On a busy machine the answer may come after the game has stopped waiting for it.
  for (int tries = 0; tries < 1000 && !keyring.find("token"); ++tries) usleep(10'000);
  EXPECT_EQ(keyring.find("token"), "open-sesame");
  EXPECT_EQ(keyring.find("other"), std::nullopt);
}

TEST(Keyring, KeepsSecretsForTheNextLaunchAndNotInTheClear) {
  const test::Scratch scratch;
  scratch.write("password", "password");
  // The daemon reads its password from standard input, the trap stops it when the script ends, and
  // gdbus waits up to 30 seconds for the service to appear before the first launch.
  scratch.write("session",
                "gnome-keyring-daemon --foreground --unlock --components=secrets <password &\n"
                "trap \"kill $!\" EXIT\n"
                "gdbus wait --session --timeout 30 org.freedesktop.secrets &&\n" +
                    launch("First") + " && " + launch("Second"));
  // HOME and the XDG folders point into the scratch folder, which keeps the user's own keyring out
  // of it. The grep then looks for the stored secret in the files written.
  const auto outcome = scratch.run(
      "HOME=$PWD XDG_DATA_HOME=$PWD/data XDG_RUNTIME_DIR=$PWD dbus-run-session sh session && ! grep -r sesame data");
  EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
}

TEST(Keyring, KeepsSecretsForTheRunWhereThereIsNoBusOrItNeverAnswers) {
  const test::Scratch scratch;
  // Nothing ever accepts on this socket: the kernel completes the connection, but no answer comes.
  // It must stay open until the children are done.
  const int mute = socket(AF_UNIX, SOCK_STREAM, 0);
  // The rest of the address starts as zeros, and the copy leaves the last byte alone, so the path
  // stays terminated.
  sockaddr_un address{.sun_family = AF_UNIX};
  (scratch.path / "mute").string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(mute, 1), 0);

  for (const std::string bus : {"absent", "mute"}) {
    const auto outcome = scratch.run("DBUS_SESSION_BUS_ADDRESS=unix:path=$PWD/" + bus + " " + launch("First"));
    EXPECT_EQ(outcome.status, 0) << bus << outcome.out << outcome.err;
  }
  close(mute);
}

}  // namespace
}  // namespace zumbalo::platform
