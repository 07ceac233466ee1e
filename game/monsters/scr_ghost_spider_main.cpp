/*
 * Keeps a spider's health and turns it into tint, sprites, size and score. A shot enters through
 * HitByRay or HitByBullet, which lower tempHealth, shrink the body and raise gotHit at once;
 * onFrame then works from those two values, first for the tint, then for death, then for the hit
 * flash. The order inside onFrame matters, because later steps overwrite the sprite and colour set
 * by earlier ones. The object is reused, so onEnable has to put back whatever the last life
 * changed.
 */
#include "game/monsters/scr_ghost_spider_main.h"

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

void scr_ghost_spider_main::describe(eng::TypeBuilder<scr_ghost_spider_main>& b) {
  using S = scr_ghost_spider_main;
  b.field("health", &S::health)
      .field("maxSize", &S::maxSize)
      .field("minSize", &S::minSize)
      .field("tempHealth", &S::tempHealth)
      .field("pointsValue", &S::pointsValue)
      .field("changeTo", &S::changeTo)
      .field("leg1", &S::leg1)
      .field("leg2", &S::leg2)
      .field("leg3", &S::leg3)
      .field("leg4", &S::leg4)
      .field("ghost", &S::ghost)
      .field("ghostHit", &S::ghostHit)
      .field("ghostBlink", &S::ghostBlink)
      .field("ghostEntry", &S::ghostEntry)
      .field("leg1_n", &S::leg1_n)
      .field("leg1_white", &S::leg1_white)
      .field("leg2_n", &S::leg2_n)
      .field("leg2_white", &S::leg2_white)
      .field("leg3_n", &S::leg3_n)
      .field("leg3_white", &S::leg3_white)
      .field("leg4_n", &S::leg4_n)
      .field("leg4_white", &S::leg4_white)
      .field("currentScale", &S::currentScale)
      .field("flipScale", &S::flipScale)
      .field("t", &S::t)
      .field("blinkTime", &S::blinkTime)
      .field("t2", &S::t2)
      .field("t3", &S::t3)
      .field("dancingGhost", &S::dancingGhost)
      .field("freeze", &S::freeze)
      .field("soundClip", &S::soundClip)
      .op("HitByRay", &S::HitByRay)
      .op("HitByBullet", &S::HitByBullet)
      .op("Vanish", &S::Vanish);
}

// A spider marked as swinging but without a parent falls back to its own object, so there is
// always something to remove.
eng::GameObject& scr_ghost_spider_main::removable() {
  eng::Transform* swing = transform().parent();
  return dancingGhost && swing ? swing->gameObject() : gameObject();
}

void scr_ghost_spider_main::onCreate() { sr = gameObject().getComponent<eng::SpriteRenderer>(); }

void scr_ghost_spider_main::reset() {
  // Landing and explosions move the spider itself in world space, away from its swing parent, so a
  // reused one is put back at the parent's origin, untilted.
  if (dancingGhost && transform().parent()) {
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalRotation(0);
  }
  lerpedColor = eng::Color::white();
  if (sr) sr->color = lerpedColor;
  tempHealth = health;
  currentScale = maxSize;
  flipScale = monsters::faceAwayFromChildSide(gameObject(), maxSize, &playerObj);
  blinkTime = eng::Random::range(0.7f, 1.5f);
}

void scr_ghost_spider_main::onEnable() {
  reset();
  if (sr) {
    sr->sortingOrder = eng::Random::range(2, 25);
    // Legs behind the body.
    for (eng::SpriteRenderer* leg : {sr_leg1, sr_leg2, sr_leg3, sr_leg4})
      if (leg) leg->sortingOrder = sr->sortingOrder - 1;
  }
  gameover = false;
  insideBonusZone = false;
  monsters::forgetHit(gotHit, t);
  if (sr) sr->sprite = ghostEntry;
  // A negative t2 marks the entry period: onFrame shows ghostEntry for as long as it stays below
  // zero. reset() leaves t2 alone, so its second call in onStart does not restart the entry.
  t2 = -monsters::kEntrySeconds;
  t3 = 0;  // no blink half done in the last life
}

