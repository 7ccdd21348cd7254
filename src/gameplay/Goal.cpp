/*
 * Shows the crate as two images around the flying objects and animates both halves alike, popping
 * in after the tutorial's first step and squashing at each goal. Both animations share one set of
 * tasks, which is cancelled before a new one begins.
 */
#include "gameplay/Goal.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

namespace ease = engine::ease;

constexpr engine::Vec2 place{250, 100};
constexpr engine::Vec2 backOffset{0, -11};
constexpr auto popTime = 350ms;
constexpr double squashScale = 1.1;
constexpr auto squashTime = 170ms;

}  // namespace

Goal::Goal(shell::Context& services, engine::Group& playLayer, Scope& scope)
    : front(playLayer, services.sprites.frame("landscape/crate-front"), engine::hidden),
      context(services),
      back(playLayer, context.sprites.frame("landscape/crate-back"), engine::hidden) {
  listeners += scope.on<ObjectGoal>([this] { animGoal(); });
  listeners += scope.on<EndPhase1>([this] { animPopIn(); });
  listeners += scope.on<Start>([this, &scope] {
    if (!scope.firstPlay) show();
  });
}

void Goal::show() {
  scaling.cancel();
  front.showAt({}, place);
  back.showAt({}, place + backOffset);
  back.toBack();
  front.toFront();
  // Nodes added to the layer later would cover the front, so it is raised again every frame. The
  // check keeps to one callback over repeated shows.
  if (!stayingInFront) stayingInFront = context.clock.eachFrame([this] { front.toFront(); });
}

void Goal::animPopIn() {
  show();
  for (engine::Image* half : {&front, &back}) {
    half->setScale(engine::tinyScale);
    scaling += context.clock.tween(*half).to({.scl = 1}, popTime, ease::outBack);
  }
}

void Goal::animGoal() {
  // Otherwise a pop-in or an earlier squash would go on writing the same scale. The new chain
  // starts from the scale reached and still ends at 1.
  scaling.cancel();
  for (engine::Image* half : {&front, &back}) {
    scaling += context.clock.tween(*half)
                   .to({.scl = squashScale}, squashTime, ease::outQuad)
                   .to({.scl = 1}, squashTime, ease::inOutQuad);
  }
}

}  // namespace zumbalo::gameplay
