/*
 * Leaves one line about a run that dies, on standard error and, once a path is set, in a log file.
 * installCrashLine builds a finished line for each signal while allocation is still allowed; the
 * handler only picks one and passes it on. reportFatalError builds its line on the spot and takes
 * the same way out.
 */
#include "CrashLine.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "Version.h"

namespace dreamguard {

namespace {
struct FatalSignal {
  int number;
  const char* name;
};
constexpr std::array<FatalSignal, 5> kFatal{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}}};

// Made before any signal can come: the handler may not allocate.
std::array<std::string, kFatal.size()> g_lines;
std::string g_version;
std::string g_logFile;

void writeAll(int fd, const char* text, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, text, size);
    // A failed or empty write drops the rest: trying again could hold a dying process here for
    // ever.
    if (n <= 0) return;
    text += n;
    size -= static_cast<size_t>(n);
  }
}

void writeLine(const char* text, size_t size) {
  writeAll(STDERR_FILENO, text, size);
  if (g_logFile.empty()) return;
  int fd = ::open(g_logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  writeAll(fd, text, size);
  ::close(fd);
}

extern "C" void onFatalSignal(int signal) {
  for (size_t i = 0; i < kFatal.size(); ++i)
    if (kFatal[i].number == signal) writeLine(g_lines[i].data(), g_lines[i].size());
  // SA_RESETHAND restored the default action: the process ends as the signal asks (core dump).
  ::raise(signal);
}
}  // namespace

void installCrashLine(const std::string& version, const std::filesystem::path& logFile) {
  g_version = version;
  g_logFile = logFile.string();
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  // Without SA_NODEFER the signal would stay blocked inside its own handler, and the raise there
  // would take effect only after the handler returned.
  sa.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (size_t i = 0; i < kFatal.size(); ++i) {
    g_lines[i] = "dreamguard " + version + ": crashed (" + kFatal[i].name + ")\n";
    sigaction(kFatal[i].number, &sa, nullptr);
  }
}

void reportFatalError(const std::string& what) {
  const std::string line =
      "dreamguard " + (g_version.empty() ? versionText() : g_version) + ": " + what + "\n";
  writeLine(line.data(), line.size());
}

}  // namespace dreamguard
