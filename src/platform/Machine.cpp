#include "platform/Machine.h"

#include <random>

#include <malloc.h>

#include "platform/DeviceFacts.h"

namespace zumbalo::platform {

namespace {

/// Each picture passes through a buffer of some megabytes on its way to GL. Left to itself, malloc would hand every one
/// back to the system and fault the next one in afresh, which doubles the time that loading takes.
void reuseLargeBuffers() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace

Machine::Machine(const Folders& folders, int width, int height, WindowMode mode)
    : files(locate(folders)),
      window(width, height, mode),
      screen(static_cast<int>(window.pixels().width), static_cast<int>(window.pixels().height)),
      random(std::random_device{}()) {
  reuseLargeBuffers();
}

engine::Ports Machine::ports() {
  engine::Device device = deviceFacts();
  device.dotsPerInch = window.dotsPerInch();
  return {log, files, textures, fonts, audio, http, keyring, browser, sharing, wallClock, random, device};
}

}  // namespace zumbalo::platform
