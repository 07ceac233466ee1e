// The special guns on the real toy prefabs, firing the real projectiles from a pool.
#include "tests/game/toys/PlayableToyRig.h"

namespace {

using SpecialGuns = PlayableToyRig;

// A null pointer counts as not shown, and only the object's own active flag is read, not its
// parents'.
bool shown(const eng::GameObject* o) { return o && o->activeSelf(); }

// The touch stays down for the whole test, so the only thing that can end the throwing is an empty
// hand. A boomerang caught during the loop would raise the count and fail the step-down check.
TEST_F(SpecialGuns, TheKangarooShowsTheBoomerangsInHandAndSwingsOnEachThrow) {
  auto& gun = toy<scr_gunBoomerang>("01_kangaroo_play");
  ASSERT_EQ(gun.clipSize, 4);
  EXPECT_FLOAT_EQ(gun.hitval, 0.84f);
  auto* swing = gun.characterBody->getComponent<eng::Animator>();
  ASSERT_NE(swing, nullptr);
  struct Hand {
    int left;
    bool held, extra1, extra2;
  };
  // One row per count left, from full to empty, with seen as the index of the current row. Four
  // left shows only the held one. At three left the picture matches the count: one held and two
  // extras.
  const Hand hands[] = {{4, true, false, false},
                        {3, true, true, true},
                        {2, true, true, false},
                        {1, true, false, false},
                        {0, false, false, false}};
  down();
  int seen = 0, swings = 0;
  for (int k = 0; k < 120 && seen < 5; ++k) {
    const int before = gun.bulletsLeft;
    frames(1);
    if (swing->getBool("swingNow")) ++swings;
    // The flag has to be true on exactly the frames where the count drops, so it works as a
    // one-frame pulse and swings ends up equal to the number of throws.
    EXPECT_EQ(swing->getBool("swingNow"), gun.bulletsLeft < before) << "frame " << k;
    const Hand& h = hands[seen];
    if (gun.bulletsLeft != h.left) {
      ASSERT_EQ(gun.bulletsLeft, h.left - 1) << "one throw at a time";
      ++seen;
    }
    // The row is looked up again because seen may have moved on in this same frame.
    const Hand& now = hands[seen];
    EXPECT_EQ(shown(gun.holdingBoomerang), now.held) << now.left << " in hand";
    EXPECT_EQ(shown(gun.extraBoomerang1), now.extra1) << now.left << " in hand";
    EXPECT_EQ(shown(gun.extraBoomerang2), now.extra2) << now.left << " in hand";
  }
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(swings, 4);
  frames(30);
  EXPECT_EQ(gun.bulletsLeft, 0) << "no boomerang in hand, none thrown";
}

TEST_F(SpecialGuns, ABoomerangTurnsAtItsFirstContactHurtsOnTheWayBackAndIsCaught) {
  auto& gun = toy<scr_gunBoomerang>("01_kangaroo_play");
  HitRecorder& first = thing("ghost", 3);
  HitRecorder& behind = thing("ghost", 4.5f);
  holdUntil([&] { return gun.bulletsLeft == 3; });
  eng::GameObject* thrown = firstActive("bullet2");
  ASSERT_NE(thrown, nullptr);
  auto* flight = thrown->getComponent<scr_moveBullet2>();
  // The count drops at the throw, but the contact comes some frames later, so the flight itself is
  // polled.
  for (int k = 0; k < 60 && !flight->hitSomething; ++k) frames(1);
  ASSERT_TRUE(flight->hitSomething);
  EXPECT_EQ(first.bullets, std::vector<float>{0.84f});
  EXPECT_LT(thrown->transform().position().x, 3.f) << "the monster did not stop it on the far side";
  // Placed only after the turn: at x = 1.5 it stands between the gun and the first monster, and
  // would have taken the outward contact itself.
  HitRecorder& onTheWayBack = thing("ghost", 1.5f);
  for (int k = 0; k < 120 && thrown->activeSelf(); ++k) frames(1);
  EXPECT_FALSE(thrown->activeSelf());
  EXPECT_EQ(onTheWayBack.bullets, std::vector<float>{0.84f});
  EXPECT_TRUE(behind.bullets.empty()) << "the first contact turned it";
  EXPECT_EQ(first.bullets.size(), 1u);
  EXPECT_EQ(gun.bulletsLeft, 4) << "caught where it was thrown";
  // The boomerang is inactive by now but keeps its last position, which must lie within catching
  // reach of where it started.
  EXPECT_LT(std::abs(thrown->transform().position().x - flight->originPos.x), scr_moveBullet2::kCatchReach);
}

TEST_F(SpecialGuns, AWallTurnsABoomerangBackToo) {
  auto& gun = toy<scr_gunBoomerang>("01_kangaroo_play");
  thing("room", 5);
  holdUntil([&] { return gun.bulletsLeft == 3; });
  // Long enough for the way out to x = 5 and back. A full count then means it was caught, not
  // merely lost.
  seconds(2);
  EXPECT_EQ(gun.bulletsLeft, 4);
  EXPECT_EQ(activeCount("bullet2"), 0);
}

TEST_F(SpecialGuns, ABigMagicShotHurtsEveryMonsterFiveTimesOverASmallOneStopsAtTheFirst) {
  auto& gun = toy<scr_gunSuperHot>("11_unicorn_play");
  ASSERT_GT(gun.specialShots, 0);
  HitRecorder* row[] = {&thing("ghost", 2), &thing("ghost", 3), &thing("ghost", 4)};
  thing("room", 7);
  holdUntil([&] { return gun.bulletsLeft == gun.clipSize - 1; });
  seconds(2);
  // A vector of exactly one value checks two things at once: the shot went on through the row, and
  // it hit no monster twice while overlapping it.
  for (HitRecorder* m : row) EXPECT_EQ(m->bullets, std::vector<float>{gun.hitval * 5});
  EXPECT_EQ(activeCount("bullet_magic1_big"), 0) << "gone at the end of its flight";

  // The count left decides the kind of shot. With a clip of 10 and 3 special shots, for example,
  // counts 10, 9 and 8 throw big ones and 7 throws the first small one.
  gun.bulletsLeft = gun.clipSize - gun.specialShots;  // the big ones are spent
  holdUntil([&] { return gun.bulletsLeft == gun.clipSize - gun.specialShots - 1; });
  seconds(1);
  // The hits pile up across both shots, so the first monster now has two entries while the others
  // still have only the one from the big shot.
  EXPECT_EQ(row[0]->bullets, (std::vector<float>{gun.hitval * 5, gun.hitval}));
  EXPECT_EQ(row[1]->bullets.size(), 1u);
  EXPECT_EQ(row[2]->bullets.size(), 1u);
}

TEST_F(SpecialGuns, TheMagicGunRegainsOneShotPerCoolDownRateOnlyWhileNothingIsHeld) {
  auto& gun = toy<scr_gunSuperHot>("11_unicorn_play");
  down();
  int lowest = gun.bulletsLeft;
  for (int k = 0; k < 60; ++k) {
    frames(1);
    EXPECT_LE(gun.bulletsLeft, lowest) << "a shot came back under a held touch";
    lowest = gun.bulletsLeft;
  }
  up();
  // At least three shots must be missing, so that three regains give two or more intervals to
  // measure below.
  ASSERT_LT(lowest, gun.clipSize - 2);
  std::vector<int> regainedAt;
  for (int k = 0, last = gun.bulletsLeft; k < 600 && gun.bulletsLeft < gun.clipSize; ++k) {
    frames(1);
    if (gun.bulletsLeft == last + 1) regainedAt.push_back(k);
    ASSERT_LE(gun.bulletsLeft, last + 1);
    last = gun.bulletsLeft;
  }
  ASSERT_EQ(static_cast<int>(regainedAt.size()), gun.clipSize - lowest);
  // The rate is cut to whole frames, and the tolerance of one frame absorbs the remainder. Only
  // gaps between regains are measured, since the wait for the first one also depends on when the
  // touch ended.
  const int rateFrames = static_cast<int>(gun.coolDownRate * 60);
  for (size_t k = 1; k < regainedAt.size(); ++k)
    EXPECT_NEAR(regainedAt[k] - regainedAt[k - 1], rateFrames, 1);
}

// The touch is released only after the last check, so the whole cooling runs under a held finger,
// which would block the ordinary regain of single shots.
TEST_F(SpecialGuns, AnEmptiedMagicClipCoolsAtDoubleSpeedWhateverIsHeld) {
  auto& gun = toy<scr_gunSuperHot>("11_unicorn_play");
  down();
  for (int k = 0; k < 600 && !gun.gunCoolingDown; ++k) frames(1);
  ASSERT_TRUE(gun.gunCoolingDown);
  EXPECT_EQ(gun.bulletsLeft, 0);
  int cooling = 0;
  for (; cooling < 600 && gun.gunCoolingDown; ++cooling) frames(1);
  EXPECT_EQ(gun.bulletsLeft, gun.clipSize);
  // Frames become seconds at 60 a second. A coolDownTime of 4 s, for example, should take about
  // 120 frames, give or take two.
  EXPECT_NEAR(cooling / 60.0, gun.coolDownTime / 2, 2.0 / 60);
  up();
}

TEST_F(SpecialGuns, ALaserChargesAtHalfSpeedWhileFiringAndItsThinBeamHurtsTheFirstMonster) {
  auto& gun = toy<scr_gun_laser>("10_owl_play");
  HitRecorder& m = thing("ghost", 3);
  thing("room", 7);
  auto* beam = gunObj->getComponent<eng::LineRenderer>();
  ASSERT_NE(beam, nullptr);
  EXPECT_FALSE(beam->enabled());
  down();
  // Counts the frames up to the first hit; the charge check below needs them to know how long the
  // touch has been down.
  int held = 0;
  for (; held < 60 && m.rays.empty(); ++held) frames(1);
  ASSERT_FALSE(m.rays.empty());
  EXPECT_TRUE(beam->enabled());
  EXPECT_FLOAT_EQ(beam->width, 0.2f);
  ASSERT_EQ(beam->points.size(), 2u);
  EXPECT_NEAR(beam->points[1].x, 2.8f, 0.05f) << "the beam ends on the monster's edge";
  // Shown a tenth of a second (its first frame counts), before the next shot 0.2 s on.
  frames(4);
  EXPECT_TRUE(beam->enabled()) << "at 0.083 s";
  frames(2);
  EXPECT_FALSE(beam->enabled()) << "at 0.117 s";
  // Held frames plus the six just run plus these make one full rechargeTime under the touch, which
  // at half speed fills 50 percent.
  frames(static_cast<int>(gun.rechargeTime * 60) - held - 6);
  EXPECT_NEAR(gun.percentageFill, 50, 2);
  EXPECT_EQ(gun.secAttackCartActive, 0);
  for (float v : m.rays) EXPECT_FLOAT_EQ(v, gun.hitval);
  up();
  // Released, the charge runs at full speed, so the missing half takes half of rechargeTime; the
  // extra 0.05 s is margin.
  seconds(gun.rechargeTime / 2 + 0.05);
  EXPECT_EQ(gun.secAttackCartActive, 1);
  EXPECT_FALSE(beam->enabled()) << "a thin beam shows a tenth of a second";
}

TEST_F(SpecialGuns, ASecondaryBeamHeldOnOneMonsterDealsItsDamagePerSecondTimesItsDuration) {
  auto& gun = toy<scr_gun_laser>("10_owl_play");
  HitRecorder& m = thing("ghost", 3);
  thing("room", 7);
  // The charges are handed over directly instead of waiting for them to build up, and one frame
  // lets the gun notice them.
  gun.secAttackCartActive = gun.secondayAttackCartridge;
  frames(1);
  ASSERT_TRUE(gun.secondaryFire);
  holdUntil([&] { return gun.secFireNow; });
  ASSERT_TRUE(gun.secFireNow);
  EXPECT_FLOAT_EQ(gunObj->getComponent<eng::LineRenderer>()->width, 1.5f);
  seconds(gun.secFireDuration + 0.5);
  EXPECT_FALSE(gun.secFireNow);
  // The damage must not depend on the number of frames: 10 per second over 3 s, for example, adds
  // up to 30 however many rays carried it.
  EXPECT_NEAR(m.total(), gun.secodaryHitVal * gun.secFireDuration, 1e-3);
  EXPECT_EQ(gun.secAttackCartActive, gun.secondayAttackCartridge - 1) << "one charge used";
}

TEST_F(SpecialGuns, TheBombThrowerThrowsAClipAtItsRateThenWaitsItsReload) {
  auto& gun = toy<scr_gunBomb>("09_elephant_play");
  ASSERT_EQ(gun.bulletName, "sticky_bomb");
  std::vector<int> throwsAt;
  down();
  for (int k = 0, last = gun.bulletsLeft; k < 400 && throwsAt.size() < static_cast<size_t>(gun.clipSize) + 1;
       ++k) {
    frames(1);
    // Any change is recorded, not just a drop. With a clip of 3, entries 0 to 2 are the throws and
    // entry 3 is the clip coming back, so the last gap measures the reload and the earlier ones
    // the fire rate.
    if (gun.bulletsLeft != last) throwsAt.push_back(k);
    last = gun.bulletsLeft;
  }
  up();
  ASSERT_EQ(throwsAt.size(), static_cast<size_t>(gun.clipSize) + 1);
  for (int k = 1; k < gun.clipSize; ++k)
    EXPECT_NEAR(throwsAt[k] - throwsAt[k - 1], gun.gunFireRate * 60, 1.5);
  EXPECT_NEAR(throwsAt[gun.clipSize] - throwsAt[gun.clipSize - 1], gun.reloadTime * 60, 1.5);
  EXPECT_GE(activeCount("sticky_bomb"), 1);
}

}  // namespace
