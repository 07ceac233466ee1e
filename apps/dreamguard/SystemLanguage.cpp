#include "SystemLanguage.h"

#include <cctype>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace dreamguard {

#ifdef __EMSCRIPTEN__
namespace {
// clang-format off
EM_JS(void, dg_browser_language, (char* out, int size), {
  stringToUTF8((typeof navigator !== "undefined" && navigator.language) || "", out, size);
});
// clang-format on
}  // namespace
#endif

std::string languageCodeFor(const std::string& locale) {
  // The language part ends at the territory, the code set or the modifier.
  std::string language;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return language == "es" ? "sp" : "en";
}

std::string systemLanguageCode() {
#ifdef __EMSCRIPTEN__
  char tag[64] = {};
  dg_browser_language(tag, sizeof tag);
  return languageCodeFor(tag);
#else
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return languageCodeFor(v);
  return "en";
#endif
}

}  // namespace dreamguard
