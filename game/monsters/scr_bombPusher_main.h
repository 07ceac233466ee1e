#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class AudioSource;
class Collider;
class SpriteRenderer;
class TextRenderer;
struct Collision;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_bombPusher_move;
class scr_levelStats;
class scr_sceneManager;

// The bomb pusher: walks in from a side, and once it meets the box it pushes it towards the
// child, slower and without blinking, until it is shot or reaches her.
class scr_bombPusher_main final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bombPusher_main>& b);

  float health = 1;
  float tempHealth = 1;
  float pointsValue = 0;
  float originalSpeed = 1;
  float slowSpeed = 0.5f;
  std::shared_ptr<const eng::Sprite> ghost, ghostHit, ghostBlink, ghostEntry, ghostPushing;
  bool insideBonusZone = false;
  bool gotHit = false;
  bool gameover = false;
  bool isItUncovered = false;  // touched the box: pushing
  scr_levelStats* levelStats = nullptr;
  eng::TextRenderer* textMeshPt = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  float t2 = 0, blinkTime = 1, t3 = 0, t = 0;
  scr_bombPusher_move* script_crawlerMove = nullptr;
  eng::AudioSource* audSrc = nullptr;
  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;  // 0..3: hit sounds
  scr_sceneManager* sceneManagerScript = nullptr;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  // The whole kill sequence: removal, kill count, multiplier, points and remains.
  void Vanish();

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onFrame() override;
  void onCollisionEnter(eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void show(const std::shared_ptr<const eng::Sprite>& s);
  void setSpeed(float v);
};
