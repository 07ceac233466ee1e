// The settings parser on arbitrary text: named problems are the expected answer to nonsense, and
// whatever it accepts must be within the ranges the game relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Settings s;
  eng::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), s);
  for (float v : {s.musicVolume, s.soundVolume})
    if (!(v >= 0 && v <= 1)) __builtin_trap();
  return 0;
}
