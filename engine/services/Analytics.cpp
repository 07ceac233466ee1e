/*
 * Turns an event and its parameters into one compact JSON line and appends it to the configured
 * file. The path, the version and the warning flag live in one sink shared by the whole process
 * and guarded by a mutex, so calls may come from different threads. logEvent builds its line
 * outside the lock and takes the lock again for the append. Call setFile before any event that
 * must be kept: without a path, events are built and then dropped.
 */
#include "engine/services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
struct Sink {
  std::mutex mutex;
  fs::path file;
  std::string version;
  bool warned = false;
};
Sink& sink() {
  static Sink s;
  return s;
}

std::string utcNow() {
  auto now = std::chrono::system_clock::now();
  // The remainder below a full second: 5123 ms % 1000 gives 123. The %03d further down pads it, so
  // 7 ms is written as .007.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms));
  return out;
}

json toJson(const Value& v) {
  switch (kindOf(v)) {
    case ValueKind::None:
      return nullptr;
    case ValueKind::Bool:
      return std::get<bool>(v);
    case ValueKind::Int:
      return std::get<int>(v);
    case ValueKind::Float: {
      // The shortest decimal form that reads back as the same float, so 0.1f is written as 0.1.
      float f = std::get<float>(v);
      char buf[32];
      // Nine significant digits identify any float, so every finite value finds a match. NaN never
      // compares equal and leaves the loop at nine digits; the JSON writer puts out null for it.
      for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
      }
      return std::strtod(buf, nullptr);
    }
    case ValueKind::String:
      return std::get<std::string>(v);
  }
  return nullptr;
}

// Appends one line; "" or what went wrong.
std::string append(const fs::path& file, const std::string& line) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
  std::FILE* f = std::fopen(file.c_str(), "ab");
  if (!f) return "cannot open " + file.string() + " for appending";
  bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  // fclose stands first in the expression so that the file is closed even after a short write. It
  // also flushes buffered bytes, so a full disk may show up only here.
  ok = std::fclose(f) == 0 && ok;
  return ok ? "" : "cannot write to " + file.string();
}
}  // namespace

void Analytics::setFile(const fs::path& file) {
  std::lock_guard lock(sink().mutex);
  sink().file = file;
  sink().warned = false;
}

void Analytics::setAppVersion(const std::string& version) {
  std::lock_guard lock(sink().mutex);
  sink().version = version;
}

fs::path Analytics::file() {
  std::lock_guard lock(sink().mutex);
  return sink().file;
}

void Analytics::logEvent(const std::string& name, const Params& params) {
  std::string line;
  std::string version;
  {
    std::lock_guard lock(sink().mutex);
    version = sink().version;
  }
  try {
    json j = {{"time", utcNow()}, {"event", name}, {"params", json::object()}};
    if (!version.empty()) j["version"] = version;
    for (auto& [k, v] : params) j["params"][k] = toJson(v);
    // Invalid UTF-8 in a name or value is replaced rather than thrown on.
    line = j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  } catch (const std::exception& e) {
    Log::warn(std::string("analytics: event \"") + name + "\" dropped: " + e.what());
    return;
  }
  std::lock_guard lock(sink().mutex);
  if (sink().file.empty()) return;
  // Opening, writing and closing all happen under the lock, so two threads cannot mix their lines.
  // The path is read only now, so a setFile made while the line was being built decides where it
  // goes.
  std::string error = append(sink().file, line);
  if (!error.empty() && !sink().warned) {
    sink().warned = true;
    Log::warn("analytics: " + error + "; events are dropped");
  }
}

Analytics::Status Analytics::checkDependencies(std::string* why) {
  // file() takes the mutex itself, so it must not be called with the lock held. The empty append
  // below writes no bytes, but it does create the folder and the file when they are absent.
  fs::path f = file();
  std::string problem;
  if (f.empty())
    problem = "no analytics file set";
  else
    problem = append(f, "");
  if (why) *why = problem;
  return problem.empty() ? Status::Available : Status::Unavailable;
}

const char* Analytics::statusName(Status s) { return s == Status::Available ? "Available" : "Unavailable"; }

}  // namespace eng
