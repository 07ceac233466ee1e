#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/monsters/MonsterContract.h"

namespace eng {
class AudioSource;
class GameObject;
class SpriteRenderer;
class TextRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_levelStats;
class scr_sceneManager;
class scr_ghost_linearForce;

// A floater wearing a helmet. Its health is body plus helmet; the helmet wears through four
// pictures, breaks with a sound once its share is used up, and the floater then goes on bare and
// shrinks like a plain one. Moves with scr_ghost_linearForce.
class scr_ghost_shield_main final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_shield_main>& b);

  // Per kind, set on the template.
  float health = 1;
  float shieldHealth = 1;
  float maxSize = 1;
  float minSize = 0.5f;
  float tempHealth = 2;
  float pointsValue = 0;
  std::shared_ptr<const eng::Sprite> ghost, ghostHit, ghostBlink, ghostEntry;
  std::shared_ptr<const eng::Sprite> helmetHit, hel1, hel2, hel3, hel4;
  float currentScale = 1;
  float flipScale = 1;
  float t = 0;
  float blinkTime = 1;
  float t2 = 0;
  float t3 = 0;
  bool dancingGhost = false;
  bool freeze = false;
  bool bossLevel = false;  // of the final night: dies with the others while the boss loses a stage
  // 0 helmet breaking; 1, 2 hits while it holds; 3, 4 hits after.
  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;
  eng::GameObject* shield = nullptr;  // the helmet, a child

  eng::GameObject* playerObj = nullptr;
  scr_levelStats* levelStats = nullptr;
  bool insideBonusZone = false;
  bool gotHit = false;
  bool gameover = false;
  eng::TextRenderer* textMeshPt = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  eng::SpriteRenderer* sr_shield = nullptr;
  scr_sceneManager* scrSceneManager = nullptr;
  scr_ghost_linearForce* scrDancingForce = nullptr;
  eng::AudioSource* audSrc = nullptr;
  bool helmetBroke = false;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void hit(float hitVal);
  void wearHelmet();
  void touched(eng::Collider& other);
  monsters::BossWatch bossWatch_;
};
