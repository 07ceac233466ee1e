/*
 * Lets monsters touch the child and checks what a hit does to sleep, symbols, shield, sound and
 * time. A touch lowers the remaining sleep unless the shield takes it, the display follows that
 * value, and the hit slows time to 0.1 for a moment. The tests then combine this with pick-ups and
 * a pause, which compete for the same sleep value and time scale. The last one checks picture
 * numbers without loading a level.
 */
#include "engine/services/Device.h"
#include "game/level/flow/scr_pause.h"
#include "game/level/scr_roomController.h"
#include "LevelFixture.h"

using Ctl = scr_sceneManager;

namespace {
// Counts the visible symbols, so it stays within 0 to 3 even when the sleep is 4 or -1.
int symbols(scr_healthDisplay& d) {
  return int(d.z1->activeSelf()) + int(d.z2->activeSelf()) + int(d.z3->activeSelf());
}
}  // namespace

TEST_F(LevelTest, EachMonsterTouchCostsOneSleepUntilTheNightIsLost) {
  load();
  EXPECT_FLOAT_EQ(stats->remainingHealth, 3);
  EXPECT_EQ(symbols(*display), 3);
  EXPECT_FALSE(shown("BadDream"));  // hid itself on the first frame
  EXPECT_EQ(shake.activeShakes(), 0u);
  seconds(1.1);
  ASSERT_TRUE(Ctl::interactionOn);

  // The counter may not start at 0 here, so only its increase is checked.
  const auto vibrations = eng::Device::vibrationCount();
  auto& m = touchChild();
  frames(2);
  EXPECT_FLOAT_EQ(stats->remainingHealth, 2);
  EXPECT_EQ(symbols(*display), 2);
  EXPECT_TRUE(shown("BadDream"));
  EXPECT_EQ(shake.activeShakes(), 1u);
  EXPECT_EQ(eng::Device::vibrationCount(), vibrations + 1);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);
  auto* music = controller->gameObject().getComponent<eng::AudioSource>();
  EXPECT_FLOAT_EQ(music->volume(), 0.2f);
  EXPECT_EQ(obj("MusicLibrary")->getComponent<eng::AudioSource>()->clip(), hitSound);
  engine.destroy(m);
  // Long enough to outlast the slow motion of 0.9 s.
  seconds(1);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
  EXPECT_FLOAT_EQ(music->volume(), 1);
  EXPECT_FALSE(Ctl::lost);

  hitChild();
  EXPECT_EQ(symbols(*display), 1);
  hitChild();
  EXPECT_EQ(symbols(*display), 0);
  EXPECT_TRUE(Ctl::lost);
  EXPECT_FALSE(Ctl::interactionOn);
  hitChild();  // later touches keep counting down
  EXPECT_FLOAT_EQ(stats->remainingHealth, -1);
  EXPECT_EQ(symbols(*display), 0);
}

TEST_F(LevelTest, ExtraZShieldAbsorbsOneTouch) {
  load();
  auto* shield = obj("ExtraZ");
  EXPECT_FALSE(shield->activeSelf());
  shield->setActive(true);
  auto& m = touchChild();
  frames(2);
  EXPECT_FLOAT_EQ(stats->remainingHealth, 3);
  EXPECT_FALSE(shield->activeSelf());
  EXPECT_TRUE(shown("BadDream"));
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);  // the shielded hit slows time too
  engine.destroy(m);
  seconds(1);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
  hitChild();
  EXPECT_FLOAT_EQ(stats->remainingHealth, 2);
}

TEST_F(LevelTest, BombBoxEndsTheNightThroughTheShield) {
  load();
  obj("ExtraZ")->setActive(true);
  hitChild("scary_box");
  // One box takes all three at once, and the shield is used up without absorbing it.
  EXPECT_FLOAT_EQ(stats->remainingHealth, 0);
  EXPECT_EQ(symbols(*display), 0);
  EXPECT_FALSE(obj("ExtraZ")->activeSelf());
  EXPECT_TRUE(Ctl::lost);
}

TEST_F(LevelTest, HitAfterAPlusOneStillSlowsTime) {
  load();
  hitChild();
  seconds(1);
  stats->remainingHealth += 1;  // plus-one pick-up: 3 again
  stats->remainingHealth += 1;  // and beyond full: 4
  // No frame runs between the pick-ups and this hit, so the display goes from 2 to 3 although
  // sleep fell from 4. A hit recognised only by a lower value than last drawn would be missed.
  hitChild();
  EXPECT_EQ(symbols(*display), 3);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);
  seconds(1);
  hitChild();  // 2 again, the value the display last saw before the pick-ups
  EXPECT_EQ(symbols(*display), 2);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);
}

// The pause button, Escape and the app leaving the screen all set time to 0; the slow motion
// of a hit in the moment before must neither undo that nor end it.
TEST_F(LevelTest, APauseDuringTheHitSlowMotionHoldsUntilResumed) {
  scr_pause* pause = nullptr;
  // The lambda fills the pointer during load(), so it is null until then.
  extra = [&pause](eng::Staging& st) { pause = &st.create("PauseMenu").addComponent<scr_pause>(); };
  load();
  seconds(1.1);
  auto& m = touchChild();
  frames(2);
  ASSERT_FLOAT_EQ(eng::Time::scale(), 0.1f);
  engine.destroy(m);

  pause->TogglePause();
  frames(1);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0);  // inside the slow motion's 0.9 s
  seconds(1.5);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0);  // after its end
  EXPECT_FALSE(Ctl::interactionOn);

  // The slow motion has run out during the pause, so resuming must return to 1, not 0.1.
  pause->TogglePause();
  frames(2);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
  EXPECT_TRUE(Ctl::interactionOn);
  EXPECT_FLOAT_EQ(controller->gameObject().getComponent<eng::AudioSource>()->volume(), 1);
}

TEST(RoomPictures, ChildPictureByStarsOrMotivation) {
  // One to three stars give 3 minus the stars; no stars give -1.
  const std::pair<int, int> wins[] = {{3, 0}, {2, 1}, {1, 2}, {0, -1}};
  for (auto [stars, girl] : wins) EXPECT_EQ(scr_roomController::GirlForWin(stars), girl);
  // Motivation 0 to 3 gives 6 minus the value, 4 shares picture 6 with 0, and 5 gives -1.
  const std::pair<int, int> losses[] = {{3, 3}, {2, 4}, {1, 5}, {0, 6}, {4, 6}, {5, -1}};
  for (auto [moral, girl] : losses) EXPECT_EQ(scr_roomController::GirlForLoss(moral), girl);
}
