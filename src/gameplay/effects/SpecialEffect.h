#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"
#include "gameplay/effects/Star.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

/// The flash behind the ape during a special: stars and a halo that swell and shrink, then a disc that bursts.
/// The ape keeps a few in a pool.
class SpecialEffect : public shell::Poolable {
public:
  SpecialEffect(shell::Context& services, engine::Group& ape);

  void show();
  void showPhase1(engine::Millis time);
  void showPhase2(engine::Millis time);
  /// Also returns it to its pool.
  void hide();

private:
  shell::Context& context;
  engine::Group group;
  engine::Group phase1G{group, engine::hidden};
  engine::Group polyG{phase1G};
  Star poly;
  Star poly2;
  engine::Circle disc;
  engine::Image halo;
  engine::Group phase2G{group, engine::hidden};
  engine::Circle burst;
  engine::Circle core;
  engine::Tasks tweens;
};

}  // namespace zumbalo::gameplay
