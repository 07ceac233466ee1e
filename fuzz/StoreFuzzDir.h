#pragma once
// A fresh folder for one fuzz input's store file, emptied before every input (opening a broken
// store moves it aside, and the next input must start from nothing) and removed at exit. In memory
// where the machine offers it: SQLite syncs the file at every close, which on a disk costs more
// than the input.
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace fuzz {

inline std::filesystem::path storeFolder(const std::string& name) {
  struct Made {
    std::set<std::filesystem::path> dirs;
    ~Made() {
      std::error_code ec;
      for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
  };
  static Made made;
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  const std::filesystem::path dir = base / ("dreamguard-fuzz-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  made.dirs.insert(dir);
  return dir;
}

}  // namespace fuzz
