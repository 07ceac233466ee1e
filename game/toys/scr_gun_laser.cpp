/*
 * Fires short beams at a steady rate while charges build up, and switches to a long damaging beam
 * once all charges are collected. onFrame drives the clocks: t spaces shots, t1 fills the next
 * charge, t2 times the short beam's picture and t3 the long beam. Fire either hits at once or only
 * starts the long beam, which secondaryBeam then carries on each frame, even after release. Both
 * beams go through drawBeam, which casts the ray and reports what it met.
 */
#include "game/toys/scr_gun_laser.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/monsters/ShotReach.h"
#include "game/toys/SpecialGun.h"
#include "game/toys/scr_gunFire.h"

void scr_gun_laser::describe(eng::TypeBuilder<scr_gun_laser>& b) {
  using T = scr_gun_laser;
  b.field("gunFireRate", &T::gunFireRate)
      .field("rechargeTime", &T::rechargeTime)
      .field("hitval", &T::hitval)
      .field("secodaryHitVal", &T::secodaryHitVal)
      .field("secFireDuration", &T::secFireDuration)
      .field("secondayAttackCartridge", &T::secondayAttackCartridge)
      .field("beamColor", &T::beamColor)
      .field("secondaryColor", &T::secondaryColor)
      .field("fillBar", &T::fillBar)
      .field("chargeIcons", &T::chargeIcons)
      .field("beamSound", &T::beamSound)
      .field("chargedSound", &T::chargedSound)
      .field("hum", &T::hum)
      .op("Fire", &T::Fire);
}

void scr_gun_laser::onStart() {
  secAttackCartActive = 0;
  secondaryFire = secFireNow = false;
  beam_ = gameObject().getComponent<eng::LineRenderer>();
  hideBeam();
  setHum(false);
  showGauge();
}

void scr_gun_laser::onFrame() {
  const float dt = eng::Time::delta();
  takeInfinite(gameObject().engine());
  countDown(dt);
  t += dt;
  float charging = dt;
  if (special_gun::triggerHeld()) {
    if (t > gunFireRate) {
      t = 0;
      Fire();
    }
    // Holding the trigger halves the charging: a rechargeTime of 10 then takes 20 seconds.
    charging = dt / 2;
  }
  t1 += charging;
  if (t1 >= rechargeTime) {
    t1 = 0;
    if (secAttackCartActive < secondayAttackCartridge) {
      secAttackCartActive += 1;
      if (secAttackCartActive == secondayAttackCartridge) special_gun::playSound(gameObject(), chargedSound);
    }
  }
  if (!secondaryFire && rechargeTime > 0) percentageFill = t1 / rechargeTime * 100;
  // The mode holds between the two ends: with 3 charges needed, it starts at 3, stays on at 2 and
  // 1, and ends at 0. Zero is tested first, so a gun that needs no charges never enters it this
  // way.
  if (secAttackCartActive == 0)
    secondaryFire = false;
  else if (secAttackCartActive >= secondayAttackCartridge)
    secondaryFire = true;

  // Comes after the trigger handling, so a long beam started by Fire deals damage in the same
  // frame.
  if (secFireNow) secondaryBeam(dt);
  if (beamShown_ && !secFireNow) {
    t2 += dt;
    if (t2 > kBeamShown) hideBeam();
  }
  showGauge();
}

void scr_gun_laser::Fire() {
  special_gun::countShot(gameObject());
  if (secondaryFire || infinite()) {
    if (!secFireNow) {
      secFireNow = true;
      // Remembered from the start, so a beam begun with infinite shots costs no charge even if
      // they run out midway.
      freeBeam_ = infinite();
      t3 = 0;
      setHum(true);
    }
    return;
  }
  eng::GameObject* hit = nullptr;
  // A ray that meets nothing gives no beam, sound or damage, though the shot has been counted.
  if (!drawBeam(kBeamWidth, beamColor, &hit)) return;
  t2 = 0;
  special_gun::playSound(gameObject(), beamSound);
  if (hit) monsters::hitByShot(*hit, damage(hitval), monsters::Delivery::Ray);
}

void scr_gun_laser::secondaryBeam(float dt) {
  // Held at zero for the whole beam, so no charge builds up meanwhile and the next shot waits a
  // full interval after it.
  t = t1 = 0;
  // The last frame counts only up to the beam's end, so the beam deals exactly its
  // damage per second times its duration.
  const float counted = std::min(dt, std::max(0.f, secFireDuration - t3));
  t3 += dt;
  eng::GameObject* hit = nullptr;
  drawBeam(kSecondaryWidth, secondaryColor, &hit);
  if (hit && counted > 0)
    monsters::hitByShot(*hit, damage(secodaryHitVal) * counted, monsters::Delivery::Ray);
  if (t3 < secFireDuration) return;
  secFireNow = false;
  t3 = 0;
  if (!freeBeam_) secAttackCartActive = std::max(0, secAttackCartActive - 1);
  freeBeam_ = false;
  // Cleared here because the next frame can call Fire before onFrame makes its own check, and a
  // beam could start with no charge left.
  if (secAttackCartActive == 0) secondaryFire = false;
  hideBeam();
  setHum(false);
}

bool scr_gun_laser::drawBeam(float width, const eng::Color& color, eng::GameObject** hit) {
  *hit = nullptr;
  if (!eng::Physics::hasWorld()) return false;
  const eng::Vec2 from = transform().position().xy();
  // Uses the main gun's mask, so the laser stops on the same categories as its shots.
  auto ray = eng::Physics::raycast(from, transform().right(), scr_gunFire::shotMask());
  if (!ray || !ray->gameObject) {
    hideBeam();
    return false;
  }
  *hit = ray->gameObject;
  if (beam_) {
    beam_->points = {from, ray->point};
    beam_->width = width;
    beam_->color = color;
    beam_->useWorldSpace = true;
    beam_->setEnabled(true);
  }
  // Set even without a LineRenderer, since the hit counts with or without a picture.
  beamShown_ = true;
  return true;
}

void scr_gun_laser::hideBeam() {
  if (beam_) beam_->setEnabled(false);
  beamShown_ = false;
}

void scr_gun_laser::showGauge() {
  if (fillBar) {
    eng::Vec3 s = fillBar->transform().localScale();
    // The bar stays full for the whole secondary mode, and clamping keeps its scale between 0 and
    // 1 otherwise.
    s.x = secondaryFire || infinite() ? 1.f : std::clamp(percentageFill / 100.f, 0.f, 1.f);
    fillBar->transform().setLocalScale(s);
  }
  for (size_t k = 0; k < chargeIcons.size(); ++k)
    if (chargeIcons[k]) chargeIcons[k]->setActive(static_cast<int>(k) < secAttackCartActive);
}

void scr_gun_laser::setHum(bool on) {
  if (!hum) return;
  auto* src = hum->getComponent<eng::AudioSource>();
  if (!src) return;
  // A hum that is already playing is left alone, so it does not start over.
  if (on && !src->isPlaying())
    src->play();
  else if (!on)
    src->stop();
}
