#include "game/monsters/MonsterContract.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/TextRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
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

}  // namespace monsters
