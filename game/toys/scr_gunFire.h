#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/CollisionCategories.h"
#include "engine/render/Sprite.h"
#include "game/toys/GunPowerUps.h"

namespace eng {
class AudioSource;
class GameObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_music_libraryGeneral;

// The main gun of the toy in play (its object carries the tag "gun"). While a finger is on the
// play area and interaction is open it fires at the toy's rate; every shot is an instant ray
// along the gun's aim that hits the first collider, plus a tracer and an impact mark from the
// pool. An empty clip reloads for the toy's reload time. Infinite shots fire by themselves at
// three times the rate without using the clip.
class scr_gunFire final : public eng::Component, public GunPowerUps {
 public:
  static void describe(eng::TypeBuilder<scr_gunFire>& b);

  // How many frames the muzzle flash stays after a shot.
  static constexpr int kRecoilFrames = 3;
  // Smoke is hidden this long after each shot so that the puff restarts.
  static constexpr float kSmokeGap = 0.03f;

  // Scene values.
  int gunNumber = 0;
  std::string bulletName;
  std::shared_ptr<const eng::Sprite> gun_rest;
  std::vector<std::shared_ptr<const eng::Sprite>> muzzleFlash =
      std::vector<std::shared_ptr<const eng::Sprite>>(4);
  std::vector<eng::GameObject*> muzzleLight = std::vector<eng::GameObject*>(4, nullptr);
  std::shared_ptr<const eng::Sprite> face1, face2, face3;  // aiming, idle, firing
  eng::GameObject* heroFace = nullptr;
  eng::GameObject* entirebody = nullptr;
  eng::GameObject* reloadingBody = nullptr;

  // From the toy's statistics at first tick.
  int clipSize = 0;
  float gunFireRate = 0;
  float reloadTime = 0;
  float hitval = 0;

  // Run state.
  int bulletsLeft = 0;
  bool reloading = false;
  float t = 0;
  bool showRecoil = false;
  int recoilTimer = 0;
  int i = 0;
  float smokeTime = 0;
  bool notOnUI = true;

  // One shot (see the class comment).
  void FireNow();
  // The collision categories a shot stops on.
  static const eng::CategoryMask& shotMask();
  // Whether a shot that ends on `o` does something there: hurts it, or flashes the boss's shield.
  static bool answersShot(const eng::GameObject& o);

  void onStart() override;
  void onLateFrame() override;

 private:
  void showGun(const std::shared_ptr<const eng::Sprite>& s);
  void showFace(const std::shared_ptr<const eng::Sprite>& s);
  void hideLights();
  void setShown(eng::GameObject* o, bool shown);

  eng::SpriteRenderer* gunSprite_ = nullptr;
  int sortingOrder_ = 0;
  eng::GameObject* smoke1_ = nullptr;
  eng::GameObject* smoke2_ = nullptr;
  eng::AudioSource* librarySource_ = nullptr;  // tag "music_library": the reload sound
  scr_music_libraryGeneral* sounds_ = nullptr;
  eng::AudioSource* shotSource_ = nullptr;  // tag "music_player2": each shot's pop
};
