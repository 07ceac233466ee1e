#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/toys/GunPowerUps.h"

namespace eng {
class GameObject;
class LineRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// The laser: while a finger or the mouse is down it fires thin beams (a ray, drawn for a tenth
// of a second) that hurt the first monster they meet. Charges build up over time, at half speed
// while firing; once `secondayAttackCartridge` are held the next shot starts the wide secondary
// beam instead, which hurts `secodaryHitVal` per second for `secFireDuration` seconds and spends
// one charge. Infinite shots fire wide beams that need and spend no charge. The beam is the
// gun's LineRenderer.
class scr_gun_laser final : public eng::Component, public GunPowerUps {
 public:
  static constexpr float kBeamWidth = 0.2f;
  static constexpr float kSecondaryWidth = 1.5f;
  static constexpr float kBeamShown = 0.1f;
  static void describe(eng::TypeBuilder<scr_gun_laser>& b);

  // Scene values.
  float gunFireRate = 0;
  float rechargeTime = 0;
  float hitval = 0;
  float secodaryHitVal = 0;
  float secFireDuration = 0;
  int secondayAttackCartridge = 0;
  eng::Color beamColor = eng::Color::white();
  eng::Color secondaryColor = eng::Color::white();
  eng::GameObject* fillBar = nullptr;         // scaled along x by percentageFill
  std::vector<eng::GameObject*> chargeIcons;  // icon k shown while more than k charges are held
  std::shared_ptr<const eng::AudioClip> beamSound, chargedSound;
  eng::GameObject* hum = nullptr;  // a looping source, sounding while the wide beam runs
  // Run state.
  int secAttackCartActive = 0;
  float percentageFill = 0;
  bool secondaryFire = false;
  bool secFireNow = false;
  float t = 0, t1 = 0, t2 = 0, t3 = 0;

  void Fire();

  void onStart() override;
  void onFrame() override;

 private:
  void secondaryBeam(float dt);
  // The beam from the gun to what the ray meets first; none when it meets nothing.
  bool drawBeam(float width, const eng::Color& color, eng::GameObject** hit);
  void hideBeam();
  void showGauge();
  void setHum(bool on);

  eng::LineRenderer* beam_ = nullptr;
  bool beamShown_ = false;
  bool freeBeam_ = false;  // the running wide beam was started by infinite shots: it spends no charge
};
