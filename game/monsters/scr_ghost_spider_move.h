#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class Rigidbody2D;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_ghost_spider_main;

// A spider's way down and along the floor: it lowers itself on its thread, falls when the thread
// is gone, lands on the floor line and crawls towards the middle, facing its way. Explosions hurt
// it by distance, knock it off its thread, or push a crawling one sideways.
class scr_ghost_spider_move final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_spider_move>& b);

  static constexpr float kFloorLine = -3.725f;

  bool dancing = false;  // swinging spider
  float hangingSpeed = 40;
  float crawlingSpeed = 60;
  eng::GameObject* thread = nullptr;
  bool onGround = false;
  eng::Rigidbody2D* rb = nullptr;
  float reverseVal = 1;
  float explosionPower = 0;
  float explo_hitVal = 0;
  float tempHangingSpeed = 0;
  eng::Vec3 direction;
  scr_ghost_spider_main* scriptGhostSpiderMain = nullptr;
  eng::Animator* spiderAnim = nullptr;
  eng::Animator* swingAnim = nullptr;
  eng::GameObject* leg = nullptr;  // its audio source plays the crawling sound
  eng::AudioSource* audSrc = nullptr;

  void onCreate() override;
  void onEnable() override;
  void onPhysicsStep() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void crawlingSound(bool on);
  void land();
  void explode(eng::GameObject& ring);
};
