#pragma once
#include <vector>

#include "engine/audio/Patch.h"

namespace eng {

// Renders a patch to mono samples at kAudioSampleRate, patchSampleCount(patch) long. The result
// never exceeds kAudioCeiling in magnitude. Deterministic: the same patch gives the same samples.
std::vector<float> synthesize(const PatchDesc& patch);

}  // namespace eng
