/*
 * Runs a crawler's health, pictures and sounds, leaving shared crawler behaviour to the helpers in
 * monsters. Hits just lower health and raise gotHit; the next frame shows the hit, updates the
 * bubbles and then checks for death, which goes through Vanish. onEnable refills health and clears
 * the hit and blink state, so a pooled crawler starts each life fresh.
 */
#include "game/monsters/scr_ghostCrawler_main.h"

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

void scr_ghostCrawler_main::describe(eng::TypeBuilder<scr_ghostCrawler_main>& b) {
  using S = scr_ghostCrawler_main;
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
      .op("HitByRay", &S::HitByRay)
      .op("HitByBullet", &S::HitByBullet)
      .op("Vanish", &S::Vanish);
}

void scr_ghostCrawler_main::onCreate() {
  sr = gameObject().getComponentInChildren<eng::SpriteRenderer>();  // its picture, which squashes
  audSrc = gameObject().getComponent<eng::AudioSource>();
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController)) {
    levelStats = gc->getComponent<scr_levelStats>();
    scrSceneManager = gc->getComponent<scr_sceneManager>();
  }
}

void scr_ghostCrawler_main::onStart() {
  const int r = eng::Random::range(2, 25);
  if (sr) sr->sortingOrder = r;
  gameover = false;
  monsters::showAllBubbles(bubbles);
  // One above the body, so the bubbles draw over it: a body at 12 passes 13 here.
  monsters::setBubbleOrder(bubbles, r + 1);
  if (sr) sr->sprite = ghostEntry;
  t2 = -monsters::kEntrySeconds;
}

void scr_ghostCrawler_main::onEnable() {
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  insideBonusZone = false;
  tempHealth = health;
  monsters::forgetHit(gotHit, t);
  // Drawn anew for each life, so crawlers sent out together need not blink in step.
  blinkTime = eng::Random::range(0.7f, 1.5f);
  monsters::showAllBubbles(bubbles);
  if (sr) sr->sprite = ghostEntry;
  t2 = -monsters::kEntrySeconds;
  t3 = 0;  // no blink half done in the last life
  monsters::playArrival(audSrc, soundClip);
}

void scr_ghostCrawler_main::onFrame() {
  const float dt = eng::Time::delta();
  monsters::entryAndBlink(sr, {ghost, ghostBlink, ghostEntry}, t2, t3, blinkTime, gotHit, dt);
  if (gotHit) {
    monsters::playHitSound(audSrc, soundClip, 2, 4, 0.5f, 0.75f);
    // Set after entryAndBlink, so the hit picture replaces whatever that chose. When the flash
    // ends in this same frame, the next line puts the normal picture back.
    if (sr) sr->sprite = ghostHit;
    if (monsters::hitFlashEnds(t, gotHit, dt) && sr) sr->sprite = ghost;
    // Updating bubbles just while gotHit is set misses no damage, because each hit sets the flag
    // along with lowering health.
    monsters::hideLostBubbles(bubbles, tempHealth, health);
  }
  if (monsters::crawlerDiesNow(tempHealth, gameover)) Vanish();
}

void scr_ghostCrawler_main::HitByRay(float hitVal) {
  // Hits landing between two frames add up in health but share one flash, since gotHit is a plain
  // flag.
  tempHealth -= hitVal;
  gotHit = true;
}
void scr_ghostCrawler_main::HitByBullet(float hitVal) { HitByRay(hitVal); }

void scr_ghostCrawler_main::Vanish() {
  monsters::killCrawler(gameObject(), {levelStats, scrSceneManager, insideBonusZone, pointsValue, gameover},
                        &textMeshPt);
}

void scr_ghostCrawler_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled()) monsters::crawlerTouched(*this, other, levelStats, insideBonusZone);
}
