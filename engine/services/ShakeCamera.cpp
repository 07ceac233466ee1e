/*
 * Registers the tunable fields and the op "Shake", which passes the fields' values at the moment
 * of the call to the static CameraShake and then, if asked, vibrates the device.
 */
#include "engine/services/ShakeCamera.h"

#include "engine/services/CameraShake.h"
#include "engine/services/Device.h"

namespace eng {

void ShakeCamera::describe(TypeBuilder<ShakeCamera>& b) {
  b.field("magnitude", &ShakeCamera::magnitude)
      .field("roughness", &ShakeCamera::roughness)
      .field("fadeIn", &ShakeCamera::fadeIn)
      .field("fadeOut", &ShakeCamera::fadeOut)
      .field("vibrate", &ShakeCamera::vibrate);
  b.op("Shake", &ShakeCamera::shake);
}

void ShakeCamera::shake() {
  CameraShake::shakeOnce(magnitude, roughness, fadeIn, fadeOut);
  if (vibrate) Device::vibrate();
}

}  // namespace eng
