#include "game/monsters/scr_ghost_main.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_ghost_linearForce.h"

using monsters::kEntrySeconds;

void scr_ghost_main::describe(eng::TypeBuilder<scr_ghost_main>& b) {
  b.field("bossLevel", &scr_ghost_main::bossLevel)
      .field("health", &scr_ghost_main::health)
      .field("maxSize", &scr_ghost_main::maxSize)
      .field("minSize", &scr_ghost_main::minSize)
      .field("tempHealth", &scr_ghost_main::tempHealth)
      .field("pointsValue", &scr_ghost_main::pointsValue)
      .field("deadBodyName", &scr_ghost_main::deadBodyName)
      .namesKey("pool tag")
      .field("ghost", &scr_ghost_main::ghost)
      .field("ghostHit", &scr_ghost_main::ghostHit)
      .field("ghostBlink", &scr_ghost_main::ghostBlink)
      .field("ghostEntry", &scr_ghost_main::ghostEntry)
      .field("currentScale", &scr_ghost_main::currentScale)
      .field("flipScale", &scr_ghost_main::flipScale)
      .field("t", &scr_ghost_main::t)
      .field("blinkTime", &scr_ghost_main::blinkTime)
      .field("t2", &scr_ghost_main::t2)
      .field("t3", &scr_ghost_main::t3)
      .field("dancingGhost", &scr_ghost_main::dancingGhost)
      .field("freeze", &scr_ghost_main::freeze)
      .field("kidGhost", &scr_ghost_main::kidGhost)
      .field("soundClip", &scr_ghost_main::soundClip)
      .op("HitByRay", &scr_ghost_main::HitByRay)
      .op("HitByBullet", &scr_ghost_main::HitByBullet)
      .op("Vanish", &scr_ghost_main::Vanish);
}

void scr_ghost_main::show(const std::shared_ptr<const eng::Sprite>& s) {
  if (sr) sr->sprite = s;
}

// A kid ghost leaves scrDancingForce null, which is why setUpMovement tests the same flag before
// passing the pointer on.
void scr_ghost_main::onCreate() {
  sr = gameObject().getComponent<eng::SpriteRenderer>();
  if (!kidGhost) scrDancingForce = gameObject().getComponent<scr_ghost_linearForce>();
}

void scr_ghost_main::setUpMovement() {
  if (!kidGhost) monsters::setUpFloaterMovement(scrDancingForce, dancingGhost);
}

void scr_ghost_main::onEnable() {
  // A freezer stays in front of the other floaters in every life, not only in its first.
  if (sr) sr->sortingOrder = freeze ? 25 : eng::Random::range(2, 25);
  gameover = false;
  insideBonusZone = false;
  // A copy back from the pool arrives on its entry frame, without the last life's hit flash
  // or hit sound.
  gotHit = false;
  t = 0;
  t3 = 0;
  tempHealth = health;
  currentScale = maxSize;

  // Facing is fixed for the whole life: mirrored when it starts right of the child.
  flipScale = monsters::faceAwayFromChildSide(gameObject(), maxSize, &playerObj);

  blinkTime = eng::Random::range(0.7f, 1.5f);
  setUpMovement();
  show(ghostEntry);
  // A negative t2 is the entry phase, so the clock starts kEntrySeconds short of zero.
  t2 = -kEntrySeconds;
}

void scr_ghost_main::onStart() {
  audSrc = gameObject().getComponent<eng::AudioSource>();
  if (sr) sr->sortingOrder = freeze ? 25 : eng::Random::range(3, 25);
  // Without a tagged controller both pointers keep their null defaults, and onFrame passes a null
  // kill counter.
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController)) {
    levelStats = gc->getComponent<scr_levelStats>();
    scrSceneManager = gc->getComponent<scr_sceneManager>();
  }
  setUpMovement();
  show(ghostEntry);
  t2 = -kEntrySeconds;
  if (bossLevel) findBoss();
}

void scr_ghost_main::findBoss() {
  bossWatch_.find(gameObject());
  bossHead = bossWatch_.head;
  scrBossHealth = bossWatch_.boss;
}

// Losing a boss stage empties the health instead of removing the floater directly, so the death
// takes the same path as one by hits. The public pointers are copied after the query so they match
// what the watch holds then.
void scr_ghost_main::watchBoss() {
  if (bossWatch_.losingAStage(gameObject())) tempHealth = 0;
  bossHead = bossWatch_.head;
  scrBossHealth = bossWatch_.boss;
}

void scr_ghost_main::onFrame() {
  const float dt = eng::Time::delta();
  // Comes first so that a health emptied by the boss check is seen by killSequence in the same
  // frame.
  if (bossLevel) watchBoss();

  monsters::entryAndBlink(sr, {ghost, ghostBlink, ghostEntry}, t2, t3, blinkTime, gotHit, dt);

  // Death is decided here, never inside a hit.
  int* kills = scrSceneManager ? &scrSceneManager->kills : nullptr;
  // A true result ends the frame here, so no hit sound or hit picture follows it.
  if (monsters::killSequence(tempHealth, gameover, kills, gameObject(), [this] { Vanish(); })) return;

  // Runs after entryAndBlink, so the hit picture replaces whatever that chose for this frame.
  if (gotHit) {
    monsters::playHitSound(audSrc, soundClip, 0, soundClip.size(), 0.75f, 1.f);
    show(ghostHit);
    if (monsters::hitFlashEnds(t, gotHit, dt)) show(ghost);
  }
}

// Several hits before the next frame all subtract but share one flash, because gotHit is only a
// flag. With health 4, hits of 1 and 2 leave 1.
void scr_ghost_main::hit(float hitVal) {
  tempHealth -= hitVal;
  gotHit = true;
  currentScale = monsters::shrinkByHealth(transform(), tempHealth, health, minSize, maxSize, flipScale);
}

void scr_ghost_main::HitByRay(float hitVal) { hit(hitVal); }
void scr_ghost_main::HitByBullet(float hitVal) { hit(hitVal); }

// Each step depends on the one before: no remains unless scoreKill returns true, and no freezer
// shield unless the first remains were spawned.
void scr_ghost_main::Vanish() {
  const eng::Vec3 pos = transform().position();
  const float rot = transform().rotation();
  if (!monsters::scoreKill(levelStats, insideBonusZone, pointsValue, pos, rot, &textMeshPt)) return;
  if (!monsters::spawnRemains(deadBodyName, pos, rot, transform().localScale())) return;
  if (freeze) monsters::spawnRemains(monsters::kTagGhostShield, pos, rot, transform().localScale());
}

void scr_ghost_main::touched(eng::Collider& other) {
  monsters::leaveOnTouch(other.gameObject().tag(), true, levelStats, gameObject());
}

void scr_ghost_main::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  touched(other);
}

void scr_ghost_main::onTriggerStay(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  // Stays set until onEnable clears it, and Vanish hands it to scoreKill.
  if (other.gameObject().tag() == monsters::kTagBonusZone) insideBonusZone = true;
  touched(other);
}
