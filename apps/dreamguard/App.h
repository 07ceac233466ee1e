#pragma once
#include "Options.h"

namespace dreamguard {

// Runs the game as the options say; returns the process exit status.
int runApp(const Options& options);

}  // namespace dreamguard
