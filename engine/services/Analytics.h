#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Value.h"

namespace eng {

// The analytics sink: events appended as JSON lines to a file in the user data folder,
//   {"time":"2025-01-31T18:04:05.123Z","version":"1.0.0 (abc)","event":"name","params":{"key":value,…}}
// Nothing leaves the machine. Writing never throws: the first failure for a file is logged
// as a warning, later ones are dropped quietly.
class Analytics {
 public:
  using Params = std::map<std::string, Value>;

  // Where events go; the folder is created when needed. An empty path drops events.
  static void setFile(const std::filesystem::path& file);
  static std::filesystem::path file();
  // The application's version, carried by every line from now on (none when empty).
  static void setAppVersion(const std::string& version);

  static void logEvent(const std::string& name, const Params& params = {});

  enum class Status { Available, Unavailable };
  // Whether events can be written now (a file is set and can be appended to); `why` gets the
  // reason when not.
  static Status checkDependencies(std::string* why = nullptr);
  static const char* statusName(Status s);
};

}  // namespace eng
