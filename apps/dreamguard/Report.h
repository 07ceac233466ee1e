#pragma once
#include <string>

namespace dreamguard {

struct RunSummary {
  std::string scene;
  long frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  double frameWorkMs = 0;  // mean time a frame took, without the wait for the next one
  double frameWorkP99Ms = 0, frameWorkWorstMs = 0;
  double frameP99Ms = 0;  // with present: without vsync, what drawing the frame costs in all
  double peakResidentMb = 0;
  double peakTextureMb = 0;  // the most the drawing backend's textures held at once
};

// One JSON object: the summary plus every list the game recorded (always with "nights").
std::string reportJson(const RunSummary& s);

}  // namespace dreamguard
