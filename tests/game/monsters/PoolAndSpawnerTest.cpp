/*
 * Checks how the object pool builds, hands out and recycles its copies, and how spawners drawing
 * on it keep time and count. The pool builds on its first tick, or sooner if a spawn asks for a
 * copy. Each tag is then served as a queue, oldest copy first, even when that copy is still in
 * play. The spawner tests tick the engine to just before and just after a spawn is due, and a
 * spawner's count rises only when the pool really gave it a monster.
 */
#include <cmath>

#include "MonsterFixture.h"
#include "engine/core/Log.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"

namespace {

using Pool = MonsterTest;

TEST_F(Pool, CopiesAreMadeUpFrontInactiveAndFarAway) {
  makeLevel(floaterPools(3));
  // Counted before the first tick, while the copies do not exist yet, so the later count must be
  // higher.
  const size_t before = engine.objectCount();
  frames(1);
  ASSERT_TRUE(pool->built());
  EXPECT_EQ(pool->transform().position(), eng::Vec3(0, 55, 0));
  EXPECT_EQ(scr_objectPooler::Instance, pool);
  const auto& q = pool->poolDictionary.at("ghost_floater");
  ASSERT_EQ(q.size(), 3u);
  for (eng::GameObject* o : q) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform().position(), eng::Vec3(0, 55, 0));
  }
  // Spawning creates nothing.
  const size_t made = engine.objectCount();
  EXPECT_GT(made, before);
  // Ten spawns from three copies: each copy is reused several times, and the object count must not
  // move.
  for (int i = 0; i < 10; ++i) pool->SpawnFromPool("ghost_floater", {float(i), 0, 0}, 0);
  frames(1);
  EXPECT_EQ(engine.objectCount(), made);
}

// No frame is run after the level is made, so the spawn itself has to trigger the building. This
// matters to objects that spawn before the pool has had its turn.
TEST_F(Pool, ASpawnBeforeThePoolsFirstTickStillFindsItsCopies) {
  makeLevel(floaterPools(2));
  EXPECT_NE(pool->SpawnFromPool("ghost_floater", {1, 1, 0}, 0), nullptr);
}

TEST_F(Pool, TheFourthSpawnOfThreeRestartsTheFirstAtTheNewPlace) {
  makeLevel(floaterPools(3));
  frames(1);
  eng::GameObject* first = pool->SpawnFromPool("ghost_floater", {-3, 2, 0}, 0);
  pool->SpawnFromPool("ghost_floater", {-1, 2, 0}, 0);
  pool->SpawnFromPool("ghost_floater", {1, 2, 0}, 0);
  auto* f = first->getComponent<scr_ghost_main>();
  // A hit too weak to kill, so the copy is still active but damaged when its turn comes round
  // again. Full health afterwards can then only come from the restart.
  f->HitByRay(0.4f);
  frames(1);
  ASSERT_TRUE(first->activeSelf());

  eng::GameObject* fourth = pool->SpawnFromPool("ghost_floater", {3, 2, 30}, 45);
  EXPECT_EQ(fourth, first);
  EXPECT_TRUE(fourth->activeSelf());
  EXPECT_EQ(fourth->transform().position(), eng::Vec3(3, 2, 30));
  EXPECT_FLOAT_EQ(fourth->transform().rotation(), 45);
  EXPECT_FLOAT_EQ(f->tempHealth, f->health);                         // enabling ran again
  EXPECT_FLOAT_EQ(fourth->transform().localScale().x, -f->maxSize);  // now right of the child
}

TEST_F(Pool, ASpawnDetachesTheCopyFromItsParent) {
  makeLevel(floaterPools(1));
  frames(1);
  eng::GameObject& holder = engine.createObject("Holder");
  eng::GameObject* o = pool->SpawnFromPool("ghost_floater", {0, 0, 0}, 0);
  o->transform().setParent(&holder.transform());
  // With one copy in the pool this spawn must reuse the parented one. If it kept its parent, it
  // would go on moving with, or be switched off by, an object it no longer belongs to.
  EXPECT_EQ(pool->SpawnFromPool("ghost_floater", {2, 1, 0}, 0), o);
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_EQ(o->transform().position(), eng::Vec3(2, 1, 0));
}

