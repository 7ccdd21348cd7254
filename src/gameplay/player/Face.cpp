/*
 * Runs the ape's expression from a few timers and flags. blinkTimer drives a chain in which each
 * blink schedules the next, while watching checks every frame whether the eyes may look for the
 * nearest object. A blink, a stun, a pause or a live watchTimer holds the gaze. eyeSequence
 * carries the frenzy's look through blinks, because openEyes restores whatever it names.
 */
#include "gameplay/player/Face.h"

#include <array>

#include "gameplay/Collision.h"
#include "gameplay/objects/BounceObject.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

using engine::Vec2;
using shell::SequenceEntry;

constexpr std::array<SequenceEntry, 2> faces{{{"default", "tiko/face-01"}, {"blink", "tiko/face-02"}}};
constexpr std::array<SequenceEntry, 4> eyeLooks{
    {{"default", "tiko/eye-01"}, {"blink", "tiko/eye-02"}, {"googoo", "tiko/eye-03"}, {"hurt", "tiko/eye-04"}}};
constexpr std::array<SequenceEntry, 4> mouths{
    {{"default", "tiko/mouth-01"}, {"open", "tiko/mouth-02"}, {"ooh", "tiko/mouth-03"}, {"hurt", "tiko/mouth-04"}}};

constexpr Vec2 eyesRest{0, -3};
constexpr double eyeReach = 5;
constexpr auto gazeTime = 250ms;
constexpr auto winceTime = 500ms;
constexpr auto singleBlink = 100ms;
constexpr auto quickBlink = 60ms;
constexpr auto betweenQuickBlinks = 250ms;

}  // namespace

Face::Face(shell::Context& services, engine::Group& headGroup)
    : context(services),
      head(headGroup),
      face(context.sprites.newSprite(head, faces)),
      eyes(head, {.x = eyesRest.x, .y = eyesRest.y, .anchor = engine::anchors::centre}),
      leftEye(context.sprites.newSprite(eyes, eyeLooks, {.x = -9})),
      rightEye(context.sprites.newSprite(eyes, eyeLooks, {.x = 9})),
      mouth(context.sprites.newSprite(head, mouths, {.y = 15})) {}

void Face::show() {
  eyeSequence = "default";
  frenzyMode = isStunned = isPaused = false;
  relax();
  watchFruit();
  // The first blink shuts the eyes at once and so sets isBlinking, which is why the flag needs no
  // reset above.
  blinkTime();
}

void Face::hide() {
  for (engine::Task* task : {&blinkTimer, &watching, &watchTimer, &hurtTimer}) task->cancel();
}

void Face::pause() {
  isPaused = true;
  // watching is left out because its callback tests isPaused itself.
  for (engine::Task* task : {&blinkTimer, &watchTimer, &hurtTimer}) task->pause();
}

void Face::resume() {
  isPaused = false;
  watchTimer.resume();
  hurtTimer.resume();
  // A stun holds the blink as well. Whichever of the stun and the pause ends last lets it go on,
  // here or in endStun.
  if (!isStunned) blinkTimer.resume();
}

/// The hurt eye is drawn as the right one, so the left one is its mirror image.
void Face::setEyes(std::string_view look) {
  leftEye.setSequence(look);
  rightEye.setSequence(look);
  leftEye.xScale = look == "hurt" ? -1 : 1;
}

void Face::relax() {
  face.setSequence("default");
  mouth.setSequence("default");
  setEyes("default");
}

void Face::hurt() {
  mouth.setSequence("hurt");
  setEyes("hurt");
}

void Face::wince() {
  hurt();
  face.setSequence("blink");
  hurtTimer = context.clock.after(winceTime, [this] {
    // A blink may have changed the eyes and face since, so the mouth tells whether the wince still
    // shows. A mouth that the frenzy has opened is left alone.
    if (mouth.sequence() == "hurt") relax();
  });
}

