#pragma once
#include <cstdint>

namespace eng {

// Frame and fixed-step clock of the running engine. Read through the static accessors: every
// component reads the clock, and none is handed one. The state is the current engine's, reset
// when an engine is made, so it is a front-end and never outlives the world it describes.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameDelta = 0.1f;

  static float delta();          // scaled, capped frame time
  static float unscaledDelta();  // capped frame time, ignoring the scale
  static float fixedStep() { return kFixedStep; }
  static float scale();
  static void setScale(float s);
  static double time();      // scaled time since start
  static double realtime();  // real seconds since start, never scaled or capped
  static int64_t frameCount();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);

  // Engine side.
  struct State {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, realtime = 0, fixedAccumulator = 0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
  };
  static State& state();
  // Begins a frame of the given real length; returns the number of fixed steps due.
  static int beginFrame(double realSeconds);
};

}  // namespace eng
