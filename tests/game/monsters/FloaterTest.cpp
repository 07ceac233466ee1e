/*
 * Checks the floaters' life from the pool and back: entry frame, hit flash, shrinking, death,
 * points, bonus zone and drift. Each test makes its own level with just the pools it needs, runs a
 * frame, then spawns and hits. A hit changes health and size at once, but the sprite and the death
 * wait for the next frame. Removal comes in several kinds that must stay apart: a kill scores and
 * leaves an effect, the run's end leaves only the effect, and reaching the child leaves neither.
 */
#include <cmath>

#include "MonsterFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/monsters/scr_ghost_linearForce.h"

namespace {

using Floater = MonsterTest;

TEST_F(Floater, HitBeyondHealthDiesOnItsNextFrameAndCountsOnce) {
  makeLevel(floaterPools());
  frames(1);
  scr_ghost_main& f = spawnFloater({3, 2, 0});
  frames(2);

  // Two hits in one frame, both taken, neither kills on the spot.
  f.gameObject().sendMessage("HitByRay", 0.8f);
  f.gameObject().sendMessage("HitByRay", 0.8f);
  // The health is not held at zero: 1 - 1.6 leaves -0.6, and the second hit is still taken in
  // full.
  EXPECT_FLOAT_EQ(f.tempHealth, 1 - 1.6f);
  EXPECT_TRUE(f.gameObject().activeSelf());
  EXPECT_EQ(activeCount("ps_floater"), 0);

  frames(1);
  EXPECT_FALSE(f.gameObject().activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 10);
  EXPECT_EQ(activeCount("ps_floater"), 1);

  // More frames after the death must not count the same kill or its points again.
  frames(5);
  EXPECT_EQ(manager->kills, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 10);
}

TEST_F(Floater, ShrinksWithDamageAndFlashesTheHitFrame) {
  makeLevel(floaterPools());
  frames(1);
  scr_ghost_main& f = spawnFloater({-3, 2, 0});
  auto* sr = f.gameObject().getComponent<eng::SpriteRenderer>();
  EXPECT_EQ(sr->sprite, f.ghostEntry);
  // The entry frame lasts 0.1 s, so 0.15 s is just past it.
  seconds(0.15);
  EXPECT_EQ(sr->sprite, f.ghost);

  f.HitByBullet(0.5f);
  EXPECT_FLOAT_EQ(f.transform().localScale().y, 0.8f);  // halfway from minSize 0.6 to maxSize 1
  // The size has already changed with the hit itself, but the flash sprite needs a frame to show.
  frames(1);
  EXPECT_EQ(sr->sprite, f.ghostHit);
  seconds(0.2);
  EXPECT_EQ(sr->sprite, f.ghost);
  EXPECT_FALSE(f.gotHit);
}

// Taken away in the middle of its hit flash (it reached the child), then reused from the pool.
TEST_F(Floater, AReusedCopyArrivesOnItsEntryFrameSilently) {
  // With a single copy in the pool, the second spawn has to hand back the very floater that was
  // taken away in mid-flash.
  makeLevel({entry("ghost_floater", "monsters/floater", 1)});
  frames(1);
  scr_ghost_main& f = spawnFloater({2, 2, 0});
  seconds(0.2);
  f.HitByRay(0.3f);
  frames(1);
  ASSERT_TRUE(f.gotHit);
  f.gameObject().setActive(false);

  ASSERT_EQ(&spawnFloater({-2, 2, 0}), &f);
  frames(1);
  auto* sr = f.gameObject().getComponent<eng::SpriteRenderer>();
  EXPECT_EQ(sr->sprite, f.ghostEntry);
  EXPECT_FALSE(f.gotHit);
  EXPECT_FALSE(f.gameObject().getComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(Floater, AFreezerIsDrawnInFrontInEveryLife) {
  makeLevel({entry("floater_freezer", "monsters/floater_freezer", 1),
             entry("ghost_shield", "monsters/ghost_shield", 2), entry("shield_dead", "fx/shield_dead", 2),
             entry("ps_floater", "fx/ps_floater", 2)});
  frames(1);
  // The pool holds one freezer, so each pass is a further life of the same copy, and the drawing
  // order must hold in all of them, not just the first.
  for (int life = 0; life < 4; ++life) {
    SCOPED_TRACE(life);
    scr_ghost_main& f = spawnFloater({-2, 2, 0}, "floater_freezer");
    frames(1);
    EXPECT_EQ(f.gameObject().getComponent<eng::SpriteRenderer>()->sortingOrder, 25);
    f.HitByRay(100);
    frames(2);
  }
}

TEST_F(Floater, BonusZoneRaisesTheMultiplierAndAKillOutsideResetsIt) {
  makeLevel(floaterPools());
  eng::GameObject& zone = eng::instantiatePrefab(engine, "fx/bonusZone", nullptr, {0, 2, 0});
  frames(1);

  struct Kill {
    float x;
    int multiplier;
    float points;
    const char* text;
  };
  // The points are running totals for kills worth 10: 10 * 2 = 20, then 10 * 3 more makes 50, then
  // the kill outside adds a plain 10 for 60. A null text marks the kill outside the zone.
  const Kill kills[] = {{0, 2, 20, "2X"}, {0.5f, 3, 50, "3X"}, {-6, 1, 60, nullptr}};
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.multiplier);
    scr_ghost_main& f = spawnFloater({k.x, 2, 0});
    frames(3);  // a few physics steps in place: the zone is noticed while staying
    EXPECT_EQ(f.insideBonusZone, k.text != nullptr);
    f.HitByRay(5);
    frames(1);
    EXPECT_FALSE(f.gameObject().activeSelf());
    EXPECT_EQ(stats->pointsMultiplier, k.multiplier);
    EXPECT_FLOAT_EQ(stats->pointsCollected, k.points);
    if (k.text) {
      ASSERT_NE(f.textMeshPt, nullptr);
      EXPECT_EQ(f.textMeshPt->text, k.text);
      EXPECT_TRUE(f.textMeshPt->gameObject().activeSelf());
    }
  }
  (void)zone;
}

TEST_F(Floater, RunEndRemovesEveryMonsterAtOnceWithoutPointsOrKills) {
  makeLevel(floaterPools());
  frames(1);
  std::vector<scr_ghost_main*> fs = {&spawnFloater({-3, 2, 0}), &spawnFloater({0, 3, 0}),
                                     &spawnFloater({3, 2, 0})};
  // One floater is marked as in the zone and the multiplier raised, so that a removal wrongly
  // treated as a kill would show in points or text.
  fs[1]->insideBonusZone = true;
  stats->pointsMultiplier = 3;
  frames(1);

  scr_sceneManager::lost = true;
  frames(1);
  for (auto* f : fs) EXPECT_FALSE(f->gameObject().activeSelf());
  // The effect still plays for each of the three, although nothing is scored.
  EXPECT_EQ(activeCount("ps_floater"), 3);
  EXPECT_EQ(activeCount("textPoint"), 0);
  EXPECT_EQ(stats->pointsMultiplier, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 0);
  EXPECT_EQ(manager->kills, 0);
}

TEST_F(Floater, MirroredRightOfTheChildForItsWholeLifeIncludingItsDeathEffect) {
  makeLevel(floaterPools());
  frames(1);
  for (float x : {3.f, -3.f}) {
    SCOPED_TRACE(x);
    scr_ghost_main& f = spawnFloater({x, 2, 0});
    // Floaters to the right of the child are mirrored by a negative x scale, and damage must
    // change the size without losing that sign.
    const float sign = x > 0 ? -1.f : 1.f;
    EXPECT_FLOAT_EQ(f.transform().localScale().x, sign * f.maxSize);
    f.HitByRay(0.5f);
    EXPECT_FLOAT_EQ(f.transform().localScale().x, sign * 0.8f);
    // Together with the 0.5 before, this makes 1.1 against a health of 1, enough to kill.
    f.HitByRay(0.6f);
    frames(1);
    ASSERT_FALSE(f.gameObject().activeSelf());

    eng::GameObject* body = nullptr;
    // Looks for an effect near this floater, since the one from the first pass may still be active
    // on the other side.
    for (eng::GameObject* o : pool->poolDictionary.at("ps_floater"))
      if (o->activeSelf() && std::fabs(o->transform().position().x - x) < 0.5f) body = o;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().localScale(), f.transform().localScale());
    const float x0 = body->transform().position().x;
    seconds(0.5);
    // Despite the spacing, the two arguments are position().x < x0 and x > 0: the effect must move
    // left exactly when the floater was on the right.
    EXPECT_EQ(body->transform().position().x<x0, x> 0);  // drifts the way it faced
  }
}

