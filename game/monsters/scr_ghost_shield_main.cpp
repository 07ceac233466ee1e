#include "game/monsters/scr_ghost_shield_main.h"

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

namespace {
// Start positions in soundClip. Passed with a count of 2, kHelmetHitClips covers clips 1 and 2 and
// kBareHitClips covers 3 and 4.
constexpr size_t kBreakClip = 0;
constexpr size_t kHelmetHitClips = 1;
constexpr size_t kBareHitClips = 3;
}  // namespace

void scr_ghost_shield_main::describe(eng::TypeBuilder<scr_ghost_shield_main>& b) {
  using S = scr_ghost_shield_main;
  b.field("health", &S::health)
      .field("shieldHealth", &S::shieldHealth)
      .field("maxSize", &S::maxSize)
      .field("minSize", &S::minSize)
      .field("tempHealth", &S::tempHealth)
      .field("pointsValue", &S::pointsValue)
      .field("ghost", &S::ghost)
      .field("ghostHit", &S::ghostHit)
      .field("ghostBlink", &S::ghostBlink)
      .field("ghostEntry", &S::ghostEntry)
      .field("helmetHit", &S::helmetHit)
      .field("hel1", &S::hel1)
      .field("hel2", &S::hel2)
      .field("hel3", &S::hel3)
      .field("hel4", &S::hel4)
      .field("currentScale", &S::currentScale)
      .field("flipScale", &S::flipScale)
      .field("t", &S::t)
      .field("blinkTime", &S::blinkTime)
      .field("t2", &S::t2)
      .field("t3", &S::t3)
      .field("dancingGhost", &S::dancingGhost)
      .field("freeze", &S::freeze)
      .field("bossLevel", &S::bossLevel)
      .field("soundClip", &S::soundClip)
      .field("shield", &S::shield)
      .op("HitByRay", &S::HitByRay)
      .op("HitByBullet", &S::HitByBullet)
      .op("Vanish", &S::Vanish);
}

void scr_ghost_shield_main::onCreate() {
  scrDancingForce = gameObject().getComponent<scr_ghost_linearForce>();
}

void scr_ghost_shield_main::onEnable() {
  helmetBroke = false;
  sr = gameObject().getComponent<eng::SpriteRenderer>();
  sr_shield = shield ? shield->getComponent<eng::SpriteRenderer>() : nullptr;
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  // The helmet sits in front of its wearer.
  if (sr && sr_shield) sr_shield->sortingOrder = sr->sortingOrder + 1;
  if (shield) shield->setActive(true);

  gameover = false;
  insideBonusZone = false;
  currentScale = maxSize;
  tempHealth = health + shieldHealth;
  monsters::forgetHit(gotHit, t, sr_shield,
                      monsters::helmetPicture({hel1, hel2, hel3, hel4}, tempHealth, health, shieldHealth));
  flipScale = monsters::faceAwayFromChildSide(gameObject(), maxSize, &playerObj);
  blinkTime = eng::Random::range(0.7f, 1.5f);
  monsters::setUpFloaterMovement(scrDancingForce, dancingGhost);
  if (sr) sr->sprite = ghostEntry;
  t2 = -monsters::kEntrySeconds;
  t3 = 0;  // no blink half done in the last life
}

void scr_ghost_shield_main::onStart() {
  audSrc = gameObject().getComponent<eng::AudioSource>();
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  // The body's order was just drawn afresh, so the helmet's has to be derived from it again.
  if (sr && sr_shield) sr_shield->sortingOrder = sr->sortingOrder + 1;
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController)) {
    levelStats = gc->getComponent<scr_levelStats>();
    scrSceneManager = gc->getComponent<scr_sceneManager>();
  }
  monsters::setUpFloaterMovement(scrDancingForce, dancingGhost);
  if (sr) sr->sprite = ghostEntry;
  t2 = -monsters::kEntrySeconds;
  if (shield) shield->setActive(true);
  if (bossLevel) bossWatch_.find(gameObject());
}

// The helmet goes only when the sum drops below the body's share: with health 3 and shieldHealth 4
// it is still on at 3 and off at 2.
void scr_ghost_shield_main::wearHelmet() {
  if (tempHealth < health) {
    if (shield) shield->setActive(false);
    // This branch runs on every frame after the break; helmetBroke keeps the sound to the first.
    // An empty clip list or a missing source just means silence, and the break still counts.
    if (!helmetBroke && audSrc && kBreakClip < soundClip.size()) {
      // The hit sounds use this source too, so loop, pitch and volume are set again rather than
      // taken as left.
      audSrc->setLoop(false);
      audSrc->setPitch(1);
      audSrc->setVolume(1);
      audSrc->setClip(soundClip[kBreakClip]);
      audSrc->play();
    }
    helmetBroke = true;
  } else if (!gotHit && sr_shield) {
    // Left alone during a hit flash, so the helmetHit picture is not overwritten.
    sr_shield->sprite = monsters::helmetPicture({hel1, hel2, hel3, hel4}, tempHealth, health, shieldHealth);
  }
}

void scr_ghost_shield_main::onFrame() {
  const float dt = eng::Time::delta();
  // Helmet and all: the boss's lost stage clears the room.
  if (bossLevel && bossWatch_.losingAStage(gameObject())) tempHealth = 0;
  // Follows the boss check, so health emptied by a lost stage also takes the helmet off in this
  // frame.
  wearHelmet();
  monsters::entryAndBlink(sr, {ghost, ghostBlink, ghostEntry}, t2, t3, blinkTime, gotHit, dt);

  int* kills = scrSceneManager ? &scrSceneManager->kills : nullptr;
  if (monsters::killSequence(tempHealth, gameover, kills, gameObject(), [this] { Vanish(); })) return;

  if (gotHit) {
    // The choice is made on the sum after the hit, so the blow that breaks the helmet already gets
    // a bare clip.
    const bool helmetHolds = tempHealth > health;
    monsters::playHitSound(audSrc, soundClip, helmetHolds ? kHelmetHitClips : kBareHitClips, 2, 0.5f, 0.75f);
    monsters::showHelmetHit(shield, sr_shield, helmetHit, sr, ghostHit);
    if (monsters::hitFlashEnds(t, gotHit, dt) && sr) sr->sprite = ghost;
  }
}

void scr_ghost_shield_main::hit(float hitVal) {
  tempHealth -= hitVal;
  gotHit = true;
  // Above body health the factor is clamped to 1: the floater keeps its size while the helmet holds.
  currentScale = monsters::shrinkByHealth(transform(), tempHealth, health, minSize, maxSize, flipScale);
}

void scr_ghost_shield_main::HitByRay(float hitVal) { hit(hitVal); }
void scr_ghost_shield_main::HitByBullet(float hitVal) { hit(hitVal); }

void scr_ghost_shield_main::Vanish() {
  monsters::vanishWithRemains(transform(), {levelStats, insideBonusZone, pointsValue},
                              monsters::kPoolFloaterRemains, freeze, &textMeshPt);
}

void scr_ghost_shield_main::touched(eng::Collider& other) {
  monsters::leaveOnTouch(other.gameObject().tag(), true, levelStats, gameObject());
}

void scr_ghost_shield_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled()) touched(other);
}

void scr_ghost_shield_main::onTriggerStay(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  // Nothing here takes the flag back when the zone is left; the next onEnable does.
  if (other.gameObject().tag() == monsters::kTagBonusZone) insideBonusZone = true;
  touched(other);
}
