#pragma once

namespace dreamguard {

// SIGINT and SIGTERM end the run at the next frame boundary, the normal way out: the scene is left,
// the store committed, the report printed. Installed before the window exists, so SDL keeps these
// handlers rather than its own. A second signal of the same kind ends the process at once.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked the run to stop, or 0.
  static int received();
  static const char* name(int signal);
};

}  // namespace dreamguard
