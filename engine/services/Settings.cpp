#include "engine/services/Settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/OpenAddress.h"

namespace eng {

using json = nlohmann::json;

std::string Settings::adGameId(std::string_view platform) const {
  if (auto it = adGameIds.find(std::string(platform)); it != adGameIds.end()) return it->second;
  if (auto it = adGameIds.find("default"); it != adGameIds.end()) return it->second;
  return "";
}

std::string parseSettings(std::string_view text, Settings& out) {
  json root;
  try {
    root = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    return std::string("not valid JSON: ") + e.what();
  }
  if (!root.is_object()) return "expected an object at the top";
  Settings s = out;
  for (auto& [key, v] : root.items()) {
    if (key == "adGameIds") {
      if (!v.is_object()) return "\"adGameIds\" must be an object of platform names to ids";
      for (auto& [platform, id] : v.items()) {
        if (!id.is_string()) return "\"adGameIds\"/\"" + platform + "\" must be a string";
        s.adGameIds[platform] = id.get<std::string>();
      }
    } else if (key == "adTestMode") {
      if (!v.is_boolean()) return "\"adTestMode\" must be true or false";
      s.adTestMode = v.get<bool>();
    } else if (key == "storePage" || key == "makerSite") {
      if (!v.is_string()) return "\"" + key + "\" must be a string";
      std::string address = v.get<std::string>();
      if (!address.empty())
        if (std::string why = checkAddress(address); !why.empty()) return "\"" + key + "\": " + why;
      (key == "storePage" ? s.storePage : s.makerSite) = address;
    } else if (key == "musicVolume" || key == "soundVolume") {
      if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1))
        return "\"" + key + "\" must be a number from 0 to 1";
      (key == "musicVolume" ? s.musicVolume : s.soundVolume) = v.get<float>();
    } else if (key == "fullScreen") {
      if (!v.is_boolean()) return "\"fullScreen\" must be true or false";
      s.fullScreen = v.get<bool>();
    } else {
      return "unknown key \"" + key +
             "\" (known: adGameIds, adTestMode, storePage, makerSite, musicVolume, soundVolume, fullScreen)";
    }
  }
  out = std::move(s);
  return "";
}

Settings loadSettings(const std::filesystem::path& file, const Settings& defaults) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) Log::error(file.string() + ": cannot be read; using default settings");
    else Log::debug(file.string() + ": no settings file; using default settings");
    return defaults;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  Settings s = defaults;
  if (std::string why = parseSettings(ss.str(), s); !why.empty()) {
    Log::error(file.string() + ": " + why + "; using default settings");
    return defaults;
  }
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
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return temp.string() + ": cannot be written";
    out << root.dump(2) << "\n";
    if (!out.flush()) return temp.string() + ": cannot be written";
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) return file.string() + ": cannot be replaced (" + ec.message() + ")";
  return "";
}

}  // namespace eng
