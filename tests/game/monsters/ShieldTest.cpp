/*
 * Checks floaters that wear a helmet and the ice group a freezer leaves behind, using pooled
 * copies in a small level. One health value covers helmet and body: hits use up the helmet's share
 * first, the picture follows what is left of it, and the body shrinks and dies on the rest.
 * Several results of a hit appear only on the following frame, so the tests run a frame between a
 * hit and its checks. The ice has separate health for its core and for its pieces, and it leaves
 * without kills or points.
 */
#include "MonsterFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/scr_ghostWithShield_main.h"
#include "game/monsters/scr_ghost_shield_main.h"
#include "game/monsters/scr_shieldHealth.h"

namespace {

class Shielded : public MonsterTest {
 protected:
  void SetUp() override {
    // The plain floater pools come first because broken helmets and deaths also draw on shared
    // effects. The list is moved into makeLevel, so further entries belong before that call.
    auto pools = floaterPools();
    pools.push_back(entry("floater_helmet", "monsters/floater_helmet", 2));
    pools.push_back(entry("freezer_helmet", "monsters/freezer_helmet", 2));
    pools.push_back(entry("ghost_shield", "monsters/ghost_shield", 2));
    pools.push_back(entry("shield_dead", "fx/shield_dead", 2));
    makeLevel(std::move(pools));
    frames(1);
  }
  // The tag has to name a pool whose root object carries scr_ghost_shield_main, since neither the
  // spawn nor the lookup is checked.
  scr_ghost_shield_main& spawnHelmeted(eng::Vec3 at, const std::string& tag = "floater_helmet") {
    return *pool->SpawnFromPool(tag, at, 0)->getComponent<scr_ghost_shield_main>();
  }
  // The bare pointer serves only to compare which picture is shown; the renderer's own handle is
  // left as it is.
  static const eng::Sprite* shownOn(eng::GameObject* o) {
    return o->getComponent<eng::SpriteRenderer>()->sprite.get();
  }
};

TEST_F(Shielded, HelmetPictureFollowsTheShareOfHelmetHealthLeft) {
  scr_ghost_shield_main& g = spawnHelmeted({3, 2, 0});
  g.health = 10;
  g.shieldHealth = 8;
  g.gameObject().setActive(false);  // restarted with these values
  g.gameObject().setActive(true);
  frames(1);
  // The helmet's share is what exceeds the body's 10, out of 8. So 16.5 leaves 6.5 / 8 = 81 % and
  // picture 1, 14.1 leaves 51 % and picture 2, 14 is exactly 50 % and already picture 3, and 12 is
  // 25 % and picture 4.
  struct Case {
    float tempHealth;
    int picture;
  };
  // 6 of 8 left is exactly 75 %: no longer the intact picture. Exactly body health keeps the helmet.
  const Case cases[] = {{18, 1}, {16.5f, 1}, {16, 2}, {14.1f, 2}, {14, 3}, {12, 4}, {10, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tempHealth);
    g.tempHealth = c.tempHealth;
    frames(1);
    const eng::Sprite* want[] = {g.hel1.get(), g.hel2.get(), g.hel3.get(), g.hel4.get()};
    ASSERT_TRUE(g.shield->activeSelf());
    EXPECT_EQ(shownOn(g.shield), want[c.picture - 1]);
  }
}

TEST_F(Shielded, HelmetBreaksOnceAndTheBareFloaterShrinksOnlyThen) {
  scr_ghost_shield_main& g = spawnHelmeted({3, 2, 0});
  frames(2);
  // The unhurt height, against which both the helmet hit and the body hit are compared.
  const float full = g.transform().localScale().y;

  g.HitByRay(g.shieldHealth * 0.75f);  // the helmet takes it: still above body health
  EXPECT_FLOAT_EQ(g.transform().localScale().y, full);
  frames(1);
  EXPECT_TRUE(g.shield->activeSelf());
  // Right after a hit the helmet shows its hit picture, not one of the four that tell its state.
  EXPECT_EQ(shownOn(g.shield), g.helmetHit.get());
  EXPECT_FALSE(g.helmetBroke);

  // The quarter of the helmet still left and half the body go in one hit, so damage beyond the
  // helmet must carry over to the body.
  g.HitByRay(g.shieldHealth * 0.25f + g.health * 0.5f);  // half the body left: helmet gone, shrinking
  EXPECT_LT(g.transform().localScale().y, full);
  EXPECT_TRUE(g.shield->activeSelf());  // removed on its next frame, not in the hit
  frames(1);
  EXPECT_FALSE(g.shield->activeSelf());
  EXPECT_TRUE(g.helmetBroke);
  auto* src = g.gameObject().getComponent<eng::AudioSource>();
  EXPECT_EQ(src->clip(), g.soundClip[0]);

  // The break sound is ended first, so the next hit's clip does not depend on whether it is still
  // playing.
  src->stop();
  g.HitByRay(g.health * 0.1f);
  frames(1);
  EXPECT_NE(src->clip(), g.soundClip[0]);  // a bare hit sound, not the break again
  EXPECT_TRUE(g.gameObject().activeSelf());

  // The body has 0.5 - 0.1 = 0.4 of its health left, so a hit worth all of it is sure to kill.
  g.HitByRay(g.health);
  frames(1);
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_EQ(activeCount("ps_floater"), 1);

  // A re-used floater comes back with its helmet.
  spawnHelmeted({-3, 2, 0});
  scr_ghost_shield_main& again = spawnHelmeted({-3, 2, 0});  // the pool of two comes round to it
  EXPECT_EQ(&again, &g);
  EXPECT_TRUE(g.shield->activeSelf());
  EXPECT_FALSE(g.helmetBroke);
  EXPECT_FLOAT_EQ(g.tempHealth, g.health + g.shieldHealth);
}

TEST_F(Shielded, FreezerLeavesIceAndABrokenHelmetButNoFloaterRemains) {
  scr_ghost_shield_main& g = spawnHelmeted({3, 2, 0}, "freezer_helmet");
  frames(2);
  // One blow goes through helmet and body together, so the broken helmet and the ice must both
  // appear from the same hit.
  g.HitByBullet(100);
  frames(1);
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(activeCount("ghost_shield"), 1);
  EXPECT_EQ(activeCount("shield_dead"), 1);
  EXPECT_EQ(activeCount("ps_floater"), 0);
  // The ice and the helmet are leftovers: nothing counts them as a live monster.
  EXPECT_NE(firstActive("ghost_shield")->tag(), "ghost");
}

TEST_F(Shielded, IcePiecesFlashRedForRaysOnlyAndGoWhenSpentOrOneFrameAfterTheRunEnds) {
  eng::GameObject* ice = pool->SpawnFromPool("ghost_shield", {2, 2, 0}, 0);
  frames(1);
  auto* dot = ice->transform().find("shield_dot1")->gameObject().getComponent<scr_shieldHealth>();
  auto* sr = dot->gameObject().getComponent<eng::SpriteRenderer>();
  ASSERT_TRUE(dot->gameObject().name().find("shield_dot") != std::string::npos);
  EXPECT_EQ(dot->gameObject().tag(), "ghost_shield");
  const eng::Color normal = sr->color;
  // Small round numbers make the hits easy to follow: the ray of 1 leaves 4, the bullet of 1
  // leaves 3, and the last ray of 3 leaves exactly 0, which counts as spent.
  dot->health = 5;
  dot->tempHealth = 5;

  dot->HitByRay(1);
  EXPECT_EQ(sr->color, (eng::Color{1, 0, 0, 1}));
  frames(5);  // 0.083 s
  EXPECT_EQ(sr->color, (eng::Color{1, 0, 0, 1}));
  // Seven frames after the hit make about 0.117 s, so the red must end between 0.083 s and that.
  frames(2);
  EXPECT_EQ(sr->color, normal);

  dot->HitByBullet(1);
  EXPECT_EQ(sr->color, normal);
  EXPECT_FLOAT_EQ(dot->tempHealth, 3);

  dot->HitByRay(3);
  frames(1);
  EXPECT_FALSE(dot->gameObject().activeSelf());
  EXPECT_TRUE(ice->activeSelf());

  auto* other = ice->transform().find("shield_dot2")->gameObject().getComponent<scr_shieldHealth>();
  // The piece is still there after the first frame of a finished run and goes on the second, hence
  // the two separate checks.
  scr_sceneManager::won = true;
  frames(1);
  EXPECT_TRUE(other->gameObject().activeSelf());
  frames(1);
  EXPECT_FALSE(other->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(stats->pointsCollected, 0);
  // The core ignores the end of the run.
  EXPECT_TRUE(ice->activeSelf());
  // Cleared before the group is used again, or the returning pieces would still see a finished
  // run.
  scr_sceneManager::won = false;

  // Used again, the group comes back whole.
  pool->SpawnFromPool("ghost_shield", {2, 2, 0}, 0);
  // The first spawn takes the pool's other copy, and this one comes round to the group whose
  // pieces were lost.
  pool->SpawnFromPool("ghost_shield", {2, 2, 0}, 0);
  EXPECT_TRUE(dot->gameObject().activeSelf());
  EXPECT_TRUE(other->gameObject().activeSelf());
}

TEST_F(Shielded, IceCoreShrinksWithHitsAndGoesAtZeroWithoutScoring) {
  eng::GameObject* ice = pool->SpawnFromPool("ghost_shield", {-2, 2, 0}, 0);
  auto* core = ice->getComponent<scr_ghostWithShield_main>();
  frames(1);
  EXPECT_FLOAT_EQ(ice->transform().localScale().x, core->maxSize);  // left of the child: not mirrored
  // Size runs evenly between the two limits with the health left, so half the health gives the
  // midpoint.
  core->HitByRay(core->health / 2);
  EXPECT_FLOAT_EQ(ice->transform().localScale().y, (core->minSize + core->maxSize) / 2);
  frames(1);
  EXPECT_TRUE(ice->activeSelf());
  // Only half the health remains, so this hit overshoots zero, and the core must still go without
  // counting as a kill.
  core->HitByBullet(core->health);
  frames(1);
  EXPECT_FALSE(ice->activeSelf());
  EXPECT_EQ(manager->kills, 0);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 0);
}

}  // namespace