void Face::setFrenzy(bool isOn) {
  if (isOn && frenzyMode) return;
  frenzyMode = isOn;
  // The mouth changes at once, but the eyes take the new look at the next gaze or when a blink
  // opens them.
  eyeSequence = isOn ? "googoo" : "default";
  mouth.setSequence(isOn ? "open" : "default");
}

void Face::stun() {
  isStunned = true;
  blinkTimer.pause();
  hurt();
  face.setSequence("blink");
  eyes.setPosition(eyesRest);
}

void Face::endStun() {
  // The stun may have caught a blink half done, and a leftover isBlinking would keep the eyes from
  // moving.
  isStunned = isBlinking = false;
  if (!isPaused) blinkTimer.resume();
}

void Face::concentrate() {
  watching.cancel();
  eyes.setPosition(eyesRest);
  setEyes("blink");
  face.setSequence("blink");
}

void Face::despair() {
  // With the timers cancelled, no blink or end of a wince can replace the hurt look.
  hide();
  hurt();
}

void Face::blinkTime() {
  // The wait is drawn as the eyes open, after whatever else the game has drawn while they were shut.
  const auto openAndRest = [this](int shortest, int longest) {
    // The limits are captured by value because this runs after blinkTime has returned.
    return [this, shortest, longest] {
      openEyes();
      blinkTimer = context.clock.after(context.random.between(shortest, longest) * 1ms, [this] { blinkTime(); });
    };
  };
  closeEyes();
  if (context.random.between(1, 2) == 1) {
    blinkTimer = context.clock.sequence().wait(singleBlink).then(openAndRest(1500, 2500));
  } else {
    // A double blink: shut for 60 ms, open for 250, shut for 60, then open for 2 to 3.5 seconds
    // until the next one.
    blinkTimer = context.clock.sequence()
                     .wait(quickBlink)
                     .then([this] { openEyes(); })
                     .wait(betweenQuickBlinks)
                     .then([this] { closeEyes(); })
                     .wait(quickBlink)
                     .then(openAndRest(2000, 3500));
  }
}

void Face::closeEyes() {
  isBlinking = true;
  setEyes("blink");
  face.setSequence("blink");
  eyes.setPosition(eyesRest);
}

void Face::openEyes() {
  isBlinking = false;
  setEyes(eyeSequence);
  face.setSequence("default");
}

void Face::watchFruit() {
  watching = context.clock.eachFrame([this] {
    if (!watchTimer && !isBlinking && !isStunned && !isPaused) moveEyes();
  });
}

void Face::moveEyes() {
  const std::optional<Vec2> way = wayToNearest();
  const double angle = way ? std::atan2(way->y, way->x) : 0;
  // A way of (30, 40) has the direction (0.6, 0.8), so the eyes go to (0, -3) + (3, 4) = (3, 1).
  // With no object the factor is 0 and they return to rest.
  eyes.setPosition(eyesRest + Vec2{std::cos(angle), std::sin(angle)} * (way ? eyeReach : 0));
  if (frenzyMode) {
    eyeSequence = way ? "googoo" : "default";
    setEyes(eyeSequence);
    mouth.setSequence(!way ? "default" : context.random.between(1, 2) == 1 ? "open" : "ooh");
  }
  // An empty wait that serves as a gate: until it ends, watchFruit doesn't call moveEyes.
  watchTimer = context.clock.sequence().wait(gazeTime);
}

std::optional<Vec2> Face::wayToNearest() const {
  std::optional<Vec2> nearest;
  if (collision == nullptr) return nearest;
  const engine::Transform toHead = head.toContent().inverse();
  for (const BounceObject* object : collision->objects()) {
    // Both points are in the head's coordinates, so the head's own movement doesn't skew the
    // direction. Of two equally near objects the first stays.
    const Vec2 way = toHead(object->group.localToContent({})) - eyes.position();
    if (!nearest || way.length() < nearest->length()) nearest = way;
  }
  return nearest;
}

}  // namespace zumbalo::gameplay
