#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct RenderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Straight (not premultiplied) RGBA pixels, 4 bytes each, rows top to bottom.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  Color at(int x, int y) const {
    const uint8_t* p = pixel(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  }
};

// Writes a PNG; throws RenderError naming the file and the reason.
void savePng(const PixelImage& image, const std::string& path);
// Reads a PNG (or any format the platform decodes); throws RenderError naming the file.
PixelImage loadImageFile(const std::string& path);

}  // namespace eng
