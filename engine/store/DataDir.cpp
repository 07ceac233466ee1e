/*
 * Chooses the user data folder from the override or the environment, and on request creates it.
 * userDataDir takes its path from userDataDirPath, so both agree on the place.
 */
#include "engine/store/DataDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

namespace {

// A variable set to nothing counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
std::optional<fs::path> envPath(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

}  // namespace

fs::path userDataDirPath(const std::string& appName, const std::optional<fs::path>& override) {
  fs::path dir;
  if (override) {
    dir = *override;
  } else if (auto xdg = envPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    dir = *xdg / appName;
  } else if (auto home = envPath("HOME")) {
    dir = *home / ".local" / "share" / appName;
  } else {
    throw std::runtime_error("cannot find the user data folder: neither XDG_DATA_HOME nor HOME is set");
  }
  // Only an empty override can end up here, as the other branches append to a non-empty base.
  if (dir.empty()) throw std::runtime_error("the user data folder given is an empty path");
  return dir;
}

fs::path userDataDir(const std::string& appName, const std::optional<fs::path>& override) {
  const fs::path dir = userDataDirPath(appName, override);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A link to a folder passes, since is_directory follows it.
  if (!ec && !fs::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec)
    throw std::runtime_error("cannot create the user data folder '" + dir.string() + "': " + ec.message());
  return dir;
}

}  // namespace eng
