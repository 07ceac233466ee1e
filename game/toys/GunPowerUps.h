#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// What the power-ups do to a gun, whichever kind sits on the toy. Every gun component carries
// one; the slots and pickups reach it through the object tagged "gun". Infinite shots spend
// none of the gun's ammunition (clip, boomerangs in hand, laser charges) for the first toy's
// power-up time; double damage doubles every hit the gun deals while it is held, fixed when a
// projectile leaves the gun.
class GunPowerUps {
 public:
  static constexpr float kDoubleDamage = 2;

  virtual ~GunPowerUps() = default;

  bool puInfy = false;   // taken; the infinite time starts on the gun's next frame
  float puInfyTime = 0;  // seconds of infinite shots left
  float damageFactor = 1;

  // On the frame after infinite shots were taken: starts their time and plays the power-up
  // sound; true on that frame.
  bool takeInfinite(eng::Engine& engine);
  void countDown(float dt);
  bool infinite() const { return puInfyTime > 0; }
  float damage(float base) const { return base * damageFactor; }

  static GunPowerUps* of(eng::GameObject& gun);
  // The toy in play's gun, or null before it is shown.
  static GunPowerUps* inPlay(eng::Engine& engine);
};
