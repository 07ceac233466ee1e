#pragma once
#include <optional>
#include <string>

namespace eng {

struct FontFile {
  std::string path;
  std::string family;
  bool bold = false;  // false for a bold request means the face must be emboldened
};

// The interface font, found through fontconfig at run time: Comfortaa, then Quicksand, then
// any scalable sans. Results are cached; nullopt when the machine has no usable font.
std::optional<FontFile> findUiFont(bool bold);

}  // namespace eng
