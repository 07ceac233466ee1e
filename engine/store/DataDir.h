#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The folder where the game keeps its user data (the store, settings...), created if missing:
// `override` if given (used as is), else $XDG_DATA_HOME/<appName>/ (only when that variable holds an
// absolute path; a relative one is ignored), else $HOME/.local/share/<appName>/.
// Throws std::runtime_error naming the folder and the reason if it cannot be found or created.
std::filesystem::path userDataDir(const std::string& appName,
                                  const std::optional<std::filesystem::path>& override = std::nullopt);
// The same folder, found the same way, but neither created nor checked.
std::filesystem::path userDataDirPath(const std::string& appName,
                                      const std::optional<std::filesystem::path>& override = std::nullopt);

}  // namespace eng
