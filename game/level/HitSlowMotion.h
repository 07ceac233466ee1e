#pragma once
#include <memory>

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

// The short slow motion of a hit on the child, measured in real time because it changes the
// global time scale itself. Shared by the child (shielded hits) and the sleep display.
namespace hit_slowmo {

constexpr double kSeconds = 0.9;
constexpr float kTimeScale = 0.1f;

// One frame of a running effect started at real time `startedAt`: slows time and the level
// music and plays the hit sound once; returns false (and restores everything) when it is over.
bool step(double startedAt, eng::AudioSource* levelMusic, eng::AudioSource* sfx,
          const std::shared_ptr<const eng::AudioClip>& hitSound);
// Between effects: lets go of the hit sound once it has finished.
void idle(eng::AudioSource* sfx, const std::shared_ptr<const eng::AudioClip>& hitSound);

}  // namespace hit_slowmo