void scr_ghost_spider_main::onStart() {
  audSrc = gameObject().getComponent<eng::AudioSource>();
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController)) {
    levelStats = gc->getComponent<scr_levelStats>();
    scrSceneManager = gc->getComponent<scr_sceneManager>();
  }
  auto rendererOf = [](eng::GameObject* o) { return o ? o->getComponent<eng::SpriteRenderer>() : nullptr; };
  sr_leg1 = rendererOf(leg1);
  sr_leg2 = rendererOf(leg2);
  sr_leg3 = rendererOf(leg3);
  sr_leg4 = rendererOf(leg4);
  // The same loop in onEnable skips legs whose renderers are still null, so the order is set again
  // here, once they have been looked up.
  if (sr)
    for (eng::SpriteRenderer* leg : {sr_leg1, sr_leg2, sr_leg3, sr_leg4})
      if (leg) leg->sortingOrder = sr->sortingOrder - 1;
  reset();
}

void scr_ghost_spider_main::showLegs(bool white) {
  // Pairs each leg with a pointer to the sprite member it should show, which picks the set without
  // copying shared pointers. A leg without a renderer is skipped.
  const std::pair<eng::SpriteRenderer*, const SpritePtr*> legs[] = {{sr_leg1, white ? &leg1_white : &leg1_n},
                                                                    {sr_leg2, white ? &leg2_white : &leg2_n},
                                                                    {sr_leg3, white ? &leg3_white : &leg3_n},
                                                                    {sr_leg4, white ? &leg4_white : &leg4_n}};
  for (const auto& [renderer, sprite] : legs)
    if (renderer) renderer->sprite = *sprite;
}

void scr_ghost_spider_main::onFrame() {
  const float dt = eng::Time::delta();
  // Share of health left, which sets the tint: with health 4 and tempHealth 1, k is 0.25, so the
  // default red changeTo gives (1, 0.25, 0.25). The clamp covers overkill, where tempHealth is
  // negative, and a zero health gives the full changeTo colour instead of a division by zero.
  const float k = health != 0 ? eng::clampf(tempHealth / health, 0.f, 1.f) : 0.f;
  lerpedColor = eng::lerp(changeTo, eng::Color::white(), k);
  if (sr) sr->color = lerpedColor;

  if (t2 < 0) {
    if (sr) sr->sprite = ghostEntry;
    showLegs(true);
  } else if (sr && sr->sprite == ghostEntry) {
    sr->sprite = ghost;
  }
  // Legs return to normal when the body shows its plain sprite; during a blink they keep the
  // picture they had.
  if (sr && sr->sprite == ghost) showLegs(false);
  monsters::entryAndBlink(sr, {ghost, ghostBlink, ghostEntry}, t2, t3, blinkTime, gotHit, dt);

  int* kills = scrSceneManager ? &scrSceneManager->kills : nullptr;
  // Tested before the hit flash, so when the sequence reports true the rest of the frame is
  // skipped. It gets removable(), so a swinging spider's parent goes too.
  if (monsters::killSequence(tempHealth, gameover, kills, removable(), [this] { Vanish(); })) return;

  if (gotHit) {
    monsters::playHitSound(audSrc, soundClip, 0, soundClip.size(), 0.75f, 1.f);
    if (sr) {
      sr->sprite = ghostHit;
      // Overrides the health tint set above for this frame; the next frame computes the tint
      // afresh.
      sr->color = eng::Color::white();
    }
    showLegs(true);
    // The body is plain again in this frame, while the legs stay white until the next onFrame sees
    // that sprite and calls showLegs(false).
    if (monsters::hitFlashEnds(t, gotHit, dt) && sr) sr->sprite = ghost;
  }
}

// Does not kill by itself: tempHealth may drop below zero here, and onFrame picks that up through
// killSequence.
void scr_ghost_spider_main::hit(float hitVal) {
  tempHealth -= hitVal;
  gotHit = true;
  currentScale = monsters::shrinkByHealth(transform(), tempHealth, health, minSize, maxSize, flipScale);
}

void scr_ghost_spider_main::HitByRay(float hitVal) { hit(hitVal); }
void scr_ghost_spider_main::HitByBullet(float hitVal) { hit(hitVal); }

void scr_ghost_spider_main::Vanish() {
  monsters::vanishWithRemains(transform(), {levelStats, insideBonusZone, pointsValue},
                              monsters::kPoolSpiderRemains, freeze, &textMeshPt);
}

void scr_ghost_spider_main::touched(eng::Collider& other) {
  monsters::leaveOnTouch(other.gameObject().tag(), true, levelStats, removable());
}

void scr_ghost_spider_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled()) touched(other);
}

void scr_ghost_spider_main::onTriggerStay(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  // This class clears the flag in onEnable and nowhere else, so one contact with the zone counts
  // for the rest of the life, and Vanish passes it on for scoring.
  if (other.gameObject().tag() == monsters::kTagBonusZone) insideBonusZone = true;
  touched(other);
}
