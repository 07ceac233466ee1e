/*
 * Checks web addresses and shipped pages against fixed rules and passes the accepted ones to
 * xdg-open. openAddress relies on addressRefusal, which runs checkAddress and then compares with
 * the configured settings; openContentPage relies on contentPageRefusal and then builds the page's
 * address. The refusal functions return an empty string for yes and a reason for no, and that
 * reason ends up in the log. The settings and the spawn function share one mutex and are copied
 * out before use.
 */
#include "engine/services/OpenAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

extern char** environ;

namespace eng {

namespace {

constexpr std::string_view kScheme = "https://";
constexpr size_t kMaxAddressLength = 2000;

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// URL characters minus the quote, which some openers hand on to a shell.
bool urlChar(char c) {
  // The percent sign passes here; checkAddress tests the two digits after it.
  return isAlnum(c) || std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

// A printable, bounded form of untrusted text for log lines.
std::string shown(std::string_view s) {
  std::string out = "\"";
  // Bytes outside printable ASCII become '?', so a newline in the text cannot begin a log line of
  // its own.
  for (char c : s.substr(0, 200)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out + (s.size() > 200 ? "...\"" : "\"");
}

bool pageChar(char c) { return isAlnum(c) || c == '-' || c == '_' || c == '.' || c == '/'; }

// Percent-escapes every byte outside the unreserved set and "/".
std::string escapedPath(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: as a negative char, a byte such as 0xC3 would index kHex out of
  // range. Here c >> 4 is 12 and c & 15 is 3, which gives %C3.
  for (unsigned char c : path) {
    if (isAlnum(static_cast<char>(c)) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return "nothing to start";
#ifdef __EMSCRIPTEN__
  // The page opens addresses through the spawn function it sets (a new tab); no programs run.
  return "cannot start " + argv[0] + " in the browser";
#else
  // The pointers refer to the strings in argv, which outlive the spawn call, and the array has to
  // end with a null pointer.
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted. Success means only
  // that the program was started; its exit status is collected later but not looked at.
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) return "cannot start " + argv[0] + ": " + std::strerror(rc);
  // The opener hands the address to the browser and exits; reap it so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return "";
#endif
}

struct OpenerState {
  std::mutex mutex;
  Settings allowed;
  SpawnFunction spawn;
};
OpenerState& opener() {
  static OpenerState s;
  return s;
}

}  // namespace

std::string checkAddress(std::string_view url) {
  if (url.empty()) return "empty address";
  if (url.size() > kMaxAddressLength)
    return "address longer than " + std::to_string(kMaxAddressLength) + " characters";
  // substr stops at the end of a shorter input, which then simply compares unequal. The comparison
  // is case-sensitive, so an upper-case scheme is refused.
  if (url.substr(0, kScheme.size()) != kScheme) return "not an https address";
  for (size_t i = 0; i < url.size(); ++i) {
    char c = url[i];
    if (c == ' ') return "space in the address";
    if (c == '"' || c == '\'') return "quote in the address";
    if (!urlChar(c)) return "character outside the URL set at position " + std::to_string(i);
    if (c == '%') {
      // The length is tested before reading ahead. For a final "%4", i + 2 equals the size and the
      // escape is refused.
      if (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2]))
        return "bad %-escape in the address";
      // An escaped dot could smuggle a ".." segment past the check below.
      if (url[i + 1] == '2' && (url[i + 2] == 'e' || url[i + 2] == 'E')) return "escaped dot in the address";
    }
  }
  std::string_view rest = url.substr(kScheme.size());
  // The authority ends at the first '/', '?' or '#', or at the end of the text when there is none.
  // From "host:8443/a?b" it is "host:8443", which splits into host "host" and port "8443".
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  if (authority.empty()) return "no host in the address";
  if (authority.find('@') != std::string_view::npos) return "user info in the address";
  std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty() || host.front() == '.' || host.front() == '-') return "bad host in the address";
  // Bracketed IPv6 hosts fail here as well, because the cut at the first colon leaves text that
  // begins with '['.
  for (char c : host)
    if (!isAlnum(c) && c != '.' && c != '-') return "bad host in the address";
  // A host shorter than the authority means that a colon was found. The limit of five digits keeps
  // std::stoi within int, so it cannot throw. An empty port, 0 and 65536 are all refused.
  if (host.size() < authority.size()) {
    std::string_view port = authority.substr(host.size() + 1);
    bool digits =
        !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits || std::stoi(std::string(port)) == 0 || std::stoi(std::string(port)) > 65535)
      return "bad port in the address";
  }
  if (hostEnd != std::string_view::npos) {
    std::string_view path = rest.substr(hostEnd);
    // Dot segments are looked for in the path alone, so "/a?x=/../b" is cut to "/a" and passes
    // this step.
    path = path.substr(0, path.find_first_of("?#"));
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find('/', start);
      std::string_view seg =
          path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (seg == "." || seg == "..") return "\".\" or \"..\" segment in the address";
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  return "";
}

std::string addressRefusal(std::string_view url, const Settings& s) {
  // Runs first even for configured addresses, so a malformed store page in the settings is refused
  // too.
  if (std::string why = checkAddress(url); !why.empty()) return why;
  if (!s.storePage.empty() && url == s.storePage) return "";
  if (!s.makerSite.empty()) {
    std::string_view site = s.makerSite;
    while (!site.empty() && site.back() == '/') site.remove_suffix(1);
    if (url == site) return "";
    // The slash after the prefix is required so that a longer name starting with the same text
    // does not match: for a site "x.com", "x.com/a" passes and "x.community" does not.
    if (url.size() > site.size() && url.substr(0, site.size()) == site && url[site.size()] == '/') return "";
  }
  return "not one of the configured addresses";
}

void setAllowedAddresses(const Settings& settings) {
  std::lock_guard lock(opener().mutex);
  opener().allowed = settings;
}

std::string storePageAddress() {
  std::lock_guard lock(opener().mutex);
  return opener().allowed.storePage;
}

std::string makerPageAddress(std::string_view path) {
  std::lock_guard lock(opener().mutex);
  if (opener().allowed.makerSite.empty()) return "";
  // The two parts are joined as they stand, with no slash added and no check made; openAddress
  // judges the result.
  return opener().allowed.makerSite + std::string(path);
}

void setSpawnFunction(SpawnFunction spawn) {
  std::lock_guard lock(opener().mutex);
  opener().spawn = std::move(spawn);
}

std::string contentPageRefusal(std::string_view page, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  if (page.empty()) return "no page named";
  if (page.size() > 200) return "page name longer than 200 characters";
  if (page.front() == '/') return "not a path inside the content folder";
  for (char c : page)
    if (!pageChar(c)) return "character outside letters, digits and \"-_./\" in the page name";
  // Visits the text between slashes. "a//b" and "a/" both contain an empty segment and are
  // refused.
  for (size_t start = 0; start <= page.size();) {
    size_t end = page.find('/', start);
    std::string_view seg =
        page.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (seg.empty() || seg == "." || seg == "..") return "empty, \".\" or \"..\" segment in the page name";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (page.size() < 5 || page.substr(page.size() - 5) != ".html") return "not an .html page";
  std::error_code ec;
  // Folder and page are both made canonical, with links resolved, so that they can be compared.
  // The error_code overloads report a missing folder or page instead of throwing.
  const fs::path root = fs::canonical(folder, ec);
  if (ec) return "no content folder at " + folder.string();
  const fs::path file = fs::canonical(root / fs::path(std::string(page)), ec);
  if (ec) return "no such page in the content folder";
  // A link may point anywhere: what counts is where the page really is.
  auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  // The comparison goes by path components, not characters: a root ending in "content" does not
  // match "content2", so the walk stops before the end of root.
  if (r != root.end()) return "the page lies outside the content folder";
  if (!fs::is_regular_file(file, ec)) return "not a regular file";
  return "";
}

std::string contentPageAddress(std::string_view page) {
#ifdef __EMSCRIPTEN__
  return std::string(page);
#else
  std::error_code ec;
  const auto file = std::filesystem::canonical(Assets::instance().contentDir() / std::string(page), ec);
  return ec ? std::string() : "file://" + escapedPath(file.string());
#endif
}

bool openContentPage(std::string_view page) {
  SpawnFunction spawn;
  {
    std::lock_guard lock(opener().mutex);
    // Copied so that the mutex is free while the function runs; a spawn function that calls
    // setSpawnFunction would otherwise deadlock.
    spawn = opener().spawn;
  }
  // This check must come before contentPageAddress, which resolves the path but does not test
  // whether it lies inside the folder.
  if (std::string why = contentPageRefusal(page, Assets::instance().contentDir()); !why.empty()) {
    Log::warn("open page refused (" + why + "): " + shown(page));
    return false;
  }
  std::vector<std::string> argv{"xdg-open", contentPageAddress(page)};
  std::string error = spawn ? spawn(argv) : spawnDetached(argv);
  if (!error.empty()) {
    Log::warn("open page " + shown(page) + " failed: " + error);
    return false;
  }
  Log::info("opened the page " + shown(page));
  return true;
}

bool openAddress(std::string_view url) {
  Settings allowed;
  SpawnFunction spawn;
  {
    std::lock_guard lock(opener().mutex);
    allowed = opener().allowed;
    spawn = opener().spawn;
  }
  if (std::string why = addressRefusal(url, allowed); !why.empty()) {
    Log::warn("open address refused (" + why + "): " + shown(url));
    return false;
  }
  std::vector<std::string> argv{"xdg-open", std::string(url)};
  std::string error = spawn ? spawn(argv) : spawnDetached(argv);
  if (!error.empty()) {
    Log::warn("open address " + shown(url) + " failed: " + error);
    return false;
  }
  Log::info("opened " + shown(url));
  return true;
}

}  // namespace eng
