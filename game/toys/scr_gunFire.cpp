/*
 * Runs the shooting cycle in each late frame: recoil pictures, touch or infinite fire, the end of
 * a reload, then the pose of gun, body and smoke. The clock t times both shots and reloads: it
 * counts up from the last shot, and FireNow can push it below zero to lengthen the wait. FireNow
 * casts the ray and deals the damage at once, but leaves flags and timers for onLateFrame to turn
 * into flash, faces and smoke. Firing and the end of a reload need interactionOn, while t counts
 * regardless.
 */
#include "game/toys/scr_gunFire.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/state/scr_gameData.h"
#include "game/ui/SceneUi.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {

constexpr int kReloadSound = 0;
constexpr int kShotSound = 2;

// The toy's own smoke first (every toy has a pair of the same names), else any in the scene.
eng::GameObject* findSmoke(eng::GameObject& gun, std::string_view name) {
  if (auto* o = scene_ui::findDescendant(gun, name)) return o;
  if (auto* o = scene_ui::findDescendant(gun.transform().root().gameObject(), name)) return o;
  return gun.engine().find(name);
}

eng::AudioSource* sourceOfTag(eng::Engine& e, std::string_view tag) {
  auto* o = e.findWithTag(tag);
  return o ? o->getComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

void scr_gunFire::describe(eng::TypeBuilder<scr_gunFire>& b) {
  using T = scr_gunFire;
  b.field("gunNumber", &T::gunNumber)
      .field("bulletName", &T::bulletName)
      .namesKey("pool tag")
      .field("gun_rest", &T::gun_rest)
      .field("muzzleFlash", &T::muzzleFlash)
      .field("muzzleLight", &T::muzzleLight)
      .field("face1", &T::face1)
      .field("face2", &T::face2)
      .field("face3", &T::face3)
      .field("heroFace", &T::heroFace)
      .field("entirebody", &T::entirebody)
      .field("reloadingBody", &T::reloadingBody)
      .field("puInfy", static_cast<bool T::*>(&T::puInfy))
      .op("FireNow", &T::FireNow);
}

void scr_gunFire::onStart() {
  eng::Engine& e = gameObject().engine();
  smoke1_ = findSmoke(gameObject(), "smoke (1)");
  smoke2_ = findSmoke(gameObject(), "smoke (2)");
  // Starts above kSmokeGap, so the smoke shows before the first shot.
  smokeTime = 1.1f;
  librarySource_ = sourceOfTag(e, "music_library");
  sounds_ = scr_music_libraryGeneral::find(e);
  shotSource_ = sourceOfTag(e, "music_player2");

  const HeroData stats = scr_gameData::HeroStats(gunNumber);
  clipSize = stats.clipSize;
  gunFireRate = stats.fireRate;
  reloadTime = stats.reloadTime;
  hitval = stats.hitVal;
  bulletsLeft = clipSize;
  i = eng::Random::range(0, 4);
  gunSprite_ = gameObject().getComponent<eng::SpriteRenderer>();
  // Kept because the order is overwritten with -1 during a reload and has to be put back.
  if (gunSprite_) sortingOrder_ = gunSprite_->sortingOrder;
}

void scr_gunFire::showGun(const std::shared_ptr<const eng::Sprite>& s) {
  if (gunSprite_ && s) gunSprite_->sprite = s;
}

void scr_gunFire::showFace(const std::shared_ptr<const eng::Sprite>& s) {
  if (!heroFace || !s) return;
  if (auto* r = heroFace->getComponent<eng::SpriteRenderer>()) r->sprite = s;
}

void scr_gunFire::setShown(eng::GameObject* o, bool shown) {
  if (o) o->setActive(shown);
}

void scr_gunFire::hideLights() {
  for (eng::GameObject* l : muzzleLight) setShown(l, false);
}

void scr_gunFire::onLateFrame() {
  const float dt = eng::Time::delta();

  takeInfinite(gameObject().engine());

  if (showRecoil) {
    // FireNow runs later in this method, so the flash begins one frame after the shot. The timer
    // shows it at 0, 1 and 2 and restores the rest pictures at 3, unless another shot sets it back
    // to 0.
    if (recoilTimer >= kRecoilFrames) {
      showGun(gun_rest);
      showFace(face1);
      hideLights();
      showRecoil = false;
    } else {
      // The same index picks the flash and its light. It is drawn from 0 to 3 whatever the list
      // sizes are, so a shorter list simply shows nothing for the missing entries.
      if (i >= 0 && i < static_cast<int>(muzzleFlash.size())) showGun(muzzleFlash[static_cast<size_t>(i)]);
      showFace(face3);
      if (i >= 0 && i < static_cast<int>(muzzleLight.size()))
        setShown(muzzleLight[static_cast<size_t>(i)], true);
      ++recoilTimer;
    }
  }

  t += dt;

  const int touches = eng::Input::touchCount();
  if (touches > 0) {
    const eng::Touch first = eng::Input::touch(0);
    // Holds for the whole touch: one that began on the interface does not fire even after sliding
    // off it.
    if (first.phase == eng::TouchPhase::Began) notOnUI = !eng::Input::isOverInterface(first.id);
  }

  if (scr_sceneManager::interactionOn) {
    if (touches > 0 && !infinite() && notOnUI) {
      showFace(showRecoil ? face3 : face1);
      if (t > gunFireRate) {
        // Cleared before FireNow, which may set t for a reload; clearing it afterwards would wipe
        // out that wait.
        t = 0;
        FireNow();
      }
      const eng::TouchPhase phase = eng::Input::touch(0).phase;
      // A new touch then fires at once instead of waiting out the interval of the last one.
      if ((phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Canceled) && !reloading)
        t = gunFireRate;
    } else if (!showRecoil) {
      showFace(face2);
    }

    if (reloading) {
      if (!infinite()) {
        // With a rate of 0.2 and a reload of 1.5, t starts at -1.3: the clip is full after 1.3
        // seconds and the next shot can follow 0.2 seconds later.
        if (t > 0) {
          bulletsLeft = clipSize;
          reloading = false;
        } else if (librarySource_ && !librarySource_->isPlaying() && sounds_) {
          // Started only when the source is idle, so it is not restarted every frame and plays
          // again if the reload outlasts it.
          sounds_->PlayOn(librarySource_, kReloadSound);
        }
      } else {
        // Infinite shots cut a reload short: dropping the negative t lets the first one come after
        // a third of the normal interval.
        t = 0;
        bulletsLeft = clipSize;
        reloading = false;
      }
    }

    if (infinite()) {
      countDown(dt);
      if (t > gunFireRate / 3) {
        t = 0;
        FireNow();
      }
    }
  }

  if (gunSprite_) gunSprite_->sortingOrder = reloading ? -1 : sortingOrder_;
  setShown(entirebody, !reloading);
  setShown(reloadingBody, reloading);

  // The time is added after the test, so the frame of a shot always hides the smoke, even if that
  // frame is longer than the gap.
  const bool smokeShown = smokeTime >= kSmokeGap;
  setShown(smoke1_, smokeShown);
  setShown(smoke2_, smokeShown);
  smokeTime += dt;
}

const eng::CategoryMask& scr_gunFire::shotMask() { return monsters::shotMask(); }

bool scr_gunFire::answersShot(const eng::GameObject& o) { return monsters::answersShot(o); }

// The caller handles the interval; this counts the shot, restarts recoil and smoke, casts the ray
// and takes one round. Without a physics world or a hit, the tracer still flies and the round is
// still spent.
void scr_gunFire::FireNow() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag("GameController"))
    if (auto* stats = gc->getComponent<scr_levelStats>()) stats->shotsFired += 1;
  smokeTime = 0;
  showRecoil = true;
  recoilTimer = 0;
  i = eng::Random::range(0, 4);
  // The new index may choose another light, and the one from an interrupted recoil would otherwise
  // stay lit.
  hideLights();
  // A one-shot, so rapid fire overlaps its pops instead of cutting the last one off; the mixer
  // keeps the sum under full scale.
  if (shotSource_ && sounds_)
    if (auto clip = sounds_->clip(kShotSound)) shotSource_->playOneShot(clip);

  eng::Transform& tr = transform();
  const eng::Vec3 origin = tr.position();
  const float rotation = tr.rotation();
  std::optional<eng::RaycastHit> hit;
  if (eng::Physics::hasWorld()) hit = eng::Physics::raycast(origin.xy(), tr.right(), shotMask());

  scr_objectPooler::Spawn(bulletName, origin, rotation);
  if (hit && hit->gameObject) {
    // The ray is flat, so the mark takes its depth from the gun.
    scr_objectPooler::Spawn("bulletMark", eng::Vec3(hit->point.x, hit->point.y, origin.z), rotation);
    monsters::hitByShot(*hit->gameObject, damage(hitval), monsters::Delivery::Ray);
  }

  bulletsLeft -= 1;
  if (bulletsLeft <= 0) {
    reloading = true;
    // Negative: the clip is full again when t passes 0, and the next shot comes exactly
    // reloadTime after this one.
    t = gunFireRate - reloadTime;
  }
  // Gives back the round just taken, so the clip is full when infinite shots end.
  if (infinite()) bulletsLeft = clipSize;
}
