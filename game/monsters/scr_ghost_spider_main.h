#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

// A spider: health, frames, tint and scoring. It turns redder as it is hurt, blinks, flashes
// white with its legs when hit, and dies through the shared kill sequence. A swinging spider sits
// in a swing parent object, which goes with it. Its movement is scr_ghost_spider_move.
class scr_ghost_spider_main final : public eng::Component {
 public:
  using SpritePtr = std::shared_ptr<const eng::Sprite>;
  static void describe(eng::TypeBuilder<scr_ghost_spider_main>& b);

  float health = 1;
  float maxSize = 1;
  float minSize = 0.5f;
  float tempHealth = 1;
  float pointsValue = 0;
  eng::Color changeTo{1, 0, 0, 1};
  eng::GameObject* leg1 = nullptr;
  eng::GameObject* leg2 = nullptr;
  eng::GameObject* leg3 = nullptr;
  eng::GameObject* leg4 = nullptr;
  SpritePtr ghost, ghostHit, ghostBlink, ghostEntry;
  SpritePtr leg1_n, leg1_white, leg2_n, leg2_white, leg3_n, leg3_white, leg4_n, leg4_white;
  float currentScale = 1;
  float flipScale = 1;
  float t = 0;
  float blinkTime = 1;
  float t2 = 0;
  float t3 = 0;
  bool dancingGhost = false;  // swinging: sits in a swing parent
  bool freeze = false;
  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;

  eng::GameObject* playerObj = nullptr;
  scr_levelStats* levelStats = nullptr;
  bool insideBonusZone = false;
  bool gotHit = false;
  bool gameover = false;
  eng::TextRenderer* textMeshPt = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  eng::SpriteRenderer* sr_leg1 = nullptr;
  eng::SpriteRenderer* sr_leg2 = nullptr;
  eng::SpriteRenderer* sr_leg3 = nullptr;
  eng::SpriteRenderer* sr_leg4 = nullptr;
  scr_sceneManager* scrSceneManager = nullptr;
  eng::Color lerpedColor = eng::Color::white();
  eng::AudioSource* audSrc = nullptr;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  // What leaves the field with it: the swing parent for a swinging spider, else itself.
  eng::GameObject& removable();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void reset();
  void showLegs(bool white);
  void hit(float hitVal);
  void touched(eng::Collider& other);
};
