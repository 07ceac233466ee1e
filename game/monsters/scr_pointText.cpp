/*
 * Keeps one colour copy, `col`, taken from a child text, and writes it back with a new alpha each
 * frame. Enabling restarts the clock at full alpha, so the object can be used again after it
 * switches itself off.
 */
#include "game/monsters/scr_pointText.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"

void scr_pointText::describe(eng::TypeBuilder<scr_pointText>& b) {
  b.field("t", &scr_pointText::t).field("col", &scr_pointText::col);
}

void scr_pointText::onCreate() {
  text_ = gameObject().getComponentInChildren<eng::TextRenderer>(true);
  if (text_) col = text_->color;
}

void scr_pointText::onStart() {
  // onFrame writes the whole colour from `col`, so a colour put on the text after creation would
  // be lost if it were not read again here.
  if (text_) col = text_->color;
}

void scr_pointText::onEnable() {
  t = 0;
  col.a = 1;
  if (text_) text_->color = col;
}

void scr_pointText::onFrame() {
  const float dt = eng::Time::delta();
  t += dt;
  eng::Vec3 p = transform().position();
  p.y += dt;
  transform().setPosition(p);
  if (t > 2) {
    t = 0;
    gameObject().setActive(false);
  }
  // Alpha holds at 1 for the first second, then falls: t = 1.5 gives 0.5. On the switch-off frame
  // t is already 0, which leaves the alpha at 1.
  col.a = eng::lerpf(1, 0, eng::clampf(t - 1, 0, 1));
  if (text_) text_->color = col;
}
