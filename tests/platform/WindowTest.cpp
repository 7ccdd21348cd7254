#include <cstdlib>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/Window.h"

namespace zumbalo::platform {
namespace {

// Left to itself, SDL would open the game's window on a driver that shows it to nobody.
TEST(Window, IsRefusedADriverThatShowsNothing) {
  for (const char* driver : {"offscreen", "dummy"}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    try {
      const Window window{640, 360, WindowMode::Windowed};
      ADD_FAILURE() << "a window opened on " << driver;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("there is no display to open a window on")) << driver;
    }
  }
  const Window hidden{64, 64, WindowMode::Offscreen};
  EXPECT_EQ(hidden.pixels().width, 64) << "the offscreen mode takes no driver from the environment";
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace zumbalo::platform
