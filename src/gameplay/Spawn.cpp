/*
 * Runs the schedule of a game from the events on the scope. The timer throws one entry of a group
 * and is set again for the next, while objects that have been played out are counted apart; when
 * that count reaches the group's size, the next group is drawn. `state` decides which events
 * matter: a frenzy can break in only on the groups, and the bonus rain can only follow a game
 * over.
 */
#include "gameplay/Spawn.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {

Spawn::Spawn(shell::Context& services, Scope& gameScope, ObjectPools& pools)
    : context(services),
      scope(gameScope),
      objects(pools),
      lottery(context, scope),
      frenzy(context, scope, objects, [this] { spawnObjectFromJson(); }),
      bonus(context, scope, objects) {
  listen();
}

void Spawn::listen() {
  listeners += scope.on<Init>([this](auto& event) {
    mode = event.mode;
    paused = false;
    state = State::Idle;
  });
  listeners += scope.on<StartSpawn>([this] { startSpawn(); });
  listeners += scope.onAny<ObjectGoal, HitsBomb, SpawnTrack, Dead>([this] { onObjectGoal(); });
  listeners += scope.on<StartFruitFrenzy>([this] { specialSpawn(); });
  listeners += scope.on<GameOver>([this] { stop(State::GameOver); });
  listeners += scope.on<StartFruitBonus>([this] { bonusSpawn(); });
  listeners += scope.onAny<Reset, Exit>([this] {
    stop(State::Idle);
    // `stop` leaves the bonus rain alone, so it has to be ended here.
    bonus.stop();
  });
  listeners += scope.on<Pause>([this] {
    // Kept as a flag as well, since pausing the tasks does nothing for a rain that starts later.
    paused = true;
    spawnTimer.pause();
    frenzy.pause();
    bonus.pause();
  });
  listeners += scope.on<Resume>([this] {
    paused = false;
    spawnTimer.resume();
    frenzy.resume();
    bonus.resume();
  });
}

void Spawn::startSpawn() {
  // A game that was over before its READY banner had gone stays over.
  if (scope.firstPlay || state == State::GameOver) return;
  levelSpawn = context.config().game.defaultlevelspawn;
  groupsAtLevel = 0;
  spawnObjectFromJson();
}

void Spawn::spawnObjectFromJson() {
  const shell::GameConfig& rules = context.config().game;
  const shell::SpawnLevel& level = rules.spawnformula.at(levelSpawn);
  state = State::Groups;
  // This points into the config without copying, and the group needs at least one entry, because
  // `spawn` reads the first before any check of the size.
  group = &rules.spawnData.groups.at(context.random.between(level.startindex, level.endindex));
  thrown = 0;
  resolved = 0;
  spawn();
  // With a `turn` of 3, the third group raises the level and the fourth is the first from the new
  // range. At the top level the counting stops.
  if (levelSpawn < rules.spawnformula.top() && ++groupsAtLevel >= level.turn) {
    ++levelSpawn;
    groupsAtLevel = 0;
  }
}

void Spawn::spawn() {
  next = lottery.getLuckyItem(mode);
  spawnTimer = context.clock.after((*group)[thrown].delay, [this] {
    objects.show(next.kind, {.entry = (*group)[thrown], .bounceTime = next.isLucky ? 1 : 0});
    if (++thrown < group->size()) spawn();
  });
}

void Spawn::onObjectGoal() {
  if (state == State::Groups && ++resolved >= group->size()) spawnObjectFromJson();
}

void Spawn::specialSpawn() {
  if (state != State::Groups) return;
  state = State::Frenzy;
  spawnTimer.cancel();
  frenzy.start();
}

void Spawn::bonusSpawn() {
  if (state != State::GameOver) return;
  bonus.start();
  if (paused) bonus.pause();  // The ape's fall, which leads here, goes on behind the pause menu.
}

void Spawn::stop(State then) {
  state = then;
  spawnTimer.cancel();
  // This also drops a pending calm wait, whose callback would otherwise begin a new group.
  frenzy.stop();
}

}  // namespace zumbalo::gameplay
