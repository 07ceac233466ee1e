// Sound patch files on arbitrary text: a PatchError is the expected answer to nonsense. Patches that
// parse are synthesized when short (the parser bounds the length; long ones would only be slow),
// and every sample must stay finite and under the ceiling.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/Patch.h"
#include "engine/audio/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    eng::PatchDesc patch =
        eng::parsePatch(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    const std::size_t count = eng::patchSampleCount(patch);
    if (count > static_cast<std::size_t>(eng::kAudioSampleRate) * 2) return 0;
    const std::vector<float> samples = eng::synthesize(patch);
    if (samples.size() != count) __builtin_trap();
    for (float v : samples)
      if (!std::isfinite(v) || std::fabs(v) > 1.0f) __builtin_trap();
  } catch (const eng::PatchError&) {
  }
  return 0;
}
