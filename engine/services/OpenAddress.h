#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Settings.h"

namespace eng {

// "" when `url` is a plain https address that is safe to hand to another program, else what
// is wrong with it (not https, no host, user info, spaces, quotes or other characters outside
// the URL set, bad escapes, "." or ".." segments).
std::string checkAddress(std::string_view url);

// "" when the settings allow `url`: exactly the store page, or the maker's site or a path
// below it; else why it is refused.
std::string addressRefusal(std::string_view url, const Settings& settings);

// The addresses openAddress accepts (none until this is called).
void setAllowedAddresses(const Settings& settings);

// The configured store page, and a page below the maker's site ("" when not configured).
std::string storePageAddress();
std::string makerPageAddress(std::string_view path);
// Starts a program from an argument vector; returns "" or what went wrong. The default runs
// argv[0] from PATH with posix_spawnp (no shell).
using SpawnFunction = std::function<std::string(const std::vector<std::string>& argv)>;
// Replaces the way programs are started (tests); null restores the default.
void setSpawnFunction(SpawnFunction spawn);

// Opens an allowed address in the desktop's browser (xdg-open); anything else is refused with
// a warning. True when the opener was started.
bool openAddress(std::string_view url);

// "" when `page` names a regular file inside `folder` (a relative path of letters, digits and
// "-_./", no "." or ".." segment, ending in ".html", and no link leading out of the folder),
// else what is wrong with it.
std::string contentPageRefusal(std::string_view page, const std::filesystem::path& folder);

// The address a shipped page opens at: a file:// address of the page in the content folder on
// the desktop; in the browser the page's own path, which the web build serves next to the game.
std::string contentPageAddress(std::string_view page);

// Opens a page that ships in the content folder (Assets::contentDir) through the same opener as
// openAddress, with no shell; anything outside the folder is refused with a warning. True when
// the opener was started.
bool openContentPage(std::string_view page);

}  // namespace eng
