/*
 * Checks when the toy fires, what its shots hit, and how the clip, the reload and the
 * infinite-shots power-up work together. The fixture places a recording wall to the right of the
 * toy; touches make the toy fire, and the recorded frame numbers give the time between shots.
 * Other tests put shields, tracers, zones or real monster prefabs in the ray's way. The last ones
 * check the display that shows the clip as icons.
 */
#include <filesystem>

#include "ToyRig.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionCategories.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "game/RegisterGame.h"
#include "game/toys/scr_ui_gun1_bullets.h"

class GunFire : public ToyRig {
 protected:
  GunFire() {
    makeToy();
    // Stands far to the right, so targets placed nearer on the same line are met by the ray first.
    wall = &target("Wall", "ghost", {6, 0}, {1, 8});
    frames(1);  // first ticks
  }

  // Frame gaps between consecutive hits on the wall.
  std::vector<int64_t> gaps() const {
    std::vector<int64_t> out;
    for (size_t k = 1; k < wall->frames.size(); ++k) out.push_back(wall->frames[k] - wall->frames[k - 1]);
    return out;
  }
  // Frames of 1/60 s that pass before a timer of `seconds` is exceeded.
  static void expectGap(int64_t gap, float seconds, const char* what) {
    // The casts cut off fractions: 0.25 s accepts gaps of 14 to 16 frames, and 1.5 s accepts 89 to
    // 91. This leaves room for rounding and for a timer that must be exceeded, not just reached.
    EXPECT_GE(gap, static_cast<int64_t>(seconds * 60 - 0.01)) << what;
    EXPECT_LE(gap, static_cast<int64_t>(seconds * 60 + 1.01)) << what;
  }

  scr_ui_gun1_bullets& clipDisplay(int icons, int toyNumber = 0) {
    eng::GameObject& d = engine.createObject("Clip");
    auto& c = d.addComponent<scr_ui_gun1_bullets>();
    c.GunLevel = toyNumber;
    for (int k = 0; k < icons; ++k) c.bulletBox.push_back(&engine.createObject("icon", &d));
    return c;
  }
  // Counts each icon's own active flag, so switching off the display object doesn't change the
  // result.
  static int shown(const scr_ui_gun1_bullets& c) {
    int n = 0;
    for (auto* o : c.bulletBox) n += o->activeSelf();
    return n;
  }

  RayRecorder* wall = nullptr;
};

TEST_F(GunFire, ToyZeroFiresSixThenReloads) {
  EXPECT_EQ(gun->clipSize, 6);
  EXPECT_FLOAT_EQ(gun->gunFireRate, 0.25f);
  // A third of a second, longer than the 0.25 s fire interval, passes before the touch.
  frames(20);
  down({3, 0});
  // Five gaps of up to 16 frames and a reload of up to 91 take at most 171 frames, so the seventh
  // shot falls inside the 200.
  frames(200);
  ASSERT_GE(wall->hits.size(), 7u);
  EXPECT_FLOAT_EQ(wall->hits[0], 0.5f) << "toy 0's damage";
  const auto g = gaps();
  for (size_t k = 0; k < 5; ++k) expectGap(g[k], 0.25f, "within the clip");
  // Six shots have five gaps between them, so index 5 is the gap from the sixth shot to the
  // seventh.
  expectGap(g[5], 1.5f, "after the sixth, the reload time");
  EXPECT_FALSE(gun->reloading);
}

TEST_F(GunFire, ReloadPoseWhileTheClipIsEmpty) {
  // The next shot empties the clip, which starts the reload without firing all six.
  gun->bulletsLeft = 1;
  frames(20);
  down({3, 0});
  frames(2);
  ASSERT_TRUE(gun->reloading);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(reloadBody->activeSelf());
  // During the reload the gun's sprite is drawn at order -1, and its usual 5 must come back
  // afterwards.
  EXPECT_EQ(gunObj->getComponent<eng::SpriteRenderer>()->sortingOrder, -1);
  // Longer than the 90 frames of the reload.
  frames(100);
  EXPECT_FALSE(gun->reloading);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_FALSE(reloadBody->activeSelf());
  EXPECT_EQ(gunObj->getComponent<eng::SpriteRenderer>()->sortingOrder, 5);
}

