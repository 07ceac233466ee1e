#pragma once
// A fresh folder for one fuzz input's store file, emptied before every input (opening a broken
// store moves it aside, and the next input must start from nothing).
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzz {

inline std::filesystem::path storeFolder(const char* target) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("dreamguard-fuzz-" + std::string(target) + "-" + std::to_string(getpid()));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace fuzz
