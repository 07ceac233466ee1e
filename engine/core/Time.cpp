/*
 * Advances one shared clock state, from which the accessors read whatever the latest beginFrame
 * call left. That call caps the real time at 0.1 s, scales it, and banks the result to count the
 * 0.02 s fixed steps now due. The scale therefore slows game time and fixed steps together, while
 * realtime adds up the uncapped seconds.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::delta() { return state().delta; }
float Time::unscaledDelta() { return state().unscaledDelta; }
float Time::scale() { return state().scale; }
void Time::setScale(float s) { state().scale = std::max(0.f, s); }
double Time::time() { return state().time; }
double Time::realtime() { return state().realtime; }
int64_t Time::frameCount() { return state().frameCount; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps > 0 ? fps : 60; }

int Time::beginFrame(double realSeconds) {
  State& s = state();
  realSeconds = std::max(0.0, realSeconds);
  ++s.frameCount;
  s.realtime += realSeconds;
  s.unscaledDelta = static_cast<float>(std::min<double>(realSeconds, kMaxFrameDelta));
  s.delta = s.unscaledDelta * s.scale;
  s.time += s.delta;
  s.fixedAccumulator += s.delta;
  // A tiny tolerance keeps 0.1 s frames at exactly five steps despite float sums.
  constexpr double kEps = 1e-7;
  int steps = 0;
  while (s.fixedAccumulator + kEps >= kFixedStep && steps < 8) {
    s.fixedAccumulator -= kFixedStep;
    ++steps;
  }
  // At scale 3 a capped frame banks 0.3 s; eight steps use 0.16, and the 0.14 left is cut to one
  // step, so no backlog builds up.
  if (steps == 8) s.fixedAccumulator = std::min<double>(s.fixedAccumulator, kFixedStep);
  if (s.fixedAccumulator < 0) s.fixedAccumulator = 0;
  return steps;
}

}  // namespace eng
