#include "game/level/scr_badDream.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/CameraShake.h"
#include "engine/services/Device.h"

void scr_badDream::describe(eng::TypeBuilder<scr_badDream>& b) { b.field("t", &scr_badDream::t); }

void scr_badDream::onEnable() {
  t = kFreshT;
  transform().setLocalScale({kStartScale, kStartScale, kStartScale});
}

// Active at level start only so that the child can find it: it goes away on the first frame
// without a shake.
void scr_badDream::onStart() {
  t = 5;
  transform().setLocalScale({kStartScale, kStartScale, kStartScale});
}

void scr_badDream::onFrame() {
  if (t == kFreshT) {
    eng::CameraShake::shakeOnce(4, 12, 0, 2);
    eng::Device::vibrate();
  }
  t += eng::Time::delta() * 1.25f;
  const float k = std::clamp(t, 0.0f, 1.0f);
  const eng::Vec3 s = transform().localScale();
  const eng::Vec3 target{0.01f, 0.01f, 0.01f};
  transform().setLocalScale(s + (target - s) * k);
  if (t > 1) gameObject().setActive(false);
}