TEST_F(GunFire, ATouchAgainFiresAtOnceUnlessReloading) {
  frames(20);
  down({3, 0});
  frames(1);
  ASSERT_EQ(wall->hits.size(), 1u);
  up();
  frames(2);
  down({3, 0});
  frames(2);
  ASSERT_EQ(wall->hits.size(), 2u) << "by the new touch's second frame";
  // The interval of 0.25 s is 15 frames, so a smaller gap shows that lifting the finger cut the
  // wait short.
  EXPECT_LT(gaps()[0], 15) << "sooner than the fire interval";

  // Empty the clip, then lift and touch again: the reload still takes its time.
  frames(100);
  // The four shots left take at most 64 frames and the reload at least 89 more, so after 100
  // frames it is still running.
  ASSERT_TRUE(gun->reloading);
  const size_t before = wall->hits.size();
  // Taken before the finger lifts, so the gap is measured from the shot that emptied the clip and
  // not from the new touch.
  const int64_t lastShot = wall->frames.back();
  up();
  frames(2);
  down({3, 0});
  frames(120);
  ASSERT_GT(wall->hits.size(), before);
  expectGap(wall->frames[before] - lastShot, 1.5f, "the reload is not cut short");
}

TEST_F(GunFire, TouchThatBeganOnAButtonNeverFires) {
  button(px({3, 3}));
  frames(20);
  down({3, 3});
  frames(1);
  moveTo({3, 0});
  frames(60);
  EXPECT_TRUE(wall->hits.empty());
  // A full clip shows that no shot was spent, not merely that none reached the wall.
  EXPECT_EQ(gun->bulletsLeft, gun->clipSize);
}

TEST_F(GunFire, NoFireWhileInteractionIsClosed) {
  scr_sceneManager::interactionOn = false;
  frames(20);
  down({3, 0});
  frames(60);
  EXPECT_TRUE(wall->hits.empty());
}

TEST_F(GunFire, InfiniteShotsFireByThemselvesWithAFullClip) {
  auto& display = clipDisplay(6);
  arm->targetTemp = {3, 0, 0};  // aimed at the wall, no finger on the screen
  // The flag is a request: the next frame clears it and starts the timer, which has already lost
  // one frame when it is read.
  gun->puInfy = true;
  frames(1);
  EXPECT_FALSE(gun->puInfy);
  EXPECT_NEAR(gun->puInfyTime, 7 - 1.0 / 60, 1e-4) << "toy 0's power-up time, counting down";
  for (int k = 0; k < 60; ++k) {
    frames(1);
    EXPECT_EQ(shown(display), 6);
  }
  EXPECT_EQ(gun->bulletsLeft, 6);
  ASSERT_GE(wall->hits.size(), 10u);
  // A third of 0.25 s is 5 frames, and with the rounding gaps of 4 to 6 pass. Even at 6, the 60
  // frames hold the ten hits required above.
  for (int64_t g : gaps()) expectGap(g, 0.25f / 3, "three times the rate");

  // Together with the 61 frames already run this goes past the 7 s, so the hit count must stand
  // still from here on.
  frames(7 * 60);
  const size_t after = wall->hits.size();
  frames(60);
  EXPECT_EQ(wall->hits.size(), after) << "infinite shots end after 7 s";
  EXPECT_FALSE(gun->reloading);
}

TEST_F(GunFire, InfiniteShotsEndAPendingReload) {
  gun->bulletsLeft = 1;
  frames(20);
  down({3, 0});
  // One frame is enough to fire the last bullet and begin the reload that the power-up then has to
  // end.
  frames(1);
  ASSERT_TRUE(gun->reloading);
  gun->puInfy = true;
  frames(2);
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(gun->bulletsLeft, gun->clipSize);
}

TEST_F(GunFire, TheShieldTakesTheShotNotTheMonsterBehindIt) {
  RayRecorder& monster = target("Monster", "ghost", {4, 0});
  RayRecorder& shield = target("Shield", "ghost_shield", {3, 0}, {0.3f, 2}, &monster.gameObject());
  frames(20);
  // The finger is nearer than any target: it gives the direction, and the ray runs on beyond it.
  down({2, 0});
  frames(1);
  EXPECT_EQ(shield.hits.size(), 1u);
  EXPECT_TRUE(monster.hits.empty());
  EXPECT_TRUE(wall->hits.empty());
}

