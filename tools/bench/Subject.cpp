/*
 * Builds the game from real and faked parts and draws its frames for timing.
 */
#include "bench/Subject.h"

#include <GLES2/gl2.h>

namespace zumbalo::bench {

Subject::Subject(const shell::Launch& launch)
    : machine({.documents = documents.path}, 1136, 640, platform::WindowMode::Offscreen),
      harness(fakes,
              {fakes.log, machine.files, machine.textures, machine.fonts, machine.audio, fakes.http, fakes.keyring,
               fakes.browser, fakes.sharing, fakes.wallClock, fakes.random, fakes.device},
              machine.screen),
      app(harness.engine, standins.plugins(), launch) {
  harness.isRecording = false;
}

void Subject::draw() {
  machine.window.draw(harness.engine);
  // OpenGL only queues commands, so without this wait a timing would cover the queueing and miss
  // the rendering.
  glFinish();
}

}  // namespace zumbalo::bench
