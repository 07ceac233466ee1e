/*
 * Counts vibration requests in an atomic counter and logs them, since there is nothing to drive.
 */
#include "engine/services/Device.h"

#include <atomic>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::atomic<int64_t> g_vibrations{0};
}

void Device::vibrate() {
  ++g_vibrations;
  Log::debug("vibrate: no vibration on this device");
}

int64_t Device::vibrationCount() { return g_vibrations.load(); }

}  // namespace eng
