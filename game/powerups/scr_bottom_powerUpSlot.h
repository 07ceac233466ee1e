#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class AudioSource;
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

class GunPowerUps;
class scr_powerUpSelector;

// A slot button of the bottom bar during the night. It carries the code chosen in its panel
// slot (infinite ammo for every slot until the choice is offered) and fires it once.
class scr_bottom_powerUpSlot final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bottom_powerUpSlot>& b);

  static constexpr float kInfyIconTime = 7;
  static constexpr float kSlowMotionTime = 15;
  static constexpr float kBurstIconTime = 3;
  static constexpr float kExtraZIconTime = 1;
  static constexpr float kSlowMotionFactor = 0.35f;

  int powerUpIHave = 0;
  eng::GameObject* infy = nullptr;
  eng::GameObject* slomo = nullptr;
  eng::GameObject* burst = nullptr;
  eng::GameObject* extraZ = nullptr;
  eng::GameObject* parent = nullptr;  // the panel slot
  scr_powerUpSelector* scrPowerUpSelector = nullptr;
  bool doneSetting = false;
  bool activated = false;
  float t = 0;
  std::shared_ptr<const eng::Sprite> sr_normal, sr_active;
  eng::Image* img = nullptr;                 // this object's Image when not set
  eng::GameObject* puBurst = nullptr;        // tag "pu_burst"
  eng::GameObject* extraZOnBed = nullptr;    // tag "extraZ"
  eng::GameObject* slomoEffect = nullptr;    // tag "slomoEffect"
  eng::AudioSource* musicPlayer3 = nullptr;  // tag "music_player3"
  eng::AudioSource* musicPlayer4 = nullptr;  // tag "music_player4"
  eng::AudioSource* uiSfx = nullptr;         // tag "uiSfx"
  eng::GameObject* tutorObj = nullptr;       // "tutor_powerUp", when present

  void OnButtonPress();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;

 private:
  eng::GameObject* icon(int code) const;
  void showOnly(int code);
  void showSprite(const std::shared_ptr<const eng::Sprite>& s);
  void endUse();
  GunPowerUps* gun();
  // Another slot's slow motion is still running.
  bool otherSlowMotionRuns();
  int chosen() const;
};
