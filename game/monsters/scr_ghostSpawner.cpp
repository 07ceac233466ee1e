#include "game/monsters/scr_ghostSpawner.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_objectPooler.h"

void scr_ghostSpawner::describe(eng::TypeBuilder<scr_ghostSpawner>& b) {
  b.field("multipleGhost", &scr_ghostSpawner::multipleGhost)
      .field("oneTimeSpawn", &scr_ghostSpawner::oneTimeSpawn)
      .field("ghostType", &scr_ghostSpawner::ghostType)
      .namesKey("pool tag")
      .field("ghostType2", &scr_ghostSpawner::ghostType2)
      .namesKey("pool tag")
      .field("spawnInterval", &scr_ghostSpawner::spawnInterval)
      .range(monsters::kMinSpawnInterval, monsters::kMaxSpawnSeconds)
      .field("iRandom", &scr_ghostSpawner::iRandom)
      .range(0.0, monsters::kMaxSpawnSeconds)
      .field("xRange", &scr_ghostSpawner::xRange)
      .range(0.0, monsters::kMaxSpawnReach)
      .field("yRange", &scr_ghostSpawner::yRange)
      .range(0.0, monsters::kMaxSpawnReach)
      .field("offsetTime", &scr_ghostSpawner::offsetTime)
      .range(-monsters::kMaxSpawnSeconds, monsters::kMaxSpawnSeconds)
      .field("ghostSpawned", &scr_ghostSpawner::ghostSpawned)
      .field("carryingPowerUp", &scr_ghostSpawner::carryingPowerUp);
}

// Each switching-on delays the next spawn by offsetTime more: the timer is never reset here.
void scr_ghostSpawner::onEnable() { t -= offsetTime; }

void scr_ghostSpawner::onStart() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController))
    scriptStats = gc->getComponent<scr_levelStats>();
}

void scr_ghostSpawner::onFrame() {
  t += eng::Time::delta();
  // Drawn again every frame; the choice that counts is the one made in the frame the timer runs
  // out.
  spawnObjName = (multipleGhost && eng::Random::range(0, 10) < 5) ? ghostType2 : ghostType;
  if (t <= spawnInterval) return;
  // Restarting off zero varies the wait: with spawnInterval 5 and iRandom 1, the next spawn comes
  // after 4 to 6 seconds. Because this precedes Spawn, a failed attempt waits a whole interval
  // before trying again.
  t = eng::Random::range(-iRandom, iRandom);
  const eng::Vec3 at = monsters::randomPointAround(transform().position(), xRange, yRange);
  if (!scr_objectPooler::Spawn(spawnObjName, at, transform().rotation())) return;
  ghostSpawned += 1;
  if (oneTimeSpawn) gameObject().setActive(false);
}
