#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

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

// The plain crawler: a slug that hatches on a wall and crawls to the child. Ten bubbles on its
// back show its health, one going with each tenth lost. Moves with scr_ghostCrawlerMovement.
class scr_ghostCrawler_main final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghostCrawler_main>& b);

  float health = 1;
  float tempHealth = 1;
  float pointsValue = 0;
  std::shared_ptr<const eng::Sprite> ghost, ghostHit, ghostBlink, ghostEntry;
  std::vector<eng::GameObject*> bubbles;
  bool insideBonusZone = false;
  bool gotHit = false;
  bool gameover = false;
  scr_levelStats* levelStats = nullptr;
  eng::TextRenderer* textMeshPt = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  float t2 = 0;
  float blinkTime = 1;
  float t3 = 0;
  float t = 0;
  scr_sceneManager* scrSceneManager = nullptr;
  eng::AudioSource* audSrc = nullptr;
  // 0, 1 arrival; 2 to 5 hits.
  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
};
