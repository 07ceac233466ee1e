// The boss's face and hands sway inside its body all night: their colliders must follow without
// being split and made again, frame after frame.
#include "engine/physics/PhysicsWorld.h"
#include "support/RealScenes.h"

namespace {

class BossColliders : public RealScenes {
 protected:
  eng::PhysicsWorld world{engine};
};

TEST_F(BossColliders, SwayingPartsKeepTheirFixtures) {
  open("test_boss");
  frames(120);
  int framesWithBuilds = 0;
  constexpr int kFrames = 1200;
  for (int i = 0; i < kFrames; ++i) {
    size_t before = world.fixtureBuildCount();
    frames(1);
    if (world.fixtureBuildCount() != before) ++framesWithBuilds;
  }
  // Monsters coming out of the pool build theirs; that is a few frames in a hundred.
  EXPECT_LT(framesWithBuilds, kFrames / 10);
}

}  // namespace
