/*
 * Follows a pooled plane through its life: it holds still, flies a pass while dropping floaters,
 * turns at a marker, collects damage marks and falls as a wreck. Most tests spawn it through a
 * helper that fixes its timing, tick the engine a counted number of frames and then read the
 * objects' state. The pool holds a single plane, so a second spawn hands back the same copy and
 * shows whether its state starts afresh.
 */
#include "MonsterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/monsters/scr_ghostPlane_main.h"
#include "game/monsters/scr_planeMove.h"
#include "game/monsters/scr_planeSpawner.h"
#include "game/monsters/scr_plane_pingPong.h"

namespace {

class Plane : public MonsterTest {
 protected:
  void SetUp() override {
    makeLevel({entry("ghost_plane", "monsters/ghost_plane", 1),
               entry("ghost_plane_dead", "fx/ghost_plane_dead", 1),
               entry("ghost_floater", "monsters/floater", 8), entry("ps_floater", "fx/ps_floater", 4),
               entry("puff", "fx/puff", 6), entry("textPoint", "fx/textPoint", 2)});
    frames(1);
  }
  // Sets the timing after the spawn, on every call, so the seconds counted in the tests rest on
  // these values and not on the prefab's: a 1 s hold, then three drops 0.5 s apart.
  eng::GameObject& spawnPlane(eng::Vec3 at = {-3, 3.4, 0}) {
    eng::GameObject* o = pool->SpawnFromPool("ghost_plane", at, 0);
    auto* move = o->getComponent<scr_planeMove>();
    move->holdDuration = 1;
    move->spawnFrequency = 0.5f;
    move->spawnCount = 3;
    return *o;
  }
  std::vector<int> marksOn(eng::GameObject& plane) {
    std::vector<int> on;
    auto* main = plane.getComponent<scr_ghostPlane_main>();
    for (size_t i = 0; i < main->damage.size(); ++i)
      if (main->damage[i]->activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  }
};

// Health is split into ninths, and a mark needs more than its share lost. Of 9, a loss of exactly
// 1 still gives -1 (no mark), 1.01 gives mark 0 and 4.5 gives mark 3. Anything below the last
// ninth, even negative health, stays at mark 7.
TEST(PlaneMarks, BandOfHealth) {
  struct Case {
    float health, left;
    int mark;
  } cases[] = {{9, 9, -1},    {9, 8, -1}, {9, 7.99f, 0}, {9, 4.5f, 3}, {9, 1, 6},
               {9, 0.99f, 7}, {9, 0, 7},  {9, -3, 7},    {6, 3, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(scr_ghostPlane_main::markFor(c.left, c.health), c.mark) << c.left << " of " << c.health;
}

TEST_F(Plane, SmallHitsCollectMarksWhileOneBigHitShowsOnlyItsBand) {
  eng::GameObject& worn = spawnPlane();
  auto* main = worn.getComponent<scr_ghostPlane_main>();
  frames(1);
  EXPECT_TRUE(marksOn(worn).empty());
  // Nine hits of an eighteenth take away half the health, 4.5 ninths. On the way the loss passes
  // through 1.5, 2.5, 3.5 and 4.5 ninths, which light marks 0, 1, 2 and 3 in turn, and earlier
  // marks stay lit.
  const float step = main->health / 18;  // half a band at a time, down to 50 %
  for (int i = 0; i < 9; ++i) {
    main->HitByRay(step);
    frames(1);
  }
  EXPECT_EQ(marksOn(worn), (std::vector<int>{0, 1, 2, 3}));

  eng::GameObject& struck = spawnPlane();  // the pool restarts the same copy whole
  frames(1);
  EXPECT_TRUE(marksOn(struck).empty());
  // The same total loss as the nine small hits, but the bands in between are never visited, so
  // marks 0 to 2 stay dark.
  struck.getComponent<scr_ghostPlane_main>()->HitByRay(main->health / 2);
  frames(1);
  EXPECT_EQ(marksOn(struck), (std::vector<int>{3}));
}

TEST_F(Plane, HoldsAfterSpawningThenDropsItsPassengersOnTheFrameClockEvenInSlowMotion) {
  scr_sceneManager::slowmoSettings = 0.35f;
  eng::GameObject& plane = spawnPlane();
  const float x0 = plane.transform().position().x;
  seconds(0.95);
  EXPECT_FLOAT_EQ(plane.transform().position().x, x0);  // holding still
  EXPECT_EQ(activeCount("ghost_floater"), 0);
  seconds(0.1);  // the pass starts
  seconds(0.4);
  EXPECT_EQ(activeCount("ghost_floater"), 0);
  // 1.6 s after the spawn. Were the drops slowed to 35 % as the flight is, the first would come
  // about 1.43 s into the pass and this count would still be 0.
  seconds(0.15);  // first drop 0.5 s into the pass
  EXPECT_EQ(activeCount("ghost_floater"), 1);
  seconds(3);
  EXPECT_EQ(activeCount("ghost_floater"), 3);  // three per pass, no more
  // 4.6 s have gone by in all. Less the 1 s hold, that leaves 3.6 s of flight.
  const float flown = plane.transform().position().x - x0;
  const auto* move = plane.getComponent<scr_planeMove>();
  EXPECT_NEAR(flown, 0.35f * move->speed * 3.6f, 0.1f);  // 35 % of its speed
}

TEST_F(Plane, AMarkerTurnsItAndTheNextPassDropsAfresh) {
  eng::Staging st(engine);
  eng::GameObject& m = st.create("marker");
  m.setTag("plane_pingPong");
  m.transform().setPosition({0, 3.4, 0});
  m.addComponent<eng::BoxCollider2D>().isTrigger = true;
  m.addComponent<scr_plane_pingPong>().flipScale = -1;
  engine.commit(st);
  eng::GameObject& plane = spawnPlane({-2.5f, 3.4f, 0});
  auto* move = plane.getComponent<scr_planeMove>();
  // The 1 s hold, the flight over the 2.5 units to the marker and a little slack. The slack is
  // shorter than the new hold, so the plane is caught waiting at the marker.
  seconds(1.05 + 2.5 / move->speed + 0.2);
  EXPECT_FALSE(move->canMove);
  EXPECT_EQ(move->flipScale, -1);
  const int dropped = activeCount("ghost_floater");
  const float atMarker = plane.transform().position().x;
  seconds(1.2);  // hold, then fly back the other way, drawing mirrored
  EXPECT_LT(plane.transform().position().x, atMarker);
  EXPECT_LT(move->renderObj->transform().localScale().x, 0);
  seconds(1.6);
  // Floaters of both passes fit in the pool of eight (three each at most), so a new drop shows up
  // as a higher count instead of reusing a copy still in play.
  EXPECT_GT(activeCount("ghost_floater"), dropped);
}

TEST_F(Plane, EveryLifeStartsTowardsTheMiddleWhateverWayTheLastOneEnded) {
  eng::GameObject& first = spawnPlane({-3, 3.4f, 0});
  auto* move = first.getComponent<scr_planeMove>();
  // Set after the spawn, so this life flies left and leaves both the direction and the mirrored
  // drawing behind for the next one to overcome.
  move->flipScale = -1;  // its last marker sent it left
  seconds(1.3);
  first.setActive(false);
  ASSERT_LT(move->renderObj->transform().localScale().x, 0);
  struct Case {
    float x;
    int way;
  } cases[] = {{-9, 1}, {9, -1}};
  for (const Case& c : cases) {
    eng::GameObject& plane = spawnPlane({c.x, 3.4f, 0});
    seconds(1.3);
    EXPECT_EQ(move->flipScale, c.way) << c.x;
    // Multiplying by the expected way makes one check serve both sides: from 9 the plane moves by
    // a negative amount, times -1 gives a positive one.
    EXPECT_GT((plane.transform().position().x - c.x) * static_cast<float>(c.way), 0) << c.x;
    EXPECT_GT(move->renderObj->transform().localScale().x * static_cast<float>(c.way), 0)
        << c.x;  // nose first
  }
}

TEST_F(Plane, ShotDownItScoresAndItsWreckFallsTheWayItFlewAndFades) {
  eng::GameObject& plane = spawnPlane();
  frames(1);
  auto* main = plane.getComponent<scr_ghostPlane_main>();
  main->HitByBullet(main->health + 1);
  frames(1);
  EXPECT_FALSE(plane.activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, main->pointsValue);
  eng::GameObject* wreck = firstActive("ghost_plane_dead");
  ASSERT_NE(wreck, nullptr);
  // Taken once the wreck is out, since it moves by itself from here on.
  const eng::Vec3 p0 = wreck->transform().position();
  seconds(1);
  EXPECT_GT(wreck->transform().position().x, p0.x);
  EXPECT_LT(wreck->transform().position().y, p0.y);
  seconds(1.1);
  EXPECT_FALSE(wreck->activeSelf());
}

TEST_F(Plane, SpawnerHandsOverItsTimingAndCountsEveryPlane) {
  eng::Staging st(engine);
  eng::GameObject& o = st.create("spawner_plane");
  auto& sp = o.addComponent<scr_planeSpawner>();
  sp.ghostType = "ghost_plane";
  sp.spawnInterval = 0.5f;
  sp.holdDuration = 2.5f;
  sp.spawnCount = 4;
  sp.spawnFrequency = 0.7f;
  engine.commit(st);
  // One interval of 0.5 s has passed and the second has not, so exactly one plane is counted, both
  // by the spawner and in the level's statistics.
  seconds(0.6);
  EXPECT_EQ(sp.ghostSpawned, 1);
  EXPECT_EQ(stats->ghostSpawnedCount, 1);
  ASSERT_NE(sp.scriptPlaneMove, nullptr);
  EXPECT_FLOAT_EQ(sp.scriptPlaneMove->holdDuration, 2.5f);
  EXPECT_FLOAT_EQ(sp.scriptPlaneMove->spawnCount, 4);
  EXPECT_FLOAT_EQ(sp.scriptPlaneMove->spawnFrequency, 0.7f);
}

}  // namespace
