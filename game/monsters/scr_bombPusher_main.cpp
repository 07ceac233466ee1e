/*
 * Keeps one box-pushing monster's health, sprites and end. onEnable sets up each new life;
 * HitByRay and HitByBullet only lower tempHealth and raise gotHit, and the next onFrame shows the
 * flash, picks the speed and calls Vanish once the health is gone. Meeting the box gives the
 * pusher its slow speed and pushing sprite for the rest of that life. Reaching the child or the
 * bounding box switches it off directly, without passing through Vanish, so no kill is counted.
 */
#include "game/monsters/scr_bombPusher_main.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_bombPusher_move.h"

namespace {
using monsters::kEntrySeconds;
using monsters::kFlashSeconds;
constexpr const char* kRemains = "bombPusher_dead";
constexpr int kHitClips = 4;
}  // namespace

void scr_bombPusher_main::describe(eng::TypeBuilder<scr_bombPusher_main>& b) {
  b.field("health", &scr_bombPusher_main::health)
      .field("tempHealth", &scr_bombPusher_main::tempHealth)
      .field("pointsValue", &scr_bombPusher_main::pointsValue)
      .field("originalSpeed", &scr_bombPusher_main::originalSpeed)
      .field("slowSpeed", &scr_bombPusher_main::slowSpeed)
      .field("ghost", &scr_bombPusher_main::ghost)
      .field("ghostHit", &scr_bombPusher_main::ghostHit)
      .field("ghostBlink", &scr_bombPusher_main::ghostBlink)
      .field("ghostEntry", &scr_bombPusher_main::ghostEntry)
      .field("ghostPushing", &scr_bombPusher_main::ghostPushing)
      .field("insideBonusZone", &scr_bombPusher_main::insideBonusZone)
      .field("gotHit", &scr_bombPusher_main::gotHit)
      .field("gameover", &scr_bombPusher_main::gameover)
      .field("isItUncovered", &scr_bombPusher_main::isItUncovered)
      .field("soundClip", &scr_bombPusher_main::soundClip)
      .op("HitByRay", &scr_bombPusher_main::HitByRay)
      .op("HitByBullet", &scr_bombPusher_main::HitByBullet)
      .op("Vanish", &scr_bombPusher_main::Vanish);
}

void scr_bombPusher_main::show(const std::shared_ptr<const eng::Sprite>& s) {
  if (sr) sr->sprite = s;
}
void scr_bombPusher_main::setSpeed(float v) {
  if (script_crawlerMove) script_crawlerMove->tempSpeed = v;
}

void scr_bombPusher_main::onCreate() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController))
    sceneManagerScript = gc->getComponent<scr_sceneManager>();
  script_crawlerMove = gameObject().getComponent<scr_bombPusher_move>();
  sr = gameObject().getComponentInChildren<eng::SpriteRenderer>(true);
}

void scr_bombPusher_main::onStart() {
  audSrc = gameObject().getComponent<eng::AudioSource>();
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  gameover = false;
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController))
    levelStats = gc->getComponent<scr_levelStats>();
  show(ghostEntry);
  t2 = -kEntrySeconds;
  setSpeed(originalSpeed);
}

void scr_bombPusher_main::onEnable() {
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  insideBonusZone = false;
  // Hits lower tempHealth and leave health alone, so the object can be switched on again with full
  // health.
  tempHealth = health;
  monsters::forgetHit(gotHit, t);
  blinkTime = eng::Random::range(0.7f, 1.5f);
  show(ghostEntry);
  isItUncovered = false;
  t2 = -kEntrySeconds;
  setSpeed(originalSpeed);
}

void scr_bombPusher_main::onFrame() {
  const float dt = eng::Time::delta();
  // No blinking while it strains against the box.
  monsters::entryAndBlink(sr, {isItUncovered ? ghostPushing : ghost, ghostBlink, ghostEntry}, t2, t3,
                          blinkTime, gotHit || isItUncovered, dt);

  if (gotHit) {
    // Only the first hit of the object's life is heard: the source keeps its clip.
    if (audSrc && !audSrc->clip() && !soundClip.empty()) {
      // At most the first four clips are drawn from; with two in the list n is 2 and the index is
      // 0 or 1.
      const int n = std::min(kHitClips, static_cast<int>(soundClip.size()));
      audSrc->setClip(soundClip[static_cast<size_t>(eng::Random::range(0, n))]);
      audSrc->setPitch(eng::Random::range(1.7f, 2.5f));
      audSrc->setVolume(eng::Random::range(0.75f, 1.f));
      audSrc->play();
    }
    t += dt;
    // Comes after entryAndBlink so that the hit sprite replaces whatever that call chose for this
    // frame.
    show(ghostHit);
    if (t > kFlashSeconds) {
      gotHit = false;
      t = 0;
      show(isItUncovered ? ghostPushing : ghost);
    }
  }

  // Checked before the health test, with gameover raised before Vanish, so a pusher shot dead in
  // the frame the run ends is not added to kills.
  if (monsters::runOver()) {
    tempHealth = 0;
    gameover = true;
    Vanish();
    return;
  }
  // Exactly 0 is enough here, unlike the boss's stages. Since hits only lower the number, two
  // killing hits between frames still make one kill.
  if (tempHealth <= 0) {
    Vanish();
    return;
  }
  // Set again every frame, so a speed set in a contact alone would last only until here;
  // isItUncovered is what makes the slow speed stick.
  setSpeed(isItUncovered ? slowSpeed : originalSpeed);
}

void scr_bombPusher_main::HitByRay(float hitVal) {
  tempHealth -= hitVal;
  gotHit = true;
}
void scr_bombPusher_main::HitByBullet(float hitVal) { HitByRay(hitVal); }

// Switches the object off first, then counts the kill; remains are left only when scoreKill
// returns true.
void scr_bombPusher_main::Vanish() {
  gameObject().setActive(false);
  if (!gameover && sceneManagerScript) sceneManagerScript->kills += 1;
  const eng::Vec3 pos = transform().position();
  if (!monsters::scoreKill(levelStats, insideBonusZone, pointsValue, pos, 0, &textMeshPt)) return;
  monsters::spawnRemains(kRemains, pos, transform().rotation(), transform().localScale());
}

void scr_bombPusher_main::onCollisionEnter(eng::Collision& c) {
  if (!isActiveAndEnabled() || !c.gameObject || !c.gameObject->compareTag(monsters::kTagScaryBox)) return;
  setSpeed(slowSpeed);
  isItUncovered = true;
  show(ghostPushing);
}

void scr_bombPusher_main::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  const std::string& tag = other.gameObject().tag();
  if (tag == monsters::kTagSleepingBaby) {
    gameObject().setActive(false);
    if (levelStats) levelStats->pointsMultiplier = 1;
  } else if (tag == monsters::kTagBonusZone) {
    // Nothing here clears this on leaving the zone: it holds until the next onEnable and goes to
    // scoreKill when the pusher dies.
    insideBonusZone = true;
  } else if (tag == monsters::kTagBoundingBox) {
    gameObject().setActive(false);
  }
}
