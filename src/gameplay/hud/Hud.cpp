/*
 * Runs the scoring of a game and passes the results to the widgets through the layer. Start sends
 * them HudStart with the allowances for the game; from then on field events go through onPlay,
 * either to the keeper first or straight on to the layer. Pause and ShowGameOverMenu publish the
 * tally, and Quit fades the group out. The mode arrives with Init, which must therefore precede
 * Start for HudStart to carry it.
 */
#include "gameplay/hud/Hud.h"

#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {
namespace {

using shell::Upgrade;

constexpr auto fadeInTime = 500ms;
/// How many times as long as the menus take to come in the HUD takes to go.
constexpr double fadeOutFactor = 7;

}  // namespace

Hud::Hud(shell::Context& services, Scope& scene) : context(services), scope(scene) {
  listenToCourse();
  listenToField();
}

void Hud::listenToCourse() {
  listeners += scope.on<Init>([this](auto& event) {
    mode = event.mode;
    keeper.clear();
  });
  listeners += scope.on<Start>([this] {
    if (!scope.firstPlay) start();
  });
  listeners += scope.onAny<Pause, ShowGameOverMenu>([this] { scope.send(Statistic{keeper.tally()}); });
  listeners += scope.onAny<Reset, Exit>([this] { keeper.clear(); });
  // An event time of 300 ms gives a fade of 2100 ms.
  listeners += scope.on<Quit>([this](auto& event) { animOut(event.time * fadeOutFactor); });
}

template <engine::Event E, typename Listener>
void Hud::onPlay(Listener listener) {
  listeners += scope.on<E>([this, listener](const E& event) {
    // Tested at each event and not on subscribing, so listeners added in the constructor stay
    // silent until start() has run.
    if (hasStarted) listener(event);
  });
}

void Hud::listenToField() {
  onPlay<ObjectGoal>([this](auto& goal) { score(goal); });
  onPlay<Dead>([this](auto& event) {
    // The miss is recorded first, so that the multiplier sent below is the one that holds after
    // it.
    keeper.miss();
    layer.send(HudDead{.mult = keeper.mult(), .target = event.target});
  });
  onPlay<Lucky>([this](auto& event) { layer.send(HudLucky{event.target}); });
  onPlay<FrenzyOff>([this](auto& event) { layer.send(HudFrenzyOff{event.target}); });
  onPlay<SwipeUp>([this](auto& /*event*/) { special.begin(); });
}

void Hud::start() {
  hasStarted = true;
  layer.group.showAt({.alpha = 0});
  layer.group.toFront();
  fade = context.clock.tween(layer.group).to({.alpha = 1}, fadeInTime);

  const auto allowance = [this](Upgrade upgrade, const BoughtItem& bonus) {
    // The upgrade's value and the item's effect add up: 3 lives from the upgrade and 1 from the
    // item start the game with 4.
    return context.data.effectOf(upgrade).startvalue + bonus.effect();
  };
  keeper.start();
  // Set before HudStart goes out, which reads it back for the widgets.
  scope.specials = static_cast<int>(allowance(Upgrade::Specials, bonusSpecials));
  layer.send(HudStart{.mult = keeper.mult(),
                      .lives = static_cast<int>(allowance(Upgrade::Lives, bonusLives)),
                      .specials = scope.specials,
                      .maxTime = allowance(Upgrade::Clock, bonusTime),
                      .mode = mode});
}

void Hud::score(const ObjectGoal& goal) {
  // Must come before the send, which reads the multiplier and the total as this catch leaves them.
  const std::int64_t points = keeper.statisticScore(goal.points, goal.target.fruit());
  if (goal.target.kind == ObjectKind::SpecialFruit) ++scope.specials;
  layer.send(
      DistributePoints{.points = points, .mult = keeper.mult(), .score = keeper.tally().score, .target = goal.target});
}

void Hud::animOut(engine::Millis time) {
  fade = context.clock.tween(layer.group).to({.alpha = 0}, time).then([this] { layer.group.isVisible = false; });
}

}  // namespace zumbalo::gameplay
