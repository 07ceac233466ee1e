/*
 * Plays one burst each time the object is switched on: onEnable resets size, opacity and clock,
 * onFrame grows and fades the ring and switches it off after t passes 1. Meanwhile onTriggerEnter
 * sends damage to the tagged targets the growing ring reaches.
 */
#include "game/powerups/scr_dreamBurstCircle.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

void scr_dreamBurstCircle::describe(eng::TypeBuilder<scr_dreamBurstCircle>& b) {
  b.field("speed", &scr_dreamBurstCircle::speed)
      .field("minSize", &scr_dreamBurstCircle::minSize)
      .field("bigSize", &scr_dreamBurstCircle::bigSize)
      .field("actiaved", &scr_dreamBurstCircle::actiaved)
      .field("t", &scr_dreamBurstCircle::t)
      .field("imageObj", &scr_dreamBurstCircle::imageObj)
      .field("sr", &scr_dreamBurstCircle::sr)
      .field("col", &scr_dreamBurstCircle::col);
}

void scr_dreamBurstCircle::onCreate() {
  if (!imageObj) imageObj = &gameObject();
  if (!sr) sr = imageObj->getComponent<eng::SpriteRenderer>();
  if (sr) col = sr->color;
}

void scr_dreamBurstCircle::onEnable() {
  // Hides the full size left by the last burst until the first frame sets a new one.
  transform().setLocalScale({0, 0, 1});
  col.a = 1;
  if (sr) sr->color = col;
  t = 0;
  actiaved = true;
}

void scr_dreamBurstCircle::onFrame() {
  // t counts ring lives, not seconds: speed 2 finishes in half a second.
  t += eng::Time::delta() * speed;
  const float f = std::clamp(t, 0.f, 1.f);
  transform().setLocalScale({eng::lerpf(minSize.x, bigSize.x, f), eng::lerpf(minSize.y, bigSize.y, f),
                             eng::lerpf(minSize.z, bigSize.z, f)});
  if (t > kFadeFrom) {
    // (t - 0.85) / 0.15, applied to the current alpha each frame.
    const float k = std::clamp(t / 0.15f - 5.6666665f, 0.f, 1.f);
    // Because it works on the already lowered alpha, the fade is steeper than linear: k = 0.5
    // takes 1 to 0.5, then k = 0.6 takes that to 0.2.
    col.a = eng::lerpf(col.a, 0, k);
  }
  if (sr) sr->color = col;
  if (t > 1) {
    actiaved = false;
    gameObject().setActive(false);
  }
}

// Damage is sent on entry, not per frame, and by message name, so the ring needs no knowledge of
// the target's class.
void scr_dreamBurstCircle::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (o.compareTag("ghost"))
    o.sendMessage("HitByRay", eng::Value{kMonsterHit});
  else if (o.compareTag("bigBossWeakPoint"))
    o.sendMessage("HitByRay", eng::Value{kWeakPointHit});
}
