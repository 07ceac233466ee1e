#include "engine/store/web/BrowserFolder.h"

#include <emscripten.h>

#include <fstream>
#include <sstream>

namespace eng {

namespace {
// clang-format off
EM_JS(int, dg_storage_restore, (const char* dir), { return Module.dg.storage.restore(UTF8ToString(dir)); });
// 1 when kept; else 0, with the reason in `why` (cut to `size` bytes).
EM_JS(int, dg_storage_keep, (const char* dir, const char* name, char* why, int size), {
  var reason = Module.dg.storage.keep(UTF8ToString(dir), UTF8ToString(name));
  if (!reason) return 1;
  stringToUTF8(reason, why, size);
  return 0;
});
// Whether the last failed keep found the storage full.
EM_JS(int, dg_storage_full, (), { return Module.dg.storage.full ? 1 : 0; });
EM_JS(void, dg_storage_forget, (const char* name), { Module.dg.storage.forget(UTF8ToString(name)); });
EM_JS(void, dg_show_notice, (const char* text), { Module.dg.showNotice(UTF8ToString(text)); });
EM_JS(void, dg_hide_notice, (), { Module.dg.hideNotice(); });
// clang-format on

constexpr const char* kFullNotice =
    "This browser's storage for this page is full, so the game cannot keep what you do from now on "
    "(what it kept before stays). Make room by removing other data of this site in the browser's "
    "settings; the game keeps trying.";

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
  ++calls_;
  std::map<std::string, std::string> now = readFolder(dir_);
  bool ok = true;
  bool full = false;
  for (auto& [name, bytes] : now) {
    auto it = kept_.find(name);
    if (it != kept_.end() && it->second == bytes) {
      failed_.erase(name);
      continue;
    }
    if (auto f = failed_.find(name);
        f != failed_.end() && f->second.bytes == bytes && calls_ - f->second.at < kRetryCalls) {
      ok = false;
      continue;
    }
    char why[256] = "";
    if (!dg_storage_keep(dir_.c_str(), name.c_str(), why, sizeof why)) {
      // Reported once per streak of failures; what fits (the other files) is still kept.
      if (!failing_) warn_("cannot keep " + name + " in the browser's storage (" + why + "); retrying");
      full = full || dg_storage_full() != 0;
      failed_[name] = {bytes, calls_};
      ok = false;
      continue;
    }
    failed_.erase(name);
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
  for (auto it = failed_.begin(); it != failed_.end();)
    it = now.count(it->first) ? std::next(it) : failed_.erase(it);
  // The console is not where a player looks: a full storage is said on the page, once a visit.
  if (full && !toldFull_) {
    dg_show_notice(kFullNotice);
    toldFull_ = true;
  }
  if (ok && failing_) {
    warn_("the browser's storage takes the saves again");
    if (toldFull_) dg_hide_notice();
  }
  failing_ = !ok;
}

}  // namespace eng
