#include "platform/Machine.h"

#include <random>

#include "platform/DeviceFacts.h"

namespace zumbalo::platform {

Machine::Machine(const Folders& folders, int width, int height, WindowMode mode)
    : files(locate(folders)),
      window(width, height, mode),
      screen(static_cast<int>(window.pixels().width), static_cast<int>(window.pixels().height)),
      random(std::random_device{}()) {}

engine::Ports Machine::ports() {
  engine::Device device = deviceFacts();
  device.dotsPerInch = window.dotsPerInch();
  return {log, files, textures, fonts, audio, http, keyring, browser, sharing, wallClock, random, device};
}

}  // namespace zumbalo::platform
