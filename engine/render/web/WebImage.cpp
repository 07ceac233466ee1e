// Image decoding for the browser build: the page decodes and rasterises art itself, so here
// only what sprite loading must know before drawing (a bitmap's size) is read.
#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"

namespace eng {

namespace codec {

// The SVG was already scanned for well-formedness; the browser reports what it cannot draw.
std::string checkSvg(const std::string& svg) { return svg.empty() ? "empty data" : ""; }

std::string bitmapSize(const std::string& bytes, int& width, int& height) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24) return "too short for a PNG";
  for (int i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i])
      return "not a PNG (only PNG bitmaps are read here)";
  if (bytes.compare(12, 4, "IHDR") != 0) return "PNG without its header chunk";
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16)
    return "PNG size " + std::to_string(w) + "x" + std::to_string(h) + " is not usable";
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return "";
}

}  // namespace codec

void savePng(const PixelImage&, const std::string& path) {
  throw RenderError("cannot write " + path + ": the browser build writes no image files");
}

PixelImage loadImageFile(const std::string& path) {
  throw RenderError("cannot read " + path + ": the browser build decodes images on the page only");
}

}  // namespace eng
