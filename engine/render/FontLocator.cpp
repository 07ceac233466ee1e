/*
 * Finds the interface font by asking fontconfig for each preferred family in turn and then for any
 * sans-serif. The answer for each weight is worked out once and kept for the life of the process.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace eng {

namespace {

// The strings are taken by value because both are lowered in place.
bool sameFamily(std::string a, std::string b) {
  auto lower = [](std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  };
  lower(a);
  lower(b);
  return a == b;
}

// The best match for a family; fontconfig always substitutes something, so the family of
// the answer is checked unless any family will do.
std::optional<FontFile> match(const char* family, bool bold, bool anyFamily) {
  FcPattern* pat = FcPatternCreate();
  if (!pat) return std::nullopt;
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!found) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  FcBool scalable = FcFalse;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetBool(found, FC_SCALABLE, 0, &scalable);
  FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
  // file and fam point into found, so they are copied into the FontFile before found is destroyed.
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch && scalable &&
      (anyFamily || sameFamily(reinterpret_cast<const char*>(fam), family))) {
    // The weight is that of the face found, not the one asked for: a bold request answered by a
    // regular face gives bold = false.
    out = FontFile{reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(fam),
                   weight >= FC_WEIGHT_BOLD};
  }
  FcPatternDestroy(found);
  return out;
}

std::optional<FontFile> locate(bool bold) {
  if (!FcInit()) return std::nullopt;
  for (const char* family : {"Comfortaa", "Quicksand"})
    if (auto f = match(family, bold, false)) return f;
  return match("sans-serif", bold, true);
}

}  // namespace

std::optional<FontFile> findUiFont(bool bold) {
  static std::once_flag once[2];
  static std::optional<FontFile> cached[2];
  // Concurrent first callers wait for one search. A search that finds nothing is kept too, so a
  // font installed later is not noticed until a restart.
  std::call_once(once[bold], [&] { cached[bold] = locate(bold); });
  return cached[bold];
}

}  // namespace eng
