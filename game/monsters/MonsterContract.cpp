#include "game/monsters/MonsterContract.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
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
  const float k = eng::Random::range(puffRange - 1, puffRange + 1);
  puff->transform().setLocalScale({scale.x * k, scale.y * k, scale.z * k});
  return puff;
}

eng::Vec3 randomPointAround(eng::Vec3 centre, float xRange, float yRange) {
  const float x = eng::Random::range(centre.x - xRange, centre.x + xRange);
  const float y = eng::Random::range(centre.y - yRange, centre.y + yRange);
  return {x, y, 0};
}

void entryAndBlink(eng::SpriteRenderer* sr, const BlinkFrames& f, float& t2, float& t3, float blinkTime,
                   bool gotHit, float dt) {
  if (!sr) return;
  if (t2 < 0) sr->sprite = f.ghostEntry;
  else if (sr->sprite == f.ghostEntry) sr->sprite = f.ghost;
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

float faceAwayFromChildSide(eng::GameObject& self, float size, eng::GameObject** childOut) {
  eng::GameObject* child = self.engine().findWithTag(kTagSleepingBaby);
  if (childOut) *childOut = child;
  const float flip = (child && self.transform().position().x > child->transform().position().x) ? -1.f : 1.f;
  self.transform().setLocalScale({size * flip, size, size});
  return flip;
}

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

float sizeByHealth(float tempHealth, float health, float minSize, float maxSize) {
  const float k = health != 0 ? eng::clampf(tempHealth / health, 0.f, 1.f) : 0.f;
  return eng::lerpf(minSize, maxSize, k);
}

int helmetWear(float tempHealth, float health, float shieldHealth) {
  const float left = tempHealth - health;
  if (left > 0.75f * shieldHealth) return 1;
  if (left > 0.5f * shieldHealth) return 2;
  if (left > 0.25f * shieldHealth) return 3;
  return 4;
}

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

eng::Vec2 rotationUp(float worldDegrees) {
  const float r = worldDegrees * std::numbers::pi_v<float> / 180.f;
  return {-std::sin(r), std::cos(r)};
}

Touch touchOf(const std::string& tag, bool underBedCounts) {
  if (tag == kTagSleepingBaby || (underBedCounts && tag == kTagUnderBed)) return Touch::Child;
  if (tag == kTagBoundingBox) return Touch::Bounds;
  return Touch::None;
}

}  // namespace monsters
