#pragma once
#include <filesystem>
#include <string>

namespace dreamguard {

// The one line a run leaves when it dies: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) it writes "dreamguard <version>: crashed (SIGSEGV)" on standard error and appends it to
// `logFile` (the data folder's crash.log, readable after a start from the desktop menu, where no
// terminal shows standard error), then lets the signal end the process as it would have.
// Everything the handler writes is made here, so it only calls write(2) and open(2).
void installCrashLine(const std::string& version, const std::filesystem::path& logFile);

// The same line for an error the run stopped on: "dreamguard <version>: <what>" (the version
// given to installCrashLine, else this build's), on standard error and appended to the log file
// given there (if any).
void reportFatalError(const std::string& what);

}  // namespace dreamguard
