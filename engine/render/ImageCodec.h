#pragma once
// Platform image decoding used by sprite loading (not for use outside engine/render).
#include <string>

namespace eng::codec {

// "" when the platform can rasterise this SVG text, else the reason.
std::string checkSvg(const std::string& svg);
// Natural size of an encoded bitmap (PNG), or the reason it cannot be decoded.
std::string bitmapSize(const std::string& bytes, int& width, int& height);

}  // namespace eng::codec
