#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

// A piece of art: content/art/NAME.svg (or NAME.png). Its world size is its natural pixel size
// divided by pixelsPerUnit; the pivot is where the object's origin sits on it. Backends
// rasterise the file lazily, at the pixel size it is drawn at.
//
// The <svg> root may override the defaults:
//   data-pixels-per-unit="50"   (default 100)
//   data-pivot="0.5 0"          (fractions of width from the left and height from the bottom;
//                                default "0.5 0.5", the centre)
class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr const char* kAssetKind = "sprite";
  static constexpr float kDefaultPixelsPerUnit = 100;
  enum class Format { Svg, Png };

  // Reads and checks content/art/NAME.svg, else NAME.png. Throws AssetError naming the file
  // and what is wrong with it. Needs no display. An SVG gets the cheap well-formedness scan
  // here; the rasteriser's full parse is rasteriserError(), which the content tests run.
  static std::shared_ptr<Sprite> load(const std::string& name);
  // The same checks on bytes from elsewhere; `origin` names them in errors.
  static std::shared_ptr<Sprite> fromMemory(std::string name, std::string bytes, Format format,
                                            std::string origin = "<memory>");

  const std::string& name() const { return name_; }
  const std::string& origin() const { return origin_; }  // the file it came from
  Format format() const { return format_; }
  const std::string& bytes() const { return bytes_; }
  Vec2 naturalPixels() const { return naturalPx_; }
  float pixelsPerUnit() const { return ppu_; }
  Vec2 size() const { return naturalPx_ / ppu_; }  // world units
  Vec2 pivot() const { return pivot_; }
  // "" when the platform's rasteriser accepts the art, else the file and the reason. It parses
  // the whole SVG: too slow for every load.
  std::string rasteriserError() const;
  // Unique for the life of the process (addresses can be reused; caches key on this).
  uint64_t id() const { return id_; }

 private:
  Sprite() = default;
  std::string name_, origin_, bytes_;
  Format format_ = Format::Svg;
  Vec2 naturalPx_{};
  float ppu_ = kDefaultPixelsPerUnit;
  Vec2 pivot_{0.5f, 0.5f};
  uint64_t id_ = 0;
};

}  // namespace eng
