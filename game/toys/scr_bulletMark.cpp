/*
 * Restarts its clock and picks a random picture whenever the mark is enabled, shakes the camera on
 * the next frame, then counts until it switches itself off.
 */
#include "game/toys/scr_bulletMark.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/CameraShake.h"

void scr_bulletMark::describe(eng::TypeBuilder<scr_bulletMark>& b) {
  b.field("bulletMarks", &scr_bulletMark::bulletMarks).field("t", &scr_bulletMark::t);
}

void scr_bulletMark::onEnable() {
  t = 0;
  shakeDue_ = true;
  if (bulletMarks.empty()) return;
  const auto& pick =
      bulletMarks[static_cast<size_t>(eng::Random::range(0, static_cast<int>(bulletMarks.size())))];
  // An empty picture slot leaves the sprite from the previous use.
  if (auto* r = gameObject().getComponent<eng::SpriteRenderer>(); r && pick) r->sprite = pick;
}

void scr_bulletMark::onFrame() {
  if (shakeDue_) {
    shakeDue_ = false;
    eng::CameraShake::shakeOnce(1, 6, 0, 1);
  }
  t += eng::Time::delta();
  // At 60 frames a second t reaches 0.017, then 0.033, so the mark goes on its second frame.
  if (t > kLife) gameObject().setActive(false);
}
