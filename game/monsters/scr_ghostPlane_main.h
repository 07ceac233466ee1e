#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class AudioSource;
class Collider;
class GameObject;
class SpriteRenderer;
class TextRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_levelStats;
class scr_sceneManager;

// The plane's body: health, scoring and the damage marks that pile up as it is worn down. Its
// flight and passengers are scr_planeMove's.
class scr_ghostPlane_main final : public eng::Component {
 public:
  static constexpr int kMarks = 8;
  static void describe(eng::TypeBuilder<scr_ghostPlane_main>& b);

  float health = 1;
  float tempHealth = 1;
  float pointsValue = 0;
  std::shared_ptr<const eng::Sprite> ghost, ghostHit;
  std::vector<eng::GameObject*> damage;  // marks 0..7, from first scratch to smoking wreck
  float t = 0;                           // hit-flash timer
  eng::GameObject* playerObj = nullptr;
  eng::GameObject* renderObj = nullptr;  // draws the plane; its scale gives the facing
  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;

  scr_levelStats* levelStats = nullptr;
  bool insideBonusZone = false;
  bool gotHit = false;
  bool gameover = false;
  eng::TextRenderer* textMeshPt = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  scr_sceneManager* scrSceneManager = nullptr;
  eng::AudioSource* audSrc = nullptr;

  // The mark whose health band tempHealth / health falls in, or -1 above the last band.
  static int markFor(float tempHealth, float health);

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void show(const std::shared_ptr<const eng::Sprite>& s);
  void touched(eng::Collider& other);
};
