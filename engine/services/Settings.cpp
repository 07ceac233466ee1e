/*
 * Turns a JSON settings file into a Settings value and back. loadSettings checks the file's kind
 * and size, then gives its text to parseSettings, which passes each top-level key to applyKey.
 * Refusals travel back as strings, with "" meaning success, and loadSettings logs them as
 * warnings. saveSettings goes the other way: it writes a neighbouring file and renames it over the
 * old one.
 */
#include "engine/services/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"
#include "engine/services/OpenAddress.h"

namespace eng {

using json = nlohmann::json;

std::string Settings::adGameId(std::string_view platform) const {
  // An entry that is present but empty still counts as found: with "ios" set to "", ios gets ""
  // and not the default id.
  if (auto it = adGameIds.find(std::string(platform)); it != adGameIds.end()) return it->second;
  if (auto it = adGameIds.find("default"); it != adGameIds.end()) return it->second;
  return "";
}

namespace {

constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

// One key into `s`; "" or why its value is refused (the key then keeps its default).
std::string applyKey(const std::string& key, const json& v, Settings& s) {
  if (key == "adGameIds") {
    if (!v.is_object()) return "\"adGameIds\" must be an object of platform names to ids";
    // Ids are merged into a copy, so a bad one halfway through leaves s.adGameIds as it was.
    // Platforms the file does not name keep the ids they had.
    std::map<std::string, std::string> ids = s.adGameIds;
    for (auto& [platform, id] : v.items()) {
      if (!id.is_string()) return "\"adGameIds\"/\"" + platform + "\" must be a string";
      ids[platform] = id.get<std::string>();
    }
    s.adGameIds = std::move(ids);
  } else if (key == "adTestMode") {
    if (!v.is_boolean()) return "\"adTestMode\" must be true or false";
    s.adTestMode = v.get<bool>();
  } else if (key == "storePage" || key == "makerSite") {
    if (!v.is_string()) return "\"" + key + "\" must be a string";
    std::string address = v.get<std::string>();
    // An empty address skips the check, which lets a file clear an address set in the defaults.
    if (!address.empty())
      if (std::string why = checkAddress(address); !why.empty()) return "\"" + key + "\": " + why;
    (key == "storePage" ? s.storePage : s.makerSite) = address;
  } else if (key == "musicVolume" || key == "soundVolume") {
    // The range is tested on the double, before narrowing to float: 1.00000001 is refused here,
    // though as a float it would round to 1. Both ends, 0 and 1, are accepted.
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1))
      return "\"" + key + "\" must be a number from 0 to 1";
    (key == "musicVolume" ? s.musicVolume : s.soundVolume) = v.get<float>();
  } else if (key == "fullScreen" || key == "muted") {
    if (!v.is_boolean()) return "\"" + key + "\" must be true or false";
    (key == "fullScreen" ? s.fullScreen : s.muted) = v.get<bool>();
  } else {
    return "unknown key \"" + key +
           "\" (known: adGameIds, adTestMode, storePage, makerSite, musicVolume, soundVolume, fullScreen, "
           "muted)";
  }
  return "";
}

}  // namespace

std::vector<std::string> parseSettings(std::string_view text, Settings& out) {
  json root;
  try {
    root = parseStrictJson<json>(text);
  } catch (const JsonTextError& e) {  // syntax, numbers out of range (1e999), a key written twice
    // loadSettings tells this problem and the next one from a refused key by their first words, so
    // a change of wording here must be made there too.
    return {std::string("not valid JSON: ") + e.what()};
  }
  if (!root.is_object()) return {"expected an object at the top"};
  std::vector<std::string> problems;
  for (auto& [key, v] : root.items())
    if (std::string why = applyKey(key, v, out); !why.empty()) problems.push_back(why);
  return problems;
}

Settings loadSettings(const std::filesystem::path& file, const Settings& defaults) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto status = fs::status(file, ec);  // follows a link: what matters is what it points to
  if (!fs::exists(status)) {
    Log::debug(file.string() + ": no settings file; using default settings");
    return defaults;
  }
  auto refuse = [&](const std::string& why) {
    Log::warn(file.string() + ": " + why + "; using default settings");
    return defaults;
  };
  // Tested before the file is opened, because opening a named pipe for reading would wait until
  // something writes to it.
  if (!fs::is_regular_file(status)) return refuse("not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return refuse("cannot be read");
  // Read at most one byte past the limit: a file that grows while it is read is still bounded.
  std::string text(kMaxSettingsBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file makes read() stop early, which is expected; gcount() says how much arrived. A
  // file of 65536 bytes passes, while one of 65537 or more fills the buffer and is refused.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxSettingsBytes)
    return refuse("larger than " + std::to_string(kMaxSettingsBytes / 1024) + " KiB");
  // Parsing writes over a copy of the defaults, which is how an absent or refused key keeps its
  // default value.
  Settings s = defaults;
  std::vector<std::string> problems = parseSettings(text, s);
  if (problems.size() == 1 &&
      (problems[0].rfind("not valid JSON", 0) == 0 || problems[0].rfind("expected an object", 0) == 0))
    return refuse(problems[0]);
  for (const std::string& why : problems)
    Log::warn(file.string() + ": " + why + "; that setting keeps its default");
  return s;
}

std::string saveSettings(const std::filesystem::path& file, const Settings& settings) {
  json root;
  root["adGameIds"] = settings.adGameIds;
  root["adTestMode"] = settings.adTestMode;
  root["storePage"] = settings.storePage;
  root["makerSite"] = settings.makerSite;
  root["musicVolume"] = settings.musicVolume;
  root["soundVolume"] = settings.soundVolume;
  root["fullScreen"] = settings.fullScreen;
  root["muted"] = settings.muted;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // The temporary file sits beside the real one, so the rename below stays within one folder and
  // replaces the old file in a single step.
  const std::filesystem::path temp = file.string() + ".new";
  // The temporary file is made anew, never opened through whatever sits at its name: a link
  // planted there would have its target overwritten.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return temp.string() + ": cannot be written (" + std::strerror(errno) + ")";
  const std::string text = root.dump(2) + "\n";
  size_t done = 0;
  // write() may take fewer bytes than asked, so the loop goes on from where it stopped. An
  // interrupted call is tried again; any other failure leaves `done` short.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // close() runs here only if every byte was written, and its failure counts as a failed write.
  // The branch below therefore closes only when `done` is short, so the descriptor is never closed
  // twice.
  const bool written = done == text.size() && ::close(fd) == 0;
  if (!written) {
    if (done != text.size()) ::close(fd);
    ::unlink(temp.c_str());
    return temp.string() + ": cannot be written";
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) return file.string() + ": cannot be replaced (" + ec.message() + ")";
  return "";
}

}  // namespace eng
