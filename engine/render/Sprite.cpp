/*
 * Turns SVG or PNG bytes into a sprite that knows its natural pixel size and keeps the encoded
 * bytes. Loading by name finds the file and hands its contents to the in-memory path, where all
 * checks happen. An SVG takes its size, scale and pivot from the root element, a PNG only its size
 * from the image. Failures are thrown as AssetError, prefixed with the origin so that the message
 * names the file.
 */
#include "engine/render/Sprite.h"

#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SvgScan.h"

namespace eng {

namespace {

std::atomic<uint64_t> g_nextId{1};

// Reads exactly n numbers separated by spaces or commas, so "0 0 64 32" and "0,0,64,32" both give
// four. Anything but whitespace after the last one fails. On failure, out may already hold the
// earlier numbers.
bool parseNumbers(std::string_view s, float* out, int n) {
  const char* p = s.data();
  const char* end = s.data() + s.size();
  for (int i = 0; i < n; ++i) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    auto [next, ec] = std::from_chars(p, end, out[i]);
    if (ec != std::errc()) return false;
    p = next;
  }
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  return p == end;
}

// Reads size and overrides from the <svg> root.
void readSvgRoot(const svg::Root& root, Vec2& natural, float& ppu, Vec2& pivot, const std::string& origin) {
  auto attr = [&](std::string_view n) -> const std::string* {
    auto it = root.attributes.find(n);
    return it == root.attributes.end() ? nullptr : &it->second;
  };
  // Always throws, so the code after each call can rely on the checked condition.
  auto fail = [&](const std::string& what) {
    throw AssetError(origin + ": line " + std::to_string(root.line) + ": <svg> " + what);
  };
  float vb[4] = {0, 0, 0, 0};
  bool hasViewBox = false;
  if (const std::string* v = attr("viewBox")) {
    if (!parseNumbers(*v, vb, 4)) fail("viewBox=\"" + *v + "\" is not four numbers");
    hasViewBox = true;
  }
  // An explicit attribute wins over the viewBox, separately for each side: viewBox "0 0 64 32"
  // with width="128" gives 128 x 32. A missing attribute without a viewBox is an error, as is a
  // size that is not positive.
  auto length = [&](const char* name, float fromViewBox) {
    if (const std::string* v = attr(name)) {
      float px = 0;
      if (!svg::parseLength(*v, px))
        fail(std::string(name) + "=\"" + *v + "\" is not a length in px, pt, pc, mm, cm or in");
      if (px <= 0) fail(std::string(name) + "=\"" + *v + "\" is not positive");
      return px;
    }
    if (!hasViewBox) fail(std::string("has no ") + name + " and no viewBox, so its size is unknown");
    if (fromViewBox <= 0) fail("viewBox has no positive size");
    return fromViewBox;
  };
  natural = {length("width", vb[2]), length("height", vb[3])};

  // When this attribute or the pivot is absent, the sprite's default stays as it was.
  if (const std::string* v = attr("data-pixels-per-unit")) {
    if (!parseNumbers(*v, &ppu, 1) || ppu <= 0)
      fail("data-pixels-per-unit=\"" + *v + "\" is not a positive number");
  }
  if (const std::string* v = attr("data-pivot")) {
    float p[2];
    if (!parseNumbers(*v, p, 2)) fail("data-pivot=\"" + *v + "\" is not two numbers \"x y\"");
    pivot = {p[0], p[1]};
  }
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw AssetError(p.string() + ": cannot be opened");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::fromMemory(std::string name, std::string bytes, Format format,
                                           std::string origin) {
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = std::move(name);
  s->origin_ = std::move(origin);
  s->format_ = format;
  // The origin is stored before this first check because every error message below uses it.
  if (bytes.empty()) throw AssetError(s->origin_ + ": the file is empty");
  if (format == Format::Svg) {
    svg::Root root;
    if (std::string err = svg::scan(bytes, root); !err.empty())
      throw AssetError(s->origin_ + ": not a well-formed SVG: " + err);
    readSvgRoot(root, s->naturalPx_, s->ppu_, s->pivot_, s->origin_);
  } else {
    int w = 0, h = 0;
    if (std::string err = codec::bitmapSize(bytes, w, h); !err.empty())
      throw AssetError(s->origin_ + ": cannot be decoded: " + err);
    s->naturalPx_ = {static_cast<float>(w), static_cast<float>(h)};
  }
  s->bytes_ = std::move(bytes);
  // Taken only once all checks have passed, so a failed load uses up no id. The atomic counter
  // keeps ids distinct when sprites are made on several threads.
  s->id_ = g_nextId++;
  return s;
}

// Returns an empty string when there is nothing to report, which includes every PNG, since only
// SVG bytes are checked here.
std::string Sprite::rasteriserError() const {
  if (format_ != Format::Svg) return "";
  std::string err = codec::checkSvg(bytes_);
  return err.empty() ? "" : origin_ + ": cannot be rasterised: " + err;
}

std::shared_ptr<Sprite> Sprite::load(const std::string& name) {
  namespace fs = std::filesystem;
  if (!isContentName(name)) throw AssetError("\"" + name + "\" is not a name under art/");
  fs::path rel(name);
  fs::path base = Assets::instance().contentDir() / "art" / rel;
  fs::path svgPath = base, pngPath = base;
  // Appends to the last path component without a separator, so "art/bed" becomes "art/bed.svg".
  svgPath += ".svg";
  pngPath += ".png";
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing, so the search
  // moves on to the PNG. If both files exist, the SVG wins.
  if (fs::is_regular_file(svgPath, ec))
    return fromMemory(name, readFile(svgPath), Format::Svg, svgPath.string());
  if (fs::is_regular_file(pngPath, ec))
    return fromMemory(name, readFile(pngPath), Format::Png, pngPath.string());
  throw AssetError("no art file: neither " + svgPath.string() + " nor " + pngPath.string() + " exists");
}

}  // namespace eng
