/*
 * Checks which scoped objects follow a pause: those that are shown stop and go on afterwards, and
 * one idle in its pool is left alone.
 */
#include <gtest/gtest.h>

#include "gameplay/ScopedObjects.h"
#include "support/Rig.h"

namespace zumbalo::gameplay {
namespace {

TEST(ScopedObjects, OnlyThoseThatAreShownPauseWithTheGame) {
  test::Rig rig;
  Scope scope{rig.context};
  shell::Pool<InstanceClass> pool{2, rig.context, scope.group, scope};
  StaticClass single{rig.context, scope.group, scope};
  InstanceClass& fading = pool.get();
  const InstanceClass& idle = pool.get();

  scope.send(Init{});
  EXPECT_TRUE(single.isActive);
  EXPECT_FALSE(fading.isActive);

  fading.show();
  fading.animFadeOut();
  scope.send(Pause{});
  // The fade would be over within this second if the pause did not hold it; 500 ms of play finish
  // it later.
  rig.wait(1s);
  EXPECT_TRUE(fading.isActive && single.isPaused);
  EXPECT_FALSE(idle.isPaused);

  scope.send(Resume{});
  rig.wait(500ms);
  EXPECT_TRUE(fading.isInPool());
  EXPECT_FALSE(single.isPaused);
}

}  // namespace
}  // namespace zumbalo::gameplay
