#include "game/monsters/scr_randomOrientor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void scr_randomOrientor::onEnable() {
  angle_ = eng::Random::range(0.f, 360.f);
  transform().setLocalRotation(angle_);
}

void scr_randomOrientor::onFrame() {
  // Per frame on purpose: the effect is tied to the frame rate.
  angle_ -= 8;
  transform().setLocalRotation(angle_);
}
