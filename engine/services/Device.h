#pragma once
#include <cstdint>

namespace eng {

// Device features of phones that desktops lack.
class Device {
 public:
  // No vibration motor on desktop: logged at debug level and counted.
  static void vibrate();
  static int64_t vibrationCount();  // since start (tests and reports)
};

}  // namespace eng