TEST_F(Pool, TagsThatCannotSpawnLogAndSpawnNothing) {
  // Captures from before the pool is built, because the duplicate tag is reported during the
  // building.
  eng::LogCapture log;
  makeLevel({entry("empty", "fx/puff", 0), entry("puff", "fx/puff", 1), entry("puff", "fx/textPoint", 2)});
  frames(1);
  EXPECT_TRUE(log.contains("\"puff\""));  // the second entry is refused
  // The first entry for a tag wins: one copy, neither the second entry's two nor three together.
  EXPECT_EQ(pool->poolDictionary.at("puff").size(), 1u);

  for (const char* tag : {"nope", "empty"}) {
    SCOPED_TRACE(tag);
    // Drops earlier messages, so the match below can come only from this spawn.
    log.clear();
    const size_t n = engine.objectCount();
    EXPECT_EQ(pool->SpawnFromPool(tag, {0, 0, 0}, 0), nullptr);
    EXPECT_TRUE(log.contains(std::string("\"") + tag + "\""));
    EXPECT_EQ(engine.objectCount(), n);
  }
}

TEST_F(Pool, ParallelListsInTheSceneBecomeEntries) {
  eng::Staging st(engine);
  auto& p = st.create("Pool").addComponent<scr_objectPooler>();
  // The three lists are matched by position: the first tag goes with the first prefab and the
  // first size.
  p.poolTags = {"puff", "textPoint"};
  p.poolPrefabs = {"fx/puff", "fx/textPoint"};
  p.poolSizes = {2, 3};
  engine.commit(st);
  frames(1);
  EXPECT_EQ(p.poolDictionary.at("puff").size(), 2u);
  EXPECT_EQ(p.poolDictionary.at("textPoint").size(), 3u);
}

class Spawners : public MonsterTest {
 protected:
  scr_ghostSpawner& spawner(eng::Vec3 at, float interval, float offset, bool oneTime = false,
                            std::string tag = "ghost_floater") {
    eng::Staging st(engine);
    eng::GameObject& o = st.create("Spawner");
    o.transform().setPosition(at);
    auto& s = o.addComponent<scr_ghostSpawner>();
    s.ghostType = std::move(tag);
    s.spawnInterval = interval;
    s.offsetTime = offset;
    s.oneTimeSpawn = oneTime;
    // Committed switched off, so a test can still change its settings and the spawner's clock
    // starts only when the test switches it on.
    o.setActive(false);
    engine.commit(st);
    return s;
  }
};

TEST_F(Spawners, OffsetTimeDelaysEachSwitchingOnAndRangeZeroSpawnsAtTheSpawner) {
  makeLevel(floaterPools(4));
  frames(1);
  scr_ghostSpawner& s = spawner({2, 3, 0}, 3, 2);
  s.gameObject().setActive(true);
  seconds(4.9);
  EXPECT_EQ(s.ghostSpawned, 0);
  int more = 0;
  // Steps one frame at a time to stop right at the spawn, while the monster still stands where it
  // was put.
  while (s.ghostSpawned == 0 && more < 20) {
    frames(1);
    ++more;
  }
  ASSERT_EQ(s.ghostSpawned, 1);
  EXPECT_LE(more, 7);  // within the frame after 5 s
  eng::GameObject* o = firstActive("ghost_floater");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform().position(), eng::Vec3(2, 3, 0));

  // Off and on at once: the next spawn comes 2 s later than it would have.
  s.gameObject().setActive(false);
  // Switching on applies the 2 s offset again, so the next spawn is due after 3 + 2 = 5 s. The
  // checks at 4.8 s and 5.1 s enclose that moment; without the offset it would already have come
  // at 3 s.
  s.gameObject().setActive(true);
  seconds(4.8);
  EXPECT_EQ(s.ghostSpawned, 1);
  seconds(0.3);
  EXPECT_EQ(s.ghostSpawned, 2);
}

