// Phones' browsers can vibrate (navigator.vibrate); others ignore the call.
#include "engine/services/Device.h"

#include <emscripten.h>

#include <atomic>

namespace eng {

namespace {
std::atomic<int64_t> g_vibrations{0};
constexpr int kVibrationMs = 200;  // a short buzz
// clang-format off
EM_JS(void, dg_vibrate, (int ms), { if (navigator.vibrate) navigator.vibrate(ms); });
// clang-format on
}  // namespace

void Device::vibrate() {
  ++g_vibrations;
  dg_vibrate(kVibrationMs);
}

int64_t Device::vibrationCount() { return g_vibrations.load(); }

}  // namespace eng
