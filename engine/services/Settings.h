#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// The few settings the platform services read, from a JSON file in the user data folder:
//   { "adGameIds": { "android": "…", "ios": "…", "default": "…" }, "adTestMode": true,
//     "storePage": "https://…", "makerSite": "https://…" }
// Every key is optional. Addresses must be https.
struct Settings {
  std::map<std::string, std::string> adGameIds;  // platform -> advertising game id
  bool adTestMode = true;
  std::string storePage;  // opened as is
  std::string makerSite;  // pages below it may be opened (makerSite + "/path")

  // The id for the platform, else the "default" one, else "".
  std::string adGameId(std::string_view platform) const;
};

// Reads the file over `defaults`. A missing file gives the defaults quietly (logged at debug
// level). A bad file gives one error line naming the file and what is wrong, and the defaults.
Settings loadSettings(const std::filesystem::path& file, const Settings& defaults = {});

// Reads settings from JSON text; returns "" or what is wrong (without the file name).
std::string parseSettings(std::string_view json, Settings& out);

}  // namespace eng
