// Animator controller files on arbitrary text: an AssetError naming the problem is the expected
// answer to nonsense; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    eng::AnimatorController::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const eng::AssetError&) {
  }
  return 0;
}
