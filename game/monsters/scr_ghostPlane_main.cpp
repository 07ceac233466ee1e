/*
 * Tracks a plane's health from hit to wreck. Hits lower health and raise gotHit; the frame update
 * then either removes the plane or plays the flash and switches on the damage mark for its present
 * health. Being shot down goes through Vanish for score and wreck, while touching the child or
 * another recognised object switches the plane off without either. onEnable refills health for a
 * reused plane, and onStart looks up the components.
 */
#include "game/monsters/scr_ghostPlane_main.h"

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

namespace {
constexpr const char* kWreck = "ghost_plane_dead";
using monsters::kFlashSeconds;
}  // namespace

void scr_ghostPlane_main::describe(eng::TypeBuilder<scr_ghostPlane_main>& b) {
  b.field("health", &scr_ghostPlane_main::health)
      .field("tempHealth", &scr_ghostPlane_main::tempHealth)
      .field("pointsValue", &scr_ghostPlane_main::pointsValue)
      .field("ghost", &scr_ghostPlane_main::ghost)
      .field("ghostHit", &scr_ghostPlane_main::ghostHit)
      .field("damage", &scr_ghostPlane_main::damage)
      .field("t", &scr_ghostPlane_main::t)
      .field("renderObj", &scr_ghostPlane_main::renderObj)
      .field("soundClip", &scr_ghostPlane_main::soundClip)
      .field("insideBonusZone", &scr_ghostPlane_main::insideBonusZone)
      .field("gotHit", &scr_ghostPlane_main::gotHit)
      .field("gameover", &scr_ghostPlane_main::gameover)
      .op("HitByRay", &scr_ghostPlane_main::HitByRay)
      .op("HitByBullet", &scr_ghostPlane_main::HitByBullet)
      .op("Vanish", &scr_ghostPlane_main::Vanish);
}

// Splits health into ninths and returns the lowest band that fits. Half health gives 4.5, first
// below 5, so mark 3; under one ninth gives mark 7, and eight ninths or more gives -1. A zero
// health counts as fully worn down, which avoids the division.
int scr_ghostPlane_main::markFor(float tempHealth, float health) {
  const float a = health != 0 ? tempHealth / health * 9 : 0;
  for (int band = 1; band <= kMarks; ++band)
    if (a < static_cast<float>(band)) return kMarks - band;
  return -1;
}

void scr_ghostPlane_main::show(const std::shared_ptr<const eng::Sprite>& s) {
  if (sr) sr->sprite = s;
}

void scr_ghostPlane_main::onEnable() {
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
  gameover = false;
  insideBonusZone = false;
  tempHealth = health;
  monsters::forgetHit(gotHit, t, sr, ghost);
  playerObj = gameObject().engine().findWithTag(monsters::kTagSleepingBaby);
}

void scr_ghostPlane_main::onStart() {
  audSrc = gameObject().getComponent<eng::AudioSource>();
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController)) {
    levelStats = gc->getComponent<scr_levelStats>();
    scrSceneManager = gc->getComponent<scr_sceneManager>();
  }
  // Without a renderObj, sr is not set here, and show() does nothing while it is null.
  if (renderObj) sr = renderObj->getComponent<eng::SpriteRenderer>();
  if (sr) sr->sortingOrder = eng::Random::range(2, 25);
}

void scr_ghostPlane_main::onFrame() {
  const float dt = eng::Time::delta();
  if (monsters::runOver()) {
    tempHealth = 0;
    // Setting gameover as well as emptying health keeps this removal out of the kill count below.
    gameover = true;
  }
  if (gameover || tempHealth <= 0) {
    Vanish();
    if (!gameover && scrSceneManager) scrSceneManager->kills += 1;
    gameObject().setActive(false);
    return;
  }

  if (gotHit) {
    monsters::playHitSound(audSrc, soundClip, 0, soundClip.size(), 0.75f, 1);
    // A new hit during the flash does not restart the timer, so under steady fire the flash still
    // ends on time and the next hit begins another.
    t += dt;
    show(ghostHit);
    if (t > kFlashSeconds) {
      gotHit = false;
      t = 0;
      show(ghost);
    }
  }

  // Marks collect as the plane is worn down: earlier ones stay until it is whole again.
  const int mark = markFor(tempHealth, health);
  // This also cleans a reused plane: refilled health gives -1, so the marks of its last life go
  // off in its first frame.
  if (mark < 0) {
    for (eng::GameObject* m : damage)
      if (m) m->setActive(false);
  } else if (mark < static_cast<int>(damage.size()) && damage[static_cast<size_t>(mark)]) {
    // Just the current band's mark is switched on. A blow from full to half health shows mark 3
    // and leaves 0 to 2 off.
    damage[static_cast<size_t>(mark)]->setActive(true);
  }
}

void scr_ghostPlane_main::HitByRay(float hitVal) {
  tempHealth -= hitVal;
  gotHit = true;
}
void scr_ghostPlane_main::HitByBullet(float hitVal) { HitByRay(hitVal); }

void scr_ghostPlane_main::Vanish() {
  const eng::Vec3 pos = transform().position();
  const float rot = transform().rotation();
  // When scoreKill returns false, no wreck is left either.
  if (!monsters::scoreKill(levelStats, insideBonusZone, pointsValue, pos, rot, &textMeshPt)) return;
  // The wreck takes the drawing's scale, so it falls the way the plane flew.
  const eng::Vec3 scale = renderObj ? renderObj->transform().localScale() : transform().localScale();
  monsters::spawnRemains(kWreck, pos, rot, scale);
}

void scr_ghostPlane_main::touched(eng::Collider& other) {
  const monsters::Touch touch = monsters::touchOf(other.gameObject().tag(), true);
  if (touch == monsters::Touch::Child && levelStats) levelStats->pointsMultiplier = 1;
  // Switches off directly instead of calling Vanish, so no score, kill or wreck follows.
  if (touch != monsters::Touch::None) gameObject().setActive(false);
}

void scr_ghostPlane_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled()) touched(other);
}

void scr_ghostPlane_main::onTriggerStay(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  // Leaving the zone does not clear this; onEnable does. It is set before touched(), which may
  // switch the plane off.
  if (other.gameObject().tag() == monsters::kTagBonusZone) insideBonusZone = true;
  touched(other);
}
