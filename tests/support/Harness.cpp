/*
 * Drives the engine one frame at a time: input is queued and then stepped, and the effects are
 * read back from the trace or from the things on display. Waiting, touching and watching for an
 * event all come down to the same step, so the wall clock and the hook before each step keep pace
 * with them.
 */
#include "support/Harness.h"

#include <algorithm>

namespace zumbalo::test {
namespace {

// The result is a view and `events` stores such views, so the names must live on for as long as
// `events` is read.
std::string_view shortName(const engine::EventId& id) { return id.phase.empty() ? id.name : id.phase; }

}  // namespace

Harness::Harness(Fakes& machine, const engine::Screen& screen) : Harness(machine, machine.ports(), screen) {}

Harness::Harness(Fakes& machine, engine::Ports ports, const engine::Screen& screen)
    : engine(std::move(ports), screen), wallClock(machine.wallClock) {
  tracing = engine.trace.listen([this](const engine::EventId& id) {
    if (isRecording) events.push_back(shortName(id));
  });
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeStep) beforeStep();
    wallClock.elapsed += engine::stepTime;
    engine.step();
  }
}

void Harness::wait(engine::Millis time) { step(static_cast<int>(std::ceil(engine::framesIn(time)))); }

// Only events sent during these steps count, not one sent before the call.
bool Harness::until(std::string_view name, int mostFrames) {
  bool wasSent = false;
  const engine::Subscription watching =
      engine.trace.listen([&](const engine::EventId& id) { wasSent = wasSent || shortName(id) == name; });
  for (int i = 0; i < mostFrames && !wasSent; ++i) step();
  return wasSent;
}

void Harness::touch(const engine::Touch& finger) {
  engine.touches.queue(finger);
  step();
}

void Harness::tapAt(engine::Vec2 position) {
  down(position);
  up(position);
}

// True means that the thing was found, not that it took the touch: the tap goes to a position.
bool Harness::tap(std::string_view what) {
  const std::optional<engine::Thing> thing = find(what);
  if (thing) tapAt(thing->bounds.centre());
  return thing.has_value();
}

std::optional<engine::Thing> Harness::find(std::string_view what) const {
  const std::vector<engine::Thing> things = look();
  const auto found = std::ranges::find(things.rbegin(), things.rend(), what, &engine::Thing::name);
  return found != things.rend() ? std::optional{*found} : std::nullopt;
}

int Harness::count(std::string_view what) const {
  return static_cast<int>(std::ranges::count(look(), what, &engine::Thing::name));
}

int Harness::heard(std::string_view name) const { return static_cast<int>(std::ranges::count(events, name)); }

}  // namespace zumbalo::test
