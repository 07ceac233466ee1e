// The SVG well-formedness scan on arbitrary text, and the length parser on every root attribute it
// reports: "line N: what is wrong" (or that there is no <svg>) is the expected answer to nonsense.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/SvgScan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::svg::Root root;
  const std::string err = eng::svg::scan(std::string_view(reinterpret_cast<const char*>(data), size), root);
  if (!err.empty() && err.rfind("line ", 0) != 0 && err != "no <svg> element") __builtin_trap();
  for (const auto& [name, value] : root.attributes) {
    float px = 0;
    if (eng::svg::parseLength(value, px) && !std::isfinite(px)) __builtin_trap();
  }
  return 0;
}
