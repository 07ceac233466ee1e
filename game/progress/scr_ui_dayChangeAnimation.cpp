/*
 * Scales the parent object from 0 to full size at creation and again after each text change, which
 * onFrame detects by comparing the text with the last one seen.
 */
#include "game/progress/scr_ui_dayChangeAnimation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/SceneUi.h"

void scr_ui_dayChangeAnimation::describe(eng::TypeBuilder<scr_ui_dayChangeAnimation>& b) {
  b.field("t", &scr_ui_dayChangeAnimation::t);
}

void scr_ui_dayChangeAnimation::onCreate() {
  if (eng::GameObject* p = gameObject().parent()) p->transform().setLocalScale({0, 0, 1});
  targetScale = 1;
  lastText_ = scene_ui::textOf(&gameObject());
}

void scr_ui_dayChangeAnimation::onFrame() {
  eng::GameObject* p = gameObject().parent();
  if (!p) return;
  const std::string now = scene_ui::textOf(&gameObject());
  if (now != lastText_) {
    lastText_ = now;
    p->transform().setLocalScale({0, 0, 1});
    t = 0;
  }
  t += eng::Time::delta();
  const float k = t > 1 ? 1 : t;
  eng::Vec3 s = p->transform().localScale();
  // Each step closes a share k of the remaining gap: with frames of 0.5 s the scale goes 0, 0.5,
  // 1. From t = 1 on it equals targetScale.
  const float v = s.x + (targetScale - s.x) * k;
  p->transform().setLocalScale({v, v, 1});
}
