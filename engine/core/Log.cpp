/*
 * Keeps the process-wide sinks and stderr threshold behind one mutex and passes each line on.
 * LogCapture is a sink that stores lines from its construction to its destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace eng {
namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  LogLevel stderrLevel = LogLevel::Warning;
};
// Built on first use, so logging also works during static initialisation.
LogState& state() {
  static LogState s;
  return s;
}
const char* prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "debug: ";
    case LogLevel::Info:
      return "info: ";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, const std::string& line) {
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(state().mutex);
    if (level >= state().stderrLevel) std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
    // Copied under the lock and called after it is released, so a sink can itself log or add and
    // remove sinks without deadlocking on the mutex.
    for (auto& [id, s] : state().sinks) sinks.push_back(s);
  }
  for (auto& s : sinks) s(level, line);
}

int Log::addSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  // Ids only grow, so the map calls sinks in the order they were added.
  int id = state().nextId++;
  state().sinks[id] = std::move(sink);
  return id;
}

void Log::removeSink(int id) {
  std::lock_guard lock(state().mutex);
  state().sinks.erase(id);
}

void Log::setStderrLevel(LogLevel minimum) {
  std::lock_guard lock(state().mutex);
  state().stderrLevel = minimum;
}

LogCapture::LogCapture() {
  id_ = Log::addSink([this](LogLevel, const std::string& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() { Log::removeSink(id_); }
bool LogCapture::contains(const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