TEST_F(Spawners, OneTimeSpawnSendsOneMonsterPerSwitchingOn) {
  makeLevel(floaterPools(4));
  frames(1);
  scr_ghostSpawner& s = spawner({0, 3, 0}, 0.5f, 0, /*oneTime=*/true);
  for (int round = 1; round <= 2; ++round) {
    s.gameObject().setActive(true);
    // Time for about four spawns at this interval, so a count that rises by just one shows that
    // the spawner switched itself off. The count carries over from one round to the next.
    seconds(2);
    EXPECT_EQ(s.ghostSpawned, round);
    EXPECT_FALSE(s.gameObject().activeSelf());
  }
  EXPECT_EQ(activeCount("ghost_floater"), 2);
}

TEST_F(Spawners, TwoKindsComeWithEvenOdds) {
  auto pools = floaterPools(30);
  pools.push_back(entry("floater_dance", "monsters/floater_dance", 30));
  makeLevel(pools);
  frames(1);
  // An interval of zero spawns on every frame, so 40 frames give 40 monsters, about 20 of each
  // kind. With 30 copies per kind, an even split recycles none, and the active copies can be
  // counted as spawns.
  scr_ghostSpawner& s = spawner({0, 3, 0}, 0, 0);
  s.multipleGhost = true;
  s.ghostType2 = "floater_dance";
  s.gameObject().setActive(true);
  frames(40);
  EXPECT_EQ(s.ghostSpawned, 40);
  const int dance = activeCount("floater_dance");
  EXPECT_GT(dance, 8);
  EXPECT_LT(dance, 32);
}

TEST_F(Spawners, AMissingPoolTagSpawnsNothingAndCountsNothing) {
  eng::LogCapture log;
  makeLevel(floaterPools(2));
  frames(1);
  scr_ghostSpawner& s = spawner({0, 3, 0}, 0.2f, 0, false, "ghost_typo");
  s.gameObject().setActive(true);
  // Enough for several attempts at 0.2 s each, all of them refused by the pool.
  seconds(1);
  EXPECT_EQ(s.ghostSpawned, 0);
  EXPECT_TRUE(log.contains("\"ghost_typo\""));
}

TEST_F(Spawners, ACrawlerSpawnerRightOfCentreMirrorsItsCrawlers) {
  // Any pooled object stands in for a crawler here: only its scale matters.
  makeLevel({entry("ghost_crawler", "fx/textPoint", 3)});
  frames(1);
  struct Case {
    float x;
    bool mirrored;
  };
  for (Case c : {Case{4, true}, Case{-4, false}, Case{0, false}}) {
    SCOPED_TRACE(c.x);
    eng::Staging st(engine);
    eng::GameObject& o = st.create("Eggs");
    o.transform().setPosition({c.x, 0, 0});
    auto& s = o.addComponent<scr_crawlerEggSpawner>();
    s.ghostName = "ghost_crawler";
    s.spawnFrequency = 0.5f;
    s.offset = 0.2f;
    engine.commit(st);
    seconds(0.6);
    EXPECT_EQ(s.crawlerCount, 0);  // the offset holds it back
    // Now 0.8 s in, past the first spawn at 0.5 + 0.2 = 0.7 s.
    seconds(0.2);
    ASSERT_EQ(s.crawlerCount, 1);
    EXPECT_EQ(s.toTheRight, c.mirrored);
    // A copy goes to the back of its queue when it is handed out, so the last one is the newest.
    // Three copies for three cases mean that none inherits another's mirrored scale.
    eng::GameObject* crawler = pool->poolDictionary.at("ghost_crawler").back();
    EXPECT_EQ(crawler->transform().localScale().y < 0, c.mirrored);
    // Stops this spawner, or its further crawlers would take copies and the back of the queue
    // during the next case.
    o.setActive(false);
  }
}

}  // namespace
