#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {

// A shake set up in scene data and started by name: bind "Shake" to an animation event or a
// button. Uses CameraShake::shakeOnce.
class ShakeCamera : public Component {
 public:
  float magnitude = 1;
  float roughness = 6;
  float fadeIn = 0;
  float fadeOut = 1;
  bool vibrate = false;  // also vibrate the device

  static void describe(TypeBuilder<ShakeCamera>& b);
  void shake();
};

}  // namespace eng
