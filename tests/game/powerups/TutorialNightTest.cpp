// Night 2's power-up tutorial on the real scene: whatever the player did before it, and however
// the night is paused under it, the slot it points at ends it.
#include <string>

#include "engine/ui/Button.h"
#include "game/level/scr_levelStats.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

using Ctl = scr_sceneManager;

class TutorialNight : public RealScenes {
 protected:
  static constexpr const char* kBarSlots[] = {
      "Canvas/HUD/PowerUpMaster/oneSlot/slot1",   "Canvas/HUD/PowerUpMaster/twoSlot/slot1",
      "Canvas/HUD/PowerUpMaster/twoSlot/slot2",   "Canvas/HUD/PowerUpMaster/threeSlot/slot1",
      "Canvas/HUD/PowerUpMaster/threeSlot/slot2", "Canvas/HUD/PowerUpMaster/threeSlot/slot3"};

  void startNight2() {
    open("level_2");
    engine.find("Canvas/startHolder/startButton")->getComponent<eng::Button>()->Press();
    frames(1);
    ASSERT_TRUE(Ctl::GameStart);
  }
  // Presses every slot of the bottom bar that shows; how many there were.
  int pressShownSlots() {
    int pressed = 0;
    for (const char* path : kBarSlots)
      if (shown(path)) {
        engine.find(path)->getComponent<eng::Button>()->Press();
        ++pressed;
      }
    return pressed;
  }
  // Plays on (the child kept awake) until the tutorial's hint shows; with `eager`, pressing
  // every slot the bar shows on the way, as a player who found the bar early does.
  bool untilTheHint(bool eager) {
    for (int guard = 0; guard < 60 * 120; ++guard) {
      if (shown("Canvas/tutor_powerUp")) return true;
      if (eager) pressShownSlots();
      keepChildAwake();
      frames(1);
    }
    return false;
  }
  void keepChildAwake() {
    if (auto* gc = engine.findWithTag("GameController"))
      if (auto* stats = gc->getComponent<scr_levelStats>()) stats->remainingHealth = stats->totalHealth;
  }
  bool held() { return eng::Time::scale() == 0.1f && !Ctl::interactionOn; }
};

TEST_F(TutorialNight, ASlotUsedBeforeTheTutorialCannotLeaveItWithNothingToPress) {
  startNight2();
  ASSERT_TRUE(untilTheHint(true));
  EXPECT_TRUE(held());
  for (int i = 0; i < 10; ++i) frames(1);
  EXPECT_TRUE(held()) << "the tutorial holds the night until its slot is pressed";
  EXPECT_GE(pressShownSlots(), 1) << "the tutorial points at a slot";
  frames(1);
  EXPECT_FALSE(shown("Canvas/tutor_powerUp"));
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_TRUE(Ctl::interactionOn);
  EXPECT_TRUE(store->loadBool(keys::introPowerUp));
}

TEST_F(TutorialNight, ItsHoldOutlastsThePauseMenuAndAHitsSlowMotion) {
  startNight2();
  ASSERT_TRUE(untilTheHint(false));
  pressBack();  // pause
  EXPECT_EQ(eng::Time::scale(), 0.0f);
  ASSERT_TRUE(shown("Canvas/Resume"));
  pressBack();  // resume
  frames(1);
  EXPECT_FALSE(shown("Canvas/Resume"));
  EXPECT_TRUE(shown("Canvas/tutor_powerUp"));
  EXPECT_TRUE(held()) << "resumed under the hint";

  eng::Time::setScale(1);  // what the end of a hit's slow motion does
  frames(1);
  EXPECT_TRUE(held()) << "after a hit's slow motion";

  EXPECT_GE(pressShownSlots(), 1);
  frames(1);
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_TRUE(Ctl::interactionOn);
}

}  // namespace
