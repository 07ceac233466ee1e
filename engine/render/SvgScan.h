#pragma once
// A small well-formedness scan of SVG text: the platform rasteriser accepts broken files
// silently, so sprite loading checks the structure itself and reads the root's attributes.
#include <map>
#include <string>
#include <string_view>

namespace eng::svg {

struct Root {
  std::map<std::string, std::string, std::less<>> attributes;
  int line = 1;  // where <svg> starts
};

// Fills `root` and returns "" if the text is one <svg> element tree with balanced tags and
// closed quotes; otherwise "line N: what is wrong".
std::string scan(std::string_view text, Root& root);

// An SVG length ("120", "120px", "10mm" …) in CSS pixels at 96 dpi; false for percentages,
// em/ex or garbage.
bool parseLength(std::string_view s, float& px);

}  // namespace eng::svg
