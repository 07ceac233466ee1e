/*
 * Builds a scene name from a label's text at the moment of the press, so a label changed meanwhile
 * is followed, and starts loading that scene asynchronously.
 */
#include "game/level/flow/scr_switchBetweenLevels.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/flow/FlowHelpers.h"

namespace {
std::string trimmed(const std::string& s) {
  const char* ws = " \t\r\n";
  auto a = s.find_first_not_of(ws);
  // Blank text has nothing to keep, and leaving here keeps npos out of the arithmetic below. For "
  // 12\n" a is 1 and the last kept index is 2, so the length is 2 and "12" remains.
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}
}  // namespace

void scr_switchBetweenLevels::describe(eng::TypeBuilder<scr_switchBetweenLevels>& b) {
  b.field("levelNo", &scr_switchBetweenLevels::levelNo)
      .op("LaunchLevel", &scr_switchBetweenLevels::LaunchLevel);
}

void scr_switchBetweenLevels::LaunchLevel() {
  std::string number = trimmed(flow::textOf(levelNo));
  if (number.empty()) {
    eng::Log::warn("scr_switchBetweenLevels: no level number to launch");
    return;
  }
  // Changed only once there is a number, so a refused launch leaves the time scale as it was.
  eng::Time::setScale(1);
  gameObject().engine().scenes().loadAsync("level_" + number);
}
