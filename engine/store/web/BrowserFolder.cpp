#include "engine/store/web/BrowserFolder.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
// clang-format off
EM_JS(int, dg_storage_restore, (const char* dir), { return Module.dg.storage.restore(UTF8ToString(dir)); });
// The reason it failed, or null; the caller frees it.
EM_JS(char*, dg_storage_keep, (const char* dir, const char* name), {
  var why = Module.dg.storage.keep(UTF8ToString(dir), UTF8ToString(name));
  return why ? stringToNewUTF8(why) : 0;
});
EM_JS(void, dg_storage_forget, (const char* name), { Module.dg.storage.forget(UTF8ToString(name)); });
// clang-format on

std::map<std::string, std::string> readFolder(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto& f : std::filesystem::directory_iterator(dir, ec)) {
    if (!f.is_regular_file()) continue;
    std::ifstream in(f.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[f.path().filename().string()] = std::move(bytes).str();
  }
  return files;
}
}  // namespace

BrowserFolder::BrowserFolder(std::filesystem::path dir, void (*warn)(const std::string&))
    : dir_(std::move(dir)), warn_(warn) {
  std::filesystem::create_directories(dir_);
  restored_ = dg_storage_restore(dir_.c_str());
  if (restored_ < 0) {
    warn_("the browser offers no local storage here; progress lasts only while this tab is open");
    failing_ = true;
  }
  kept_ = readFolder(dir_);  // what was just restored is in storage already
}

void BrowserFolder::sync() {
  if (restored_ < 0) return;  // no storage: nothing to keep the files in
  std::map<std::string, std::string> now = readFolder(dir_);
  bool ok = true;
  for (auto& [name, bytes] : now) {
    auto it = kept_.find(name);
    if (it != kept_.end() && it->second == bytes) continue;
    if (char* why = dg_storage_keep(dir_.c_str(), name.c_str())) {
      // Tried again on the next frame; reported once per streak of failures.
      if (!failing_) warn_("cannot keep " + name + " in the browser's storage (" + why + "); retrying");
      std::free(why);
      ok = false;
      continue;
    }
    kept_[name] = bytes;
  }
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (now.count(it->first)) {
      ++it;
      continue;
    }
    dg_storage_forget(it->first.c_str());
    it = kept_.erase(it);
  }
  if (ok && failing_ && restored_ >= 0) warn_("the browser's storage takes the saves again");
  failing_ = !ok || restored_ < 0;
}

}  // namespace eng