// A tracer of an earlier shot, or the bonus zone the monster floats in, lies on the ray: the
// shot must still end on the monster (real prefabs, so their collision categories count).
TEST_F(GunFire, TracersAndZonesOnTheWayLetTheShotThrough) {
  eng::registerRenderTypes();
  eng::registerPhysicsTypes();
  eng::registerAudioTypes();
  registerGameTypes();
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  // At x 6 the wall would stop the shot before it reached the monster at 14.
  wall->gameObject().setActive(false);
  frames(20);
  struct Case {
    const char* prefab;
    float at;
  };
  // The tracer lies halfway to the monster, while the zone is centred on it.
  for (Case c : {Case{"fx/tracer_bullet1", 7}, Case{"fx/bonusZone", 14}}) {
    SCOPED_TRACE(c.prefab);
    eng::GameObject& monster = eng::instantiatePrefab(engine, "monsters/floater", nullptr, {14, 0, 0});
    auto& hits = monster.addComponent<RayRecorder>();
    eng::GameObject& inTheWay = eng::instantiatePrefab(engine, c.prefab, nullptr, {c.at, 0, 0});
    down({2, 0});
    frames(1);
    EXPECT_EQ(hits.hits.size(), 1u);
    up();
    // Lets the fire interval pass before the next case; two shots from a clip of six never start a
    // reload.
    frames(30);
    engine.destroy(monster);
    engine.destroy(inTheWay);
    // The removed objects are gone before the next case places its own on the same line.
    frames(1);
  }
}

// A part of a monster that stops shots but answers none (a sensor left in a shot's category)
// makes the monster unhittable from that side.
TEST_F(GunFire, EveryPartOfAMonsterThatStopsAShotAnswersIt) {
  eng::registerAnimTypes();
  eng::registerRenderTypes();
  eng::registerPhysicsTypes();
  eng::registerAudioTypes();
  registerGameTypes();
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  const std::filesystem::path prefabs = std::filesystem::path(DREAMGUARD_CONTENT_DIR) / "prefabs";
  int checked = 0;
  for (const char* dir : {"monsters", "boss"})
    for (const auto& e : std::filesystem::directory_iterator(prefabs / dir)) {
      const std::string name = std::string(dir) + "/" + e.path().stem().string();
      eng::GameObject& root = eng::instantiatePrefab(engine, name);
      std::vector<eng::Collider*> colliders;
      // The flag also takes in parts that are switched off in the prefab, since they may be
      // switched on in play.
      root.getComponentsInChildren(colliders, true);
      for (eng::Collider* c : colliders) {
        // Parts whose collision category is outside the shot's mask don't stop the ray, so they
        // needn't answer it.
        if (!scr_gunFire::shotMask().meets(eng::CollisionCategories::bit(c->category))) continue;
        ++checked;
        EXPECT_TRUE(scr_gunFire::answersShot(c->gameObject()))
            << name << ": \"" << c->gameObject().name() << "\" (tag \"" << c->gameObject().tag()
            << "\") stops shots and answers none";
      }
      engine.destroyImmediate(root);
    }
  // Guards against an empty pass: with no prefabs found or no category matching, the loop would
  // check nothing and still succeed.
  EXPECT_GT(checked, 20);
}

TEST_F(GunFire, OnlyRayTargetsAreSentTheHit) {
  // Stands before the recording wall and stops the ray, but its tag is not one that receives hits.
  // The clip still goes from 6 to 5.
  target("Wall2", "room", {3, 0}, {0.5f, 8});
  frames(20);
  down({2, 0});
  frames(1);
  EXPECT_TRUE(wall->hits.empty());
  EXPECT_EQ(gun->bulletsLeft, 5) << "the shot was still fired";
}

TEST_F(GunFire, ClipDisplayShowsOneIconPerShotLeft) {
  auto& display = clipDisplay(24);
  struct Case {
    int left, icons;
  };
  // The clip can hold more than the display has icons: 30 bullets light all 24 and no more.
  for (Case c : {Case{0, 0}, Case{3, 3}, Case{24, 24}, Case{30, 24}}) {
    gun->bulletsLeft = c.left;
    frames(1);
    EXPECT_EQ(shown(display), c.icons) << c.left << " left";
  }
  scr_sceneManager::GameStart = false;
  frames(1);
  EXPECT_EQ(shown(display), 0) << "hidden before the start";
}

// Both displays exist side by side, and only the one whose GunLevel matches the toy in play, 0
// here, may stay on.
TEST_F(GunFire, ClipDisplayOfAnotherToySwitchesOff) {
  auto& mine = clipDisplay(6, 0);
  auto& other = clipDisplay(6, 3);
  frames(1);
  EXPECT_TRUE(mine.gameObject().activeSelf());
  EXPECT_FALSE(other.gameObject().activeSelf());
}
