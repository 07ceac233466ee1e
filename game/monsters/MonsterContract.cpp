/*
 * Supplies the steps monsters are built from: scoring and death effects, crawl turns, sprite and
 * hit timing, helmet wear, sounds and contacts. Apart from BossWatch, which remembers the boss it
 * found, nothing here keeps state: clocks, flags and health belong to the caller and are changed
 * through references. A kill goes through scoreKill first and then the remains, and
 * vanishWithRemains packs both into one step that can serve as the vanish of killSequence. Effects
 * come from scr_objectPooler, so a spawn may give null.
 */
#include "game/monsters/MonsterContract.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/scr_ghost_linearForce.h"
#include "game/monsters/scr_objectPooler.h"

namespace monsters {

bool runOver() { return scr_sceneManager::won || scr_sceneManager::lost; }

// The multiplier changes before the points are added, so a 10-point kill in the bonus zone at
// multiplier 1 earns 20, and one outside earns 10. After the run ends the multiplier still drops
// to 1 but no points are added. Without stats there is nothing to score and the kill goes ahead.
bool scoreKill(scr_levelStats* stats, bool insideBonusZone, float pointsValue, eng::Vec3 position,
               float textRotation, eng::TextRenderer** textOut) {
  if (!stats) return true;
  if (insideBonusZone && !runOver()) {
    stats->pointsMultiplier += 1;
    eng::GameObject* text = scr_objectPooler::Spawn(kPoolTextPoint, position, textRotation);
    if (!text) return false;
    if (auto* tr = text->getComponentInChildren<eng::TextRenderer>()) {
      tr->text = std::to_string(stats->pointsMultiplier) + "X";
      if (textOut) *textOut = tr;
    }
  } else {
    stats->pointsMultiplier = 1;
  }
  if (!runOver()) stats->pointsCollected += pointsValue * static_cast<float>(stats->pointsMultiplier);
  return true;
}

eng::GameObject* spawnRemains(const std::string& tag, eng::Vec3 position, float rotation, eng::Vec3 scale) {
  eng::GameObject* o = scr_objectPooler::Spawn(tag, position, rotation);
  if (o) o->transform().setLocalScale(scale);
  return o;
}

eng::GameObject* spawnPuff(eng::Vec3 position, float rotation, eng::Vec3 scale, float puffRange) {
  eng::GameObject* puff = scr_objectPooler::Spawn(kPoolPuff, position, rotation);
  if (!puff) return nullptr;
  // One factor for all three axes keeps the proportions; from a puffRange of 1 up it is not
  // negative, so the facing holds too.
  const float k = eng::Random::range(puffRange - 1, puffRange + 1);
  puff->transform().setLocalScale({scale.x * k, scale.y * k, scale.z * k});
  return puff;
}

namespace {

// Positions as vectors from the origin: the direction turns, the length changes linearly.
eng::Vec2 slerpVector(eng::Vec2 a, eng::Vec2 b, float k) {
  const float la = a.length(), lb = b.length();
  // A vector this short has no usable direction, and dividing by its length would blow up, so the
  // blend is a straight line.
  if (la < 1e-5f || lb < 1e-5f) return eng::lerp(a, b, k);
  // atan2 of cross and dot product gives the signed angle the short way round. From (2, 0) to (0,
  // 4) with k = 0.5 it is 45 degrees, at length 3.
  const float angle = std::atan2(a.x * b.y - a.y * b.x, eng::Vec2::dot(a, b)) * k;
  const eng::Vec2 u = a / la;
  const float c = std::cos(angle), s = std::sin(angle);
  return eng::Vec2{u.x * c - u.y * s, u.x * s + u.y * c} * eng::lerpf(la, lb, k);
}

}  // namespace

// fmod keeps the sign of the difference, hence a correction for either side. From 23 to 342 the
// difference 319 becomes -41, so k = 0.5 gives 2.5. The result is not wrapped and can fall below 0
// or pass 360.
float lerpAngle(float from, float to, float k) {
  if (k >= 1) return to;
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d * k;
}

void drawCrawlSpeed(float speed, float& tempSpeed, float& squezeSpeed) {
  tempSpeed = eng::Random::range(speed - 3, speed + 3);
  squezeSpeed = tempSpeed / 250.f;
}

// The landing point is taken anew from the current position at each step, so k is a share of what
// is left, not of the whole turn.
void stepTurn(eng::Transform& tr, float angleToTurn, eng::Vec3 landingPos, bool onGround, float k) {
  tr.setRotation(lerpAngle(tr.rotation(), angleToTurn, k));
  const eng::Vec3 p = tr.position();
  const eng::Vec2 landing = onGround ? eng::Vec2{p.x, landingPos.y} : eng::Vec2{landingPos.x, p.y};
  const eng::Vec2 to = slerpVector(p.xy(), landing, k);
  tr.setPosition({to.x, to.y, p.z});
}

eng::Vec3 randomPointAround(eng::Vec3 centre, float xRange, float yRange) {
  const float x = eng::Random::range(centre.x - xRange, centre.x + xRange);
  const float y = eng::Random::range(centre.y - yRange, centre.y + yRange);
  return {x, y, 0};
}

// A caller shows the entry frame by starting t2 below 0; -0.1 keeps it for a tenth of a second. t2
// runs on during a blink while t3 times it, so blinkTime = 2 repeats about every 2.15 seconds. A
// hit holds t3 where it is, and the blink resumes afterwards.
void entryAndBlink(eng::SpriteRenderer* sr, const BlinkFrames& f, float& t2, float& t3, float blinkTime,
                   bool gotHit, float dt) {
  if (!sr) return;
  if (t2 < 0)
    sr->sprite = f.ghostEntry;
  else if (sr->sprite == f.ghostEntry)
    sr->sprite = f.ghost;
  t2 += dt;
  if (t2 > blinkTime && !gotHit) {
    t3 += dt;
    sr->sprite = f.ghostBlink;
    if (t3 > kFlashSeconds) {
      t2 = 0;
      t3 = 0;
      sr->sprite = f.ghost;
    }
  }
}

// Without a child in the scene the flip is 1. Only x is mirrored.
float faceAwayFromChildSide(eng::GameObject& self, float size, eng::GameObject** childOut) {
  eng::GameObject* child = self.engine().findWithTag(kTagSleepingBaby);
  if (childOut) *childOut = child;
  const float flip = (child && self.transform().position().x > child->transform().position().x) ? -1.f : 1.f;
  self.transform().setLocalScale({size * flip, size, size});
  return flip;
}

// Both branches write all three fields, so a reused object keeps nothing of an earlier draw.
void setUpFloaterMovement(scr_ghost_linearForce* move, bool dancing) {
  if (!move) return;
  if (dancing) {
    move->swaySpeed = eng::Random::range(2.5f, 2.85f);
    move->forceMagnitude = eng::Random::range(0.012f, 0.0155f);
    move->speed = eng::Random::range(55.f, 75.f);
  } else {
    move->swaySpeed = 0;
    move->forceMagnitude = 0;
    move->speed = eng::Random::range(45.f, 60.f);
  }
}

// Zero health would divide by zero and gives minSize instead. With 30 of 40 left and sizes 0.5 to
// 1 the result is 0.875.
float sizeByHealth(float tempHealth, float health, float minSize, float maxSize) {
  const float k = health != 0 ? eng::clampf(tempHealth / health, 0.f, 1.f) : 0.f;
  return eng::lerpf(minSize, maxSize, k);
}

// The helmet's health sits on top of the body's. With health 20, shieldHealth 40 and tempHealth
// 50, 30 is left, which is not above 75 %, so the picture is 2.
int helmetWear(float tempHealth, float health, float shieldHealth) {
  const float left = tempHealth - health;
  if (left > 0.75f * shieldHealth) return 1;
  if (left > 0.5f * shieldHealth) return 2;
  if (left > 0.25f * shieldHealth) return 3;
  return 4;
}

SpritePtr helmetPicture(const std::array<SpritePtr, 4>& wear, float tempHealth, float health,
                        float shieldHealth) {
  return wear[static_cast<size_t>(helmetWear(tempHealth, health, shieldHealth) - 1)];
}

void showHelmetHit(eng::GameObject* helmet, eng::SpriteRenderer* helmetRenderer, const SpritePtr& helmetHit,
                   eng::SpriteRenderer* body, const SpritePtr& bodyHit) {
  if (helmet && helmet->activeSelf()) {
    if (helmetRenderer) helmetRenderer->sprite = helmetHit;
  } else if (body) {
    body->sprite = bodyHit;
  }
}

// A source still playing is left alone, so rapid hits do not restart the sound. A clip range
// reaching past the list plays nothing.
void playHitSound(eng::AudioSource* src, const ClipList& clips, size_t first, size_t count, float volMin,
                  float volMax) {
  if (!src || src->isPlaying() || first + count > clips.size() || count == 0) return;
  src->setLoop(false);
  src->setPitch(eng::Random::range(1.f, 1.5f));
  src->setVolume(eng::Random::range(volMin, volMax));
  src->setClip(clips[first + static_cast<size_t>(eng::Random::range(0, static_cast<int>(count)))]);
  src->play();
}

eng::Vec2 rotationRight(float worldDegrees) {
  const float r = worldDegrees * std::numbers::pi_v<float> / 180.f;
  return {std::cos(r), std::sin(r)};
}

// This is rotationRight turned a quarter left: at 90 degrees right is (0, 1) and up is (-1, 0).
eng::Vec2 rotationUp(float worldDegrees) {
  const float r = worldDegrees * std::numbers::pi_v<float> / 180.f;
  return {-std::sin(r), std::cos(r)};
}

// Clearing both pointers first means a failed search leaves no stale boss behind. They are set
// together, and only when the field is found, so a known boss has a readable flag.
void BossWatch::find(eng::GameObject& self) {
  head = self.engine().findWithTag(kTagBossWeakPoint);
  boss = nullptr;
  freezNow = nullptr;
  if (!head) return;
  eng::Component* c = head->componentNamed("scr_BigBoss_main");
  if (const bool* f = eng::fieldByName<bool>(c, "freezNow")) {
    boss = c;
    freezNow = f;
  }
}

// The call that finds the boss still returns false; its flag is read from the next call on.
bool BossWatch::losingAStage(eng::GameObject& self) {
  if (!boss) {
    find(self);
    return false;
  }
  return freezNow && *freezNow;
}

void forgetHit(bool& gotHit, float& t, eng::SpriteRenderer* sr, const SpritePtr& normal) {
  gotHit = false;
  t = 0;
  if (sr && normal) sr->sprite = normal;
}

// The clock advances whatever gotHit holds, so call this only while a hit is showing.
bool hitFlashEnds(float& t, bool& gotHit, float dt) {
  t += dt;
  if (t <= kFlashSeconds) return false;
  gotHit = false;
  t = 0;
  return true;
}

// The ice's tag doubles as its pool name. The helmet follows only if the ice was spawned.
void spawnFreezerRemains(eng::Vec3 position, float rotation, eng::Vec3 scale) {
  if (spawnRemains(kTagGhostShield, position, rotation, scale))
    spawnRemains(kPoolShieldRemains, position, rotation, scale);
}

// Returning early skips only the remains: killSequence gets no result from its vanish step, so it
// still counts the kill and switches the monster off.
void vanishWithRemains(const eng::Transform& monster, const Scoring& s, const std::string& remains,
                       bool freeze, eng::TextRenderer** textOut) {
  const eng::Vec3 pos = monster.position();
  const float rot = monster.rotation();
  const eng::Vec3 scale = monster.localScale();
  if (!scoreKill(s.stats, s.insideBonusZone, s.pointsValue, pos, rot, textOut)) return;
  if (freeze)
    spawnFreezerRemains(pos, rot, scale);
  else
    spawnRemains(remains, pos, rot, scale);
}

// The returned size is without the flip; flipScale goes into x alone.
float shrinkByHealth(eng::Transform& monster, float tempHealth, float health, float minSize, float maxSize,
                     float flipScale) {
  const float size = sizeByHealth(tempHealth, health, minSize, maxSize);
  monster.setLocalScale({size * flipScale, size, size});
  return size;
}

// Lets the killSequence template switch an object off in the header, where GameObject is only
// declared.
void switchOff(eng::GameObject& o) { o.setActive(false); }

// Returns the first component whose type registers the op, still owned by the monster, or null;
// hurt then falls back to the HitByRay message.
eng::Component* bulletReceiver(const eng::GameObject& monster) {
  for (auto& c : monster.components())
    if (c->type() && c->type()->op("HitByBullet")) return c.get();
  return nullptr;
}

bool leaveOnTouch(const std::string& tag, bool underBedCounts, scr_levelStats* stats,
                  eng::GameObject& leaving) {
  switch (touchOf(tag, underBedCounts)) {
    case Touch::Child:
      // The child takes the harm herself, from the "ghost" tag; the monster just leaves.
      if (stats) stats->pointsMultiplier = 1;
      leaving.setActive(false);
      return true;
    case Touch::Bounds:
      leaving.setActive(false);
      return true;
    case Touch::None:
      return false;
  }
  return false;
}

// The area under the bed counts as the child only when underBedCounts is set; otherwise that tag
// gives None.
Touch touchOf(const std::string& tag, bool underBedCounts) {
  if (tag == kTagSleepingBaby || (underBedCounts && tag == kTagUnderBed)) return Touch::Child;
  if (tag == kTagBoundingBox) return Touch::Bounds;
  return Touch::None;
}

}  // namespace monsters
