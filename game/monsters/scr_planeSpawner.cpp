/*
 * Releases pooled planes on a timer around this object's position and sets up each one's flight.
 * onFrame adds up time in t, and once that passes spawnInterval it restarts the clock, picks a
 * point, asks the pooler for a plane and writes the timing into its scr_planeMove. Only planes the
 * pool really delivered reach the two counters.
 */
#include "game/monsters/scr_planeSpawner.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_planeMove.h"

void scr_planeSpawner::describe(eng::TypeBuilder<scr_planeSpawner>& b) {
  b.field("ghostType", &scr_planeSpawner::ghostType)
      .namesKey("pool tag")
      .field("spawnInterval", &scr_planeSpawner::spawnInterval)
      .range(monsters::kMinSpawnInterval, monsters::kMaxSpawnSeconds)
      .field("iRandom", &scr_planeSpawner::iRandom)
      .range(0.0, monsters::kMaxSpawnSeconds)
      .field("xRange", &scr_planeSpawner::xRange)
      .range(0.0, monsters::kMaxSpawnReach)
      .field("yRange", &scr_planeSpawner::yRange)
      .range(0.0, monsters::kMaxSpawnReach)
      .field("offsetTime", &scr_planeSpawner::offsetTime)
      .range(-monsters::kMaxSpawnSeconds, monsters::kMaxSpawnSeconds)
      .field("ghostSpawned", &scr_planeSpawner::ghostSpawned)
      .field("carryingPowerUp", &scr_planeSpawner::carryingPowerUp)
      .field("spawnFrequency", &scr_planeSpawner::spawnFrequency)
      .range(monsters::kMinDropInterval, monsters::kMaxSpawnSeconds)
      .field("spawnCount", &scr_planeSpawner::spawnCount)
      .range(0.0, monsters::kMaxPassengers)
      .field("holdDuration", &scr_planeSpawner::holdDuration)
      .range(0.0, monsters::kMaxSpawnSeconds);
}

// A positive offset delays the next plane: with t at 0, an interval of 5 and an offset of 2, the
// clock starts at -2 and passes 5 after about 7 seconds. It is taken off whatever t holds, at
// every enable.
void scr_planeSpawner::onEnable() { t -= offsetTime; }

void scr_planeSpawner::onStart() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController))
    scriptStats = gc->getComponent<scr_levelStats>();
}

void scr_planeSpawner::onFrame() {
  t += eng::Time::delta();
  spawnObjName = ghostType;
  if (t <= spawnInterval) return;
  // The jitter moves the start of the clock, not the limit: an interval of 10 with iRandom 2 gives
  // gaps of about 8 to 12 seconds. It is set before the spawn, so a failed spawn also waits for
  // the next round.
  t = eng::Random::range(-iRandom, iRandom);
  const eng::Vec3 at = monsters::randomPointAround(transform().position(), xRange, yRange);
  eng::GameObject* plane = scr_objectPooler::Spawn(spawnObjName, at, transform().rotation());
  if (!plane) return;
  ghostSpawned += 1;
  // The plane's own onEnable leaves these three values alone, so a reused plane would otherwise
  // fly with those of its last life.
  if ((scriptPlaneMove = plane->getComponent<scr_planeMove>())) {
    scriptPlaneMove->holdDuration = holdDuration;
    scriptPlaneMove->spawnCount = spawnCount;
    scriptPlaneMove->spawnFrequency = spawnFrequency;
  }
  if (scriptStats) scriptStats->ghostSpawnedCount += 1;
}
