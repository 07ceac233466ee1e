/*
 * Runs a crawler whose shield and body share one health count, tempHealth: whatever lies above
 * health belongs to the shield. Hits just lower the count and raise gotHit; onFrame then picks the
 * pictures, plays the flash and sound, and decides on death. onStart finds the renderers and the
 * level's scripts, and onEnable prepares each new life.
 */
#include "game/monsters/scr_crawler_shield_main.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/CrawlerBody.h"

void scr_crawler_shield_main::describe(eng::TypeBuilder<scr_crawler_shield_main>& b) {
  using S = scr_crawler_shield_main;
  b.field("health", &S::health)
      .field("tempHealth", &S::tempHealth)
      .field("pointsValue", &S::pointsValue)
      .field("ghost", &S::ghost)
      .field("ghostHit", &S::ghostHit)
      .field("ghostBlink", &S::ghostBlink)
      .field("ghostEntry", &S::ghostEntry)
      .field("bubbles", &S::bubbles)
      .field("t2", &S::t2)
      .field("blinkTime", &S::blinkTime)
      .field("t3", &S::t3)
      .field("t", &S::t)
      .field("soundClip", &S::soundClip)
      .field("shieldHealth", &S::shieldHealth)
      .field("helmetHit", &S::helmetHit)
      .field("hel1", &S::hel1)
      .field("hel2", &S::hel2)
      .field("hel3", &S::hel3)
      .field("hel4", &S::hel4)
      .field("shield", &S::shield)
      .op("HitByRay", &S::HitByRay)
      .op("HitByBullet", &S::HitByBullet)
      .op("Vanish", &S::Vanish);
}

void scr_crawler_shield_main::onCreate() { audSrc = gameObject().getComponent<eng::AudioSource>(); }

void scr_crawler_shield_main::onStart() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController)) {
    levelStats = gc->getComponent<scr_levelStats>();
    scrSceneManager = gc->getComponent<scr_sceneManager>();
  }
  sr = gameObject().getComponentInChildren<eng::SpriteRenderer>();  // its picture, which squashes
  sr_shield = shield ? shield->getComponent<eng::SpriteRenderer>() : nullptr;
  // The shield is always one order above the body, so it is drawn in front of its own crawler.
  const int r = eng::Random::range(2, 25);
  if (sr) sr->sortingOrder = r;
  if (sr_shield) sr_shield->sortingOrder = r + 1;
  gameover = false;
  monsters::showAllBubbles(bubbles);
  monsters::setBubbleOrder(bubbles, r + 1);
  if (sr) sr->sprite = ghostEntry;
  t2 = -monsters::kEntrySeconds;
  if (shield) shield->setActive(true);
}

void scr_crawler_shield_main::onEnable() {
  // The renderers are looked up in onStart, so an enable that comes before it must pass these null
  // checks; onStart then sets order and entry picture itself.
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  if (sr && sr_shield) sr_shield->sortingOrder = sr->sortingOrder + 1;
  insideBonusZone = false;
  // With health 2 and shieldHealth 3 the count starts at 5. It must be set before forgetHit below,
  // whose helmet picture is worked out from it.
  tempHealth = health + shieldHealth;
  monsters::forgetHit(gotHit, t, sr_shield,
                      monsters::helmetPicture({hel1, hel2, hel3, hel4}, tempHealth, health, shieldHealth));
  blinkTime = eng::Random::range(0.7f, 1.5f);
  monsters::showAllBubbles(bubbles);
  if (sr) sr->sprite = ghostEntry;
  t2 = -monsters::kEntrySeconds;
  t3 = 0;  // no blink half done in the last life
  if (shield) shield->setActive(true);
  monsters::playArrival(audSrc, soundClip);
}

void scr_crawler_shield_main::onFrame() {
  const float dt = eng::Time::delta();
  // The shield goes only below health: in the example it still shows at 2 and is hidden at 1.
  if (tempHealth < health) {
    if (shield) shield->setActive(false);
  } else if (!gotHit && sr_shield) {
    sr_shield->sprite = monsters::helmetPicture({hel1, hel2, hel3, hel4}, tempHealth, health, shieldHealth);
  }
  monsters::entryAndBlink(sr, {ghost, ghostBlink, ghostEntry}, t2, t3, blinkTime, gotHit, dt);
  if (gotHit) {
    // The sound choice already changes when tempHealth equals health, while the shield is still
    // showing.
    monsters::playHitSound(audSrc, soundClip, tempHealth > health ? 2 : 4, 2, 0.5f, 0.75f);
    monsters::showHelmetHit(shield, sr_shield, helmetHit, sr, ghostHit);
    // Comes after showHelmetHit so that the plain picture is the one left when the flash ends.
    if (monsters::hitFlashEnds(t, gotHit, dt) && sr) sr->sprite = ghost;
    monsters::hideLostBubbles(bubbles, tempHealth, health);
  }
  if (monsters::crawlerDiesNow(tempHealth, gameover)) Vanish();
}

void scr_crawler_shield_main::HitByRay(float hitVal) {
  // Death is not decided here: several hits in one frame add up, and the next onFrame sees the
  // total.
  tempHealth -= hitVal;
  gotHit = true;
}
void scr_crawler_shield_main::HitByBullet(float hitVal) { HitByRay(hitVal); }

// Looks at no health itself; onFrame asks crawlerDiesNow first, while a direct call kills at
// whatever health is left.
void scr_crawler_shield_main::Vanish() {
  monsters::killCrawler(gameObject(), {levelStats, scrSceneManager, insideBonusZone, pointsValue, gameover},
                        &textMeshPt);
}

void scr_crawler_shield_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled()) monsters::crawlerTouched(*this, other, levelStats, insideBonusZone);
}
