/*
 * Bobs the object up and down on a sine wave and carries out the steps of the boss's end.
 * StartSlowMo makes onFrame ramp the time scale down, and BigBossOver stops that ramp, restores
 * normal speed and marks the night as won.
 */
#include "game/monsters/scr_bibBoss_animation.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/CameraShake.h"
#include "game/level/scr_sceneManager.h"

void scr_bibBoss_animation::describe(eng::TypeBuilder<scr_bibBoss_animation>& b) {
  b.field("range", &scr_bibBoss_animation::range)
      .field("bb_face", &scr_bibBoss_animation::bb_face)
      .field("startSlowmo", &scr_bibBoss_animation::startSlowmo)
      .field("allover", &scr_bibBoss_animation::allover)
      .op("StartSlowMo", &scr_bibBoss_animation::StartSlowMo)
      .op("VanishNow", &scr_bibBoss_animation::VanishNow)
      .op("BigBossOver", &scr_bibBoss_animation::BigBossOver);
}

void scr_bibBoss_animation::onFrame() {
  t = std::sin(3 * static_cast<float>(eng::Time::time()));
  // Maps the sine from -1..1 to 0..1, so with a range of 0.15 the height swings between -0.15 and
  // 0.15, about once every 2.1 s.
  const float k = eng::clampf(std::fabs((t + 1) / 2), 0, 1);
  transform().setLocalPosition({0, eng::lerpf(-range, range, k), 0});
  if (startSlowmo && !allover) {
    t2 += eng::Time::delta();
    eng::Time::setScale(eng::lerpf(1, 0.2f, eng::clampf(3 * t2, 0, 1)));
  }
}

void scr_bibBoss_animation::StartSlowMo() {
  startSlowmo = true;
  eng::CameraShake::shakeOnce(16, 100, 0, 6);
}

void scr_bibBoss_animation::VanishNow() {
  if (!bb_face) return;
  if (auto* sr = bb_face->getComponent<eng::SpriteRenderer>()) sr->setEnabled(false);
}

void scr_bibBoss_animation::BigBossOver() {
  // startSlowmo stays true, so without this flag the next onFrame would slow time again.
  allover = true;
  eng::Time::setScale(1);
  if (bb_face && bb_face->parent()) bb_face->parent()->setActive(false);
  scr_sceneManager::interactionOn = false;
  scr_sceneManager::won = true;
}
