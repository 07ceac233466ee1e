#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The few settings the platform services read, from a JSON file in the user data folder:
//   { "adGameIds": { "android": "…", "ios": "…", "default": "…" }, "adTestMode": true,
//     "storePage": "https://…", "makerSite": "https://…",
//     "musicVolume": 1, "soundVolume": 1, "fullScreen": false, "muted": false }
// Every key is optional. Addresses must be https.
struct Settings {
  std::map<std::string, std::string> adGameIds;  // platform -> advertising game id
  bool adTestMode = true;
  std::string storePage;  // opened as is
  std::string makerSite;  // pages below it may be opened (makerSite + "/path")
  // The player's choices, written back by saveSettings.
  float musicVolume = 1;  // 0..1
  float soundVolume = 1;  // 0..1
  bool fullScreen = false;
  bool muted = false;  // silences both volumes without forgetting them

  // The id for the platform, else the "default" one, else "".
  std::string adGameId(std::string_view platform) const;
};

// Reads the file over `defaults`. A missing file gives the defaults quietly (logged at debug
// level). A file that is not JSON, not an object, not a regular file or larger than 64 KiB gives
// one warning naming the file and what is wrong, and the defaults; each bad or unknown key gives
// one warning naming the file and the key, which keeps its default, while the good keys apply.
Settings loadSettings(const std::filesystem::path& file, const Settings& defaults = {});

// Applies settings from JSON text to `out`, key by key; returns what is wrong (without the file
// name): nothing, a whole-text problem, or one line per refused key.
std::vector<std::string> parseSettings(std::string_view json, Settings& out);

// Writes every setting to the file (through a temporary file, so a crash never leaves half a
// file); returns "" or what went wrong.
std::string saveSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace eng
