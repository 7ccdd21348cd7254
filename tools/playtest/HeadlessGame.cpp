/*
 * Wires the game to its ports and runs it frame by frame through the harness. The transcript
 * serves as the browser, backs the sharing port and receives the engine's events, all stamped with
 * a frame counter advanced here.
 */
#include "playtest/HeadlessGame.h"

#include "app/SceneGame.h"
#include "platform/DeviceFacts.h"

namespace zumbalo::playtest {

HeadlessGame::HeadlessGame(const app::Flags& flags, test::Fakes& fakes, Transcript& transcript)
    : screen(flags.width, flags.height),
      files(platform::locate({.resources = flags.resources, .documents = flags.documents})),
      sharing(transcript),
      driver(fakes,
             {log, files, textures, fonts, fakes.audio, http, fakes.keyring, transcript, sharing, fakes.wallClock,
              fakes.random, platform::deviceFacts()},
             screen),
      tracing(driver.engine.trace.listen([&transcript](const engine::EventId& id) { transcript.event(id); })),
      app(driver.engine, standins.plugins(), flags.launch) {
  driver.isRecording = false;
  driver.beforeStep = [this, &transcript] {
    http.finishPending();
    ++transcript.frame;
  };
  // Comes last, when the app exists and the events are already being traced.
  driver.engine.notify(engine::SystemEvent::Start);
}

HeadlessGame::~HeadlessGame() {
  // The last line printed is always the answer to the last command.
  tracing = {};
  driver.engine.notify(engine::SystemEvent::Exit);
}

void HeadlessGame::autoplay(int frames) {
  // Frames spent waiting for a scene count too: if it appears after 30 of 100, the bot gets 70.
  for (; frames > 0 && app.scene() == nullptr; --frames) driver.step();
  // With the frames used up there may still be no scene, and the next line would dereference null.
  if (frames == 0) return;
  if (!bot) bot.emplace(driver, app.scene()->field());
  bot->play(frames);
}

platform::Pixels HeadlessGame::screenshot() {
  // The window is kept for later screenshots.
  if (!window) window.emplace(screen.pixels.width, screen.pixels.height, platform::WindowMode::Offscreen);
  window->draw(driver.engine);
  return window->capture();
}

}  // namespace zumbalo::playtest
