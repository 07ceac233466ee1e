#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/RawEvent.h"

namespace eng {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Input played from a small text file (the --input option, tests). One event per line:
//
//   # a comment; blank lines are ignored, so is anything after " #"
//   0.50 down 640 360          pointer down at window pixels (x, y)
//   0.60 move 700 300
//   0.80 up 700 300
//   0.90 tap 100 100 id=1      down and up: Began in one frame, Ended in the next
//   0.95 cancel id=1           the system took the touch away
//   1.00 call /Canvas/Start Press      operation by name: object path from a root,
//   1.10 call Controller SetLevel 3    an active object's name, or tag:TAG; one optional
//   1.20 call tag:Player Say "hi there"  argument: true/false, integer, number or string
//   2.00 back                  Escape / the system back button
//   2.50 background            the app leaves the screen (touches cancelled, onAppPause(true))
//   3.00 foreground
//   9.00 quit
//
// Pointer events take `id=N` (default 0, the primary pointer that the mouse also drives).
// Times are seconds of real time since the engine started (Time::realtime(): unscaled, so a paused
// game does not stall the script) and may not go backwards. An event is played in the first frame
// whose start is at or after its time.
class ScriptedInput : public InputSource {
 public:
  struct Line {
    double time = 0;
    RawEvent event;
  };

  // Throw ScriptError naming the file (or `origin`), the line and what was expected.
  static std::unique_ptr<ScriptedInput> load(const std::string& path);
  static std::unique_ptr<ScriptedInput> parse(const std::string& text, const std::string& origin);

  void poll(InputSystem& into) override;
  bool finished() const override { return next_ >= lines_.size(); }
  const std::vector<Line>& lines() const { return lines_; }
  // The time of the last line (0 for an empty script).
  double endTime() const { return lines_.empty() ? 0 : lines_.back().time; }

 private:
  std::vector<Line> lines_;
  size_t next_ = 0;
};

}  // namespace eng
