/*
 * Plays one crash per activation of a pooled object: onEnable restarts the clock, opacity and
 * sound, then onFrame moves and fades the sprite until it switches the object off. The first
 * activation only sets initialLoading and returns, so the crash effects begin with the second one.
 */
#include "game/monsters/scr_planeDown.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/MonsterContract.h"

void scr_planeDown::describe(eng::TypeBuilder<scr_planeDown>& b) {
  b.field("t", &scr_planeDown::t)
      .field("col", &scr_planeDown::col)
      .field("puffRange", &scr_planeDown::puffRange);
}

void scr_planeDown::onCreate() {
  sr_ = gameObject().getComponentInChildren<eng::SpriteRenderer>(true);
  AudSrc = gameObject().getComponent<eng::AudioSource>();
  if (AudSrc) AudSrc->setEnabled(false);
}

void scr_planeDown::onStart() {
  if (sr_) col = sr_->color;
}

void scr_planeDown::onEnable() {
  // The pool's set-up pass is not a crash.
  if (!initialLoading) {
    initialLoading = true;
    return;
  }
  if (AudSrc) {
    AudSrc->setEnabled(true);
    AudSrc->play();
  }
  t = 0;
  col.a = 1;
  if (sr_) sr_->color = col;
  monsters::spawnPuff(transform().position(), transform().rotation(), transform().localScale(), puffRange);
}

void scr_planeDown::onFrame() {
  const float dt = eng::Time::delta();
  t += dt;
  eng::Vec3 p = transform().position();
  // A negative x scale means a plane facing left, so it drifts left while falling.
  p.x += (transform().localScale().x < 0 ? -1.4f : 1.4f) * dt;
  p.y -= 1.2f * dt;
  transform().setPosition(p);
  if (t > 2) {
    t = 0;
    gameObject().setActive(false);
  }
  // At t = 1.5 the alpha is 0.5. On the frame that ends the crash t is already 0, so the colour is
  // left opaque.
  col.a = eng::lerpf(1, 0, eng::clampf(t - 1, 0, 1));
  if (sr_) sr_->color = col;
}
