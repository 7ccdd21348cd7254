/*
 * Draws the two-part flash of a special inside the ape's own group. `show` opens the outer group
 * and puts it at the back, but nothing is seen until a phase shows its own subgroup. Each phase
 * hides that subgroup when done, yet neither returns the flash to its pool, so the caller must
 * finish with `hide`.
 */
#include "gameplay/effects/SpecialEffect.h"

#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr engine::Color yellow{1, 1, 0};
constexpr double starScale = 3;
constexpr double discRadius = 60;
constexpr double coreRadius = 35;

}  // namespace

SpecialEffect::SpecialEffect(shell::Context& services, engine::Group& ape)
    : context(services),
      group(ape, {.x = -10, .isVisible = false}),
      poly(polyG, yellow, {.scl = starScale}),
      poly2(polyG, yellow, {.scl = starScale, .rotation = 90}),
      disc(phase1G, discRadius),
      halo(phase1G, context.sprites.frame("specialeffect/halo1")),
      burst(phase2G, discRadius, {.fill = yellow, .gradient = {{engine::colors::white}}}),
      core(phase2G, coreRadius) {
  halo.tint = yellow;
}

void SpecialEffect::show() {
  group.isVisible = true;
  group.toBack();
}

void SpecialEffect::showPhase1(engine::Millis time) {
  phase1G.showAt({.scl = engine::tinyScale});
  // For a time of 400 ms the group swells for 200 and shrinks for 200, while the stars turn
  // through all 400.
  tweens += context.clock.tween(phase1G)
                .to({.scl = 1}, time / 2)
                .to({.scl = engine::tinyScale}, time / 2, engine::ease::outQuad)
                .then([this] { phase1G.isVisible = false; });
  // An earlier showing may have left the stars at 180, and a tween to 180 would then not turn
  // them.
  polyG.rotation = 0;
  tweens += context.clock.tween(polyG).to({.rotation = 180}, time);
}

void SpecialEffect::showPhase2(engine::Millis time) {
  phase2G.showAt({.scl = 2});
  // The disc of radius 60 grows from 120 to 600 in the group's terms, mostly near the end because
  // of the easing.
  tweens += context.clock.tween(phase2G).to({.scl = 10, .alpha = 0}, time, engine::ease::inExpo).then([this] {
    phase2G.isVisible = false;
  });
}

void SpecialEffect::hide() {
  tweens.cancel();
  group.isVisible = phase1G.isVisible = phase2G.isVisible = false;
  dispose();
}

}  // namespace zumbalo::gameplay
