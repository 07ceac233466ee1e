#pragma once
#include <string>

namespace dreamguard {

struct RunSummary {
  std::string scene;
  long frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
};

// One JSON object: the summary plus every list the game recorded (always with "nights").
std::string reportJson(const RunSummary& s);

}  // namespace dreamguard
