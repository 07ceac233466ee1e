// The room lamp of the real level: steady until a moment after the scene starts, flickering
// while the night runs, steady again once it is over.
#include "engine/anim/Animator.h"
#include "game/level/scr_bulb.h"
#include "support/RealScenes.h"

namespace {

class Bulb : public RealScenes {};

TEST_F(Bulb, FlickersAfterItsOwnDelayAndCalmsWhenTheNightEnds) {
  open("level_3");
  auto* bulb = engine.findObjectOfType<scr_bulb>();
  ASSERT_NE(bulb, nullptr);
  ASSERT_NE(bulb->anim, nullptr);
  EXPECT_GE(bulb->delay, scr_bulb::kMinDelay);
  EXPECT_LE(bulb->delay, scr_bulb::kMaxDelay);
  EXPECT_FALSE(bulb->anim->getBool("Ghosts"));
  frames(static_cast<int>(bulb->delay * 60) + 3);
  EXPECT_TRUE(bulb->anim->getBool("Ghosts"));
  scr_sceneManager::lost = true;
  frames(1);
  EXPECT_FALSE(bulb->anim->getBool("Ghosts"));
}

}  // namespace