TEST_F(Floater, VanishAloneScoresAndLeavesItAlive) {
  makeLevel(floaterPools());
  frames(1);
  scr_ghost_main& f = spawnFloater({2, 2, 0});
  frames(1);
  // Vanish gives the points and the effect only. Switching the floater off and counting the kill
  // are not part of it, so a caller that wants a death has to see to those as well.
  EXPECT_EQ(f.gameObject().sendMessage("Vanish"), 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 10);
  EXPECT_EQ(activeCount("ps_floater"), 1);
  frames(2);
  EXPECT_TRUE(f.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(f.tempHealth, f.health);
  EXPECT_EQ(manager->kills, 0);
}

TEST_F(Floater, ReachingTheChildLeavesNothingAndResetsTheMultiplier) {
  makeLevel(floaterPools(), /*childCollider=*/true);
  frames(1);
  stats->pointsMultiplier = 4;
  // Placed close above the child, so a few frames are enough for the contact.
  scr_ghost_main& f = spawnFloater({0, -3.4f, 0});
  frames(3);
  EXPECT_FALSE(f.gameObject().activeSelf());
  EXPECT_EQ(stats->pointsMultiplier, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 0);
  EXPECT_EQ(activeCount("ps_floater"), 0);
  EXPECT_EQ(manager->kills, 0);
}

TEST_F(Floater, SlowMotionScalesTheDriftNotTheTimers) {
  makeLevel(floaterPools());
  frames(1);
  // Set before the spawn, so the floater has the slow setting from its first frame.
  scr_sceneManager::slowmoSettings = 0.35f;
  scr_ghost_main& f = spawnFloater({-4, 2, 0});
  auto* move = f.gameObject().getComponent<scr_ghost_linearForce>();
  auto* rb = f.gameObject().getComponent<eng::Rigidbody2D>();
  frames(2);
  EXPECT_NEAR(rb->velocity().length(), move->speed * 0.02f * 0.35f, 1e-4f);
  // The entry frame still lasts 0.1 s of game time.
  seconds(0.15);
  // If the timer were slowed too, the entry frame would last 0.1 / 0.35 = 0.29 s and would still
  // be showing here.
  EXPECT_EQ(f.gameObject().getComponent<eng::SpriteRenderer>()->sprite, f.ghost);
}

TEST_F(Floater, DancingSwayIsProportionalToTheDistanceFromTheAimPoint) {
  makeLevel({entry("floater_dance", "monsters/floater_dance", 2)});
  frames(1);
  eng::GameObject* o = pool->SpawnFromPool("floater_dance", {-4, 3, 0}, 0);
  auto* move = o->getComponent<scr_ghost_linearForce>();
  EXPECT_GE(move->swaySpeed, 2.5f);
  EXPECT_LE(move->swaySpeed, 2.85f);
  // At the aim point itself the floater does not sway.
  auto* rb = o->getComponent<eng::Rigidbody2D>();
  // With the body off the drift cannot move the floater, so any change in height would come from
  // the sway, which at distance zero must be nothing.
  rb->setEnabled(false);
  o->transform().setPosition({0, -4 + move->offsetTargetPos, 0});
  const eng::Vec3 before = o->transform().position();
  frames(10);
  EXPECT_NEAR(o->transform().position().y, before.y, 1e-4f);
}

}  // namespace
