/*
 * Draws sprites, shapes and text through an SDL renderer. Draw calls work out corner points in
 * target pixels, find or make a cached texture if they need one, and collect clipped triangles in
 * geo_, which geometry() hands to SDL. Cached textures are stamped with frame_ when used, and
 * startFrame() sweeps out the stale ones. Between beginLayerCache() and endLayerCache() drawing
 * lands in a target texture that drawLayerCache() can copy over later frames. attach() has to come
 * before drawing, and each frame has to be begun before its draw calls, since that refreshes size_
 * and empties the clip stack.
 */
#include "engine/render/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlImage.h"

namespace eng::sdl {

namespace {

// Caps the longer side of an SVG raster; a PNG is requested at its natural width instead.
constexpr float kMaxTextureSide = 4096;
constexpr int64_t kSpriteKeepFrames = 600;  // unused rasters live ~10 s at 60 fps
constexpr int64_t kTextKeepFrames = 120;
constexpr size_t kMaxFonts = 48;

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// N newlines give N + 1 lines, empty ones included, so blank lines and a trailing newline still
// take up height. A '\r' before the break is dropped: "a\r\n\nb" becomes "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t b = 0;
  for (;;) {
    size_t e = text.find('\n', b);
    std::string line = text.substr(b, e == std::string::npos ? std::string::npos : e - b);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  return lines;
}

// Text sizes are snapped so that smoothly scaling text reuses a few fonts; the texture is
// then drawn at the exact size.
int snapTextSize(float px) {
  int p = static_cast<int>(std::lround(px));
  // Larger sizes take coarser steps: above 96 multiples of 4 (101 becomes 100, 102 becomes 104),
  // above 32 even sizes (45 becomes 46). Smaller ones are just rounded, and never fall below 1.
  if (p > 96) return (p + 2) / 4 * 4;
  if (p > 32) return (p + 1) / 2 * 2;
  return std::max(p, 1);
}

size_t utf8Length(const std::string& s) {
  size_t n = 0;
  // Counts every byte except continuation bytes (binary 10xxxxxx), so a two-byte letter adds one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The code points of UTF-8 text; a broken sequence yields U+FFFD for its byte.
std::vector<uint32_t> codePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    // The length check below keeps the reads of s[i + k] inside the string.
    const int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload and each further byte adds six bits: C3 A9 gives 3,
    // then 3 * 64 + 0x29 = 0xE9.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// How far above the font's ascent the line's tallest glyph reaches (an accented capital): the
// rendered line's picture starts that much higher than the line's top.
int riseAboveAscent(TTF_Font* f, const std::string& line) {
  const int ascent = TTF_FontAscent(f);
  // Starting from 0 means a line of low glyphs has no rise rather than a negative one. With an
  // ascent of 30, a glyph reaching 34 gives 4.
  int rise = 0;
  for (uint32_t cp : codePoints(line)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
      rise = std::max(rise, maxy - ascent);
  }
  return rise;
}

}  // namespace

// A failed TTF_Init() disables text only; font() then returns null and the rest still draws. The
// event watch holds this object's address, so the canvas must stay where it is until the
// destructor removes the watch.
Canvas::Canvas() {
  if (TTF_Init() == 0)
    ttf_ = true;
  else
    Log::error(std::string("text disabled: TTF_Init failed: ") + TTF_GetError());
  SDL_AddEventWatch(&Canvas::watchDevice, this);
}

// The watch goes first so that no event reaches a canvas being torn down, and detach() closes the
// fonts before TTF_Quit() shuts their library down.
Canvas::~Canvas() {
  SDL_DelEventWatch(&Canvas::watchDevice, this);
  detach();
  if (ttf_) TTF_Quit();
}

void Canvas::attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  size_ = outputSize();
}

// A reset can wipe the contents of target textures while the handle stays valid. This just raises
// a flag, which makes drawLayerCache() refuse the stale layer until beginLayerCache() starts a new
// one.
int SDLCALL Canvas::watchDevice(void* canvas, SDL_Event* e) {
  if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET)
    static_cast<Canvas*>(canvas)->layerLost_ = true;
  return 0;
}

// Must run while the SDL renderer still exists, because the textures belong to it.
void Canvas::detach() {
  dropLayerCache();
  for (auto& [id, list] : spriteTex_)
    for (auto& e : list) destroy(e.tex, e.bytes);
  spriteTex_.clear();
  for (auto& [k, t] : textTex_) destroy(t.tex, static_cast<size_t>(t.w) * t.h * 4);
  textTex_.clear();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  renderer_ = nullptr;
}

Vec2 Canvas::outputSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Canvas::beginFrame(Color clear) {
  startFrame();
  SDL_Color c = toSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

// Skips the clear, so the caller has to paint the whole target itself, for instance with
// drawLayerCache().
void Canvas::beginCoveredFrame() { startFrame(); }

void Canvas::startFrame() {
  ++frame_;
  // Waits until a full frame has been drawn after the marked one, so that whatever is still in use
  // carries a newer stamp. With a mark of 100 the sweep comes at frame 102 and drops what was last
  // used in frame 100 or before.
  if (releaseAfterFrame_ >= 0 && frame_ > releaseAfterFrame_ + 1) {
    sweep(releaseAfterFrame_ + 1, releaseAfterFrame_ + 1);
    releaseAfterFrame_ = -1;
  } else if (frame_ % 60 == 0) {
    // The periodic sweep runs once in 60 frames. At frame 1200 it drops rasters last used before
    // frame 600 and text last used before frame 1080.
    sweep(frame_ - kSpriteKeepFrames, frame_ - kTextKeepFrames);
  }
  size_ = outputSize();
  // A clip left over from the previous frame must not carry into this one.
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool Canvas::canCacheLayers() const { return renderer_ && SDL_RenderTargetSupported(renderer_); }

// Starts recording into the layer texture, remaking it when the output size has changed. On false,
// capturing_ has not been switched on here and the caller has to draw straight to the frame.
bool Canvas::beginLayerCache(Color clear) {
  if (layerTex_ && layerSize_ != size_) dropLayerCache();
  if (!layerTex_) {
    const int w = static_cast<int>(size_.x), h = static_cast<int>(size_.y);
    if (w <= 0 || h <= 0) return false;
    layerTex_ = SDL_CreateTexture(renderer_, targetFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!layerTex_) return false;
    counted(layerTex_, w, h);
    layerSize_ = size_;
    // Copied pixel for pixel over the frame, alpha and all (it is opaque).
    SDL_SetTextureBlendMode(layerTex_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(layerTex_, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer_, layerTex_) != 0) return false;
  layerLost_ = false;
  capturing_ = true;
  // These lists are refilled by spriteTexture() and textTexture() while capturing_ is set, and
  // tell touchLayerSources() what the layer was made from.
  layerSprites_.clear();
  layerTexts_.clear();
  // Switching the render target changes the clip in force, so the current one is set again here
  // and in endLayerCache().
  applyClip();
  SDL_Color c = toSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  return true;
}

bool Canvas::endLayerCache() {
  capturing_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  applyClip();
  return layerTex_ != nullptr;
}

// False tells the caller to draw the layers again: there is no texture, its contents were lost,
// the output size changed, or the copy failed.
bool Canvas::drawLayerCache() {
  if (!layerTex_ || layerLost_ || layerSize_ != size_) return false;
  // The layer covers the whole target, so the copy ignores the current clip, which is put back
  // afterwards.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const bool drawn = SDL_RenderCopy(renderer_, layerTex_, nullptr, nullptr) == 0;
  applyClip();
  touchLayerSources();
  return drawn;
}

// Copying the layer does not touch the textures drawn into it. Stamping them here keeps the sweep
// from dropping them, so recording the layer again need not rebuild them.
void Canvas::touchLayerSources() {
  // The scale was copied from the cache entry itself, so the exact float comparison finds it; an
  // entry that is gone is skipped.
  for (const auto& [id, scale] : layerSprites_)
    if (auto it = spriteTex_.find(id); it != spriteTex_.end())
      for (SpriteTexture& e : it->second)
        if (e.scale == scale) e.lastUsed = frame_;
  for (const std::string& key : layerTexts_)
    if (auto it = textTex_.find(key); it != textTex_.end()) it->second.lastUsed = frame_;
}

void Canvas::dropLayerCache() {
  layerSprites_.clear();
  layerTexts_.clear();
  if (!layerTex_) return;
  // Uses layerSize_, the size the texture was made with, because size_ may already have changed.
  destroy(layerTex_, static_cast<size_t>(layerSize_.x) * static_cast<size_t>(layerSize_.y) * 4);
  layerTex_ = nullptr;
}

void Canvas::applyClip() { SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back()); }

void Canvas::counted(SDL_Texture* t, int w, int h) {
  if (!t) return;
  // An estimate at four bytes per pixel: 1024 by 512 adds 2097152. Whoever destroys the texture
  // has to pass the same figure to destroy() for the total to balance.
  textureBytes_ += static_cast<size_t>(w) * h * 4;
  peakTextureBytes_ = std::max(peakTextureBytes_, textureBytes_);
}

void Canvas::destroy(SDL_Texture* t, size_t bytes) {
  if (!t) return;
  SDL_DestroyTexture(t);
  // The min() keeps the unsigned total from wrapping below zero.
  textureBytes_ -= std::min(bytes, textureBytes_);
}

void Canvas::sweep(int64_t spritesUsedBefore, int64_t textUsedBefore) {
  for (auto it = spriteTex_.begin(); it != spriteTex_.end();) {
    auto& list = it->second;
    // The predicate also frees the texture, so an entry and its texture go together. A sprite left
    // without rasters then loses its map entry as well.
    std::erase_if(list, [&](SpriteTexture& e) {
      if (e.lastUsed >= spritesUsedBefore) return false;
      destroy(e.tex, e.bytes);
      return true;
    });
    it = list.empty() ? spriteTex_.erase(it) : std::next(it);
  }
  for (auto it = textTex_.begin(); it != textTex_.end();) {
    if (it->second.lastUsed < textUsedBefore) {
      destroy(it->second.tex, static_cast<size_t>(it->second.w) * it->second.h * 4);
      it = textTex_.erase(it);
    } else {
      ++it;
    }
  }
}

PixelImage Canvas::readPixels() {
  PixelImage img;
  img.width = static_cast<int>(size_.x);
  img.height = static_cast<int>(size_.y);
  if (img.empty()) return img;
  img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
  // Rows are packed without padding, hence a pitch of width * 4. An empty target returned earlier
  // with an empty image; a failed read throws.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0)
    throw RenderError(std::string("cannot read the frame's pixels: ") + SDL_GetError());
  return img;
}

// Clips nest: each one lies within the one before, and clearing one brings the one before back.
void Canvas::setClip(const Rect& r) {
  // Rounds outwards so that partly covered pixels stay visible: x = 10.4 with width 5 spans pixels
  // 10 to 16.
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  if (!clips_.empty()) {
    const SDL_Rect& outer = clips_.back();
    x0 = std::max(x0, outer.x);
    y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.w);
    y1 = std::min(y1, outer.y + outer.h);
  }
  // SDL takes an empty rectangle as "no clip": one pixel outside the target clips everything.
  SDL_Rect c = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  // An empty clip is pushed too, so each setClip() pairs with one clearClip(). A clip nested in
  // the off-target pixel stays off target.
  clips_.push_back(c);
  SDL_RenderSetClipRect(renderer_, &c);
}

void Canvas::clearClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

SDL_Texture* Canvas::makeTexture(SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// Rasters are kept per sprite at a few scales (steps of 2^(1/4)); a draw uses the smallest
// one at least as fine as needed and at most twice as fine, so zooming or resizing the
// window re-rasterises only when the change is large.
SDL_Texture* Canvas::spriteTexture(const Sprite& sprite, float pxW, float pxH) {
  // A sprite that failed once is not tried again, so its error does not repeat every frame.
  if (failedSprites_.count(sprite.id())) return nullptr;
  auto& list = spriteTex_[sprite.id()];
  SpriteTexture* best = nullptr;
  float need = 1;
  Vec2 nat = sprite.naturalPixels();
  const bool bitmap = sprite.format() == Sprite::Format::Png;
  // A bitmap has a single raster at its natural size, and the GPU or SDL scales it from there.
  if (bitmap) {
    if (!list.empty()) best = &list.front();
  } else {
    float maxK = kMaxTextureSide / std::max(nat.x, nat.y);
    // The axis that is stretched more decides, so neither is too coarse: 200x100 art drawn at
    // 300x120 needs 1.5. The third term keeps the shorter side at one pixel or more, and maxK
    // (here 20.48) has the last word.
    need = std::min(std::max({pxW / nat.x, pxH / nat.y, 1.f / std::min(nat.x, nat.y)}), maxK);
    for (auto& e : list)
      if (e.scale >= need * 0.999f && e.scale <= need * 2.f && (!best || e.scale < best->scale)) best = &e;
    // Rounding up to the next quarter octave lets animated scales reuse a raster, but never
    // past the size of the target: a full-window picture would cost a fifth more for nothing.
    if (!best) {
      const float fill = std::max({need, size_.x / nat.x, size_.y / nat.y});
      // For a need of 1.5, log2 is 0.585, which rounds up to 0.75 and gives a scale of about 1.68,
      // so the 200-pixel art is rasterised 336 wide.
      need = std::min({maxK, fill, std::exp2(std::ceil(std::log2(need) * 4.f) / 4.f)});
    }
  }
  if (!best) {
    int w = std::max(1, static_cast<int>(std::lround(nat.x * need)));
    SDL_Surface* s = rasterise(sprite, w);
    SDL_Texture* t = s ? makeTexture(s) : nullptr;
    // Taken from the real surface before it is freed and stored with the entry, so destroy() later
    // subtracts what counted() added.
    size_t bytes = s ? static_cast<size_t>(s->w) * s->h * 4 : 0;
    if (t) counted(t, s->w, s->h);
    if (s) SDL_FreeSurface(s);
    if (!t) {
      Log::error("sprite \"" + sprite.name() + "\" (" + sprite.origin() +
                 ") cannot be drawn: " + SDL_GetError());
      failedSprites_.insert(sprite.id());
      return nullptr;
    }
    list.push_back({need, t, frame_, bytes});
    best = &list.back();
  }
  best->lastUsed = frame_;
  if (capturing_) layerSprites_.emplace_back(sprite.id(), best->scale);
  return best->tex;
}

Rect Canvas::drawArea() const {
  Rect target{0, 0, size_.x, size_.y};
  if (clips_.empty()) return target;
  const SDL_Rect& c = clips_.back();
  float x0 = std::max(0.f, static_cast<float>(c.x)), y0 = std::max(0.f, static_cast<float>(c.y));
  float x1 = std::min(size_.x, static_cast<float>(c.x + c.w)),
        y1 = std::min(size_.y, static_cast<float>(c.y + c.h));
  // A clip that misses the target gives zero width or height, and appendClipped() then adds
  // nothing.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Everything goes through here, clipped and split (SafeGeometry.h says why).
void Canvas::geometry(SDL_Texture* tex, Color tint) {
  if (geo_.indices.empty()) return;
  SDL_Color col = toSdl(tint);
  sdlVertices_.resize(geo_.vertices.size());
  for (size_t i = 0; i < geo_.vertices.size(); ++i) {
    const GeoVertex& g = geo_.vertices[i];
    // The tint sits in the vertices rather than in the texture's own state, so one cached texture
    // serves every colour.
    sdlVertices_[i] = {{g.pos.x, g.pos.y}, col, {g.uv.x, g.uv.y}};
  }
  SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                     geo_.indices.data(), static_cast<int>(geo_.indices.size()));
}

// Without a texture this is 0, which tells appendClipped() to skip the splitting by area.
float Canvas::texelSpan(SDL_Texture* tex) {
  int w = 0, h = 0;
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  return static_cast<float>(std::max(w, h));
}

void Canvas::quad(SDL_Texture* tex, const Vec2 c[4], Color tint) {
  // Matches corners given as top-left, top-right, bottom-right, bottom-left of the art. Callers
  // must keep that order; a mirrored sprite moves its corners, not these coordinates.
  static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  geo_.clear();
  const GeoVertex corners[4] = {{c[0], uv[0]}, {c[1], uv[1]}, {c[2], uv[2]}, {c[3], uv[3]}};
  appendClipped(corners, drawArea(), texelSpan(tex), geo_);
  geometry(tex, tint);
}

void Canvas::drawSprite(const Sprite& sprite, const Affine2& m, Color tint) {
  if (tint.a <= 0) return;
  Vec2 sz = sprite.size(), pv = sprite.pivot();
  // Puts the pivot at the local origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1 to 1
  // and y from 0 to 1. y1 is the top, as the pivot is measured from the bottom.
  float x0 = -pv.x * sz.x, x1 = x0 + sz.x, y0 = -pv.y * sz.y, y1 = y0 + sz.y;
  // Top-left, top-right, bottom-right, bottom-left of the art.
  Vec2 c[4] = {m.apply({x0, y1}), m.apply({x1, y1}), m.apply({x1, y0}), m.apply({x0, y0})};
  // The bounding box is tested before spriteTexture() runs, so art wholly outside the target is
  // not rasterised.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (maxX < 0 || maxY < 0 || minX > size_.x || minY > size_.y) return;
  // These are the lengths of the transformed sides, so rotating or mirroring the art asks for the
  // same raster size as drawing it upright.
  float pxW = std::hypot(m.a, m.b) * sz.x, pxH = std::hypot(m.c, m.d) * sz.y;
  if (pxW < 0.25f || pxH < 0.25f) return;
  if (SDL_Texture* t = spriteTexture(sprite, pxW, pxH)) quad(t, c, tint);
}

void Canvas::drawSpriteRect(const Sprite& sprite, const Rect& r, Color tint) {
  if (tint.a <= 0 || r.w <= 0 || r.h <= 0) return;
  Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  if (SDL_Texture* t = spriteTexture(sprite, r.w, r.h)) quad(t, c, tint);
}

void Canvas::fillRect(const Rect& r, Color color) {
  if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
  Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  quad(nullptr, c, color);
}

void Canvas::fillTriangles(const std::vector<Vec2>& pts, Color color) {
  // Leftover points that do not fill a triangle are ignored: 7 points draw two triangles.
  size_t n = pts.size() / 3 * 3;
  if (n == 0 || color.a <= 0) return;
  geo_.clear();
  const Rect area = drawArea();
  for (size_t i = 0; i < n; i += 3) {
    const GeoVertex tri[3] = {{pts[i], {}}, {pts[i + 1], {}}, {pts[i + 2], {}}};
    appendClipped(tri, area, 0, geo_);
  }
  geometry(nullptr, color);
}

// One triangle strip with mitred joins, so a translucent line has no darker overlaps;
// sharp corners clamp the mitre to twice the half width.
void Canvas::drawPolyline(const std::vector<Vec2>& in, float widthPx, Color color) {
  if (widthPx <= 0 || color.a <= 0) return;
  // Points within a thousandth of a pixel of the last kept one are dropped, because a segment of
  // no length has no direction to take a normal from.
  std::vector<Vec2> p;
  p.reserve(in.size());
  for (Vec2 q : in)
    if (p.empty() || Vec2::distance(p.back(), q) > 1e-3f) p.push_back(q);
  if (p.size() < 2) return;
  const float hw = widthPx * 0.5f;
  auto normal = [](Vec2 a, Vec2 b) {
    Vec2 d = (b - a).normalized();
    return Vec2{-d.y, d.x};
  };
  std::vector<Vec2> v;  // left and right of each point
  v.reserve(p.size() * 2);
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 off;
    if (i == 0)
      off = normal(p[0], p[1]) * hw;
    else if (i + 1 == p.size())
      off = normal(p[i - 1], p[i]) * hw;
    else {
      Vec2 n0 = normal(p[i - 1], p[i]), n1 = normal(p[i], p[i + 1]);
      Vec2 m = (n0 + n1).normalized();
      // Cosine of half the turning angle. Dividing by it lengthens the offset until both edges
      // keep their distance hw from the line: a right-angle turn with hw = 5 gives 5 / 0.707,
      // about 7.07.
      float cosHalf = Vec2::dot(m, n0);
      // A cosine below 0.5 means a turn of more than 120 degrees. At exactly 0.5 the mitre is
      // already hw * 2, so the clamp sets in without a jump. When the line folds straight back the
      // two normals cancel out, and n0 stands in for their sum.
      if (m.lengthSquared() < 0.5f || cosHalf < 0.5f) {
        // Folding back on itself or very sharp: a clamped mitre.
        m = m.lengthSquared() < 0.5f ? n0 : m;
        off = m * (hw * 2);
      } else {
        off = m * (hw / cosHalf);
      }
    }
    v.push_back(p[i] + off);
    v.push_back(p[i] - off);
  }
  geo_.clear();
  const Rect area = drawArea();
  // Each segment takes the four points of its two ends and makes two triangles sharing a diagonal;
  // three points give six entries in v and four triangles.
  for (size_t i = 0; i + 3 < v.size(); i += 2) {
    const GeoVertex left[3] = {{v[i], {}}, {v[i + 1], {}}, {v[i + 2], {}}};
    const GeoVertex right[3] = {{v[i + 1], {}}, {v[i + 3], {}}, {v[i + 2], {}}};
    appendClipped(left, area, 0, geo_);
    appendClipped(right, area, 0, geo_);
  }
  geometry(nullptr, color);
}

// Returns null when text is off or no font can be opened. The pointer stays owned by fonts_ and
// may be closed by a later call for another size, so callers should not keep it.
TTF_Font* Canvas::font(int px, bool bold) {
  if (!ttf_) return nullptr;
  // Size and weight share one integer: 24 px is 48 when regular and 49 when bold.
  int key = px * 2 + (bold ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  auto file = findUiFont(bold);
  if (!file) {
    if (!fontWarned_)
      Log::error("no font found through fontconfig (install fonts-comfortaa); text is not drawn");
    fontWarned_ = true;
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(file->path.c_str(), px);
  if (!f) {
    if (!fontWarned_) Log::error("cannot open font " + file->path + ": " + TTF_GetError());
    fontWarned_ = true;
    return nullptr;
  }
  // Bold is synthesised when the font file found is not itself bold.
  if (bold && !file->bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (fonts_.size() >= kMaxFonts) {
    // Text textures do not need their font, so dropping every font is only a reload cost.
    for (auto& [k, open] : fonts_) TTF_CloseFont(open);
    fonts_.clear();
  }
  // Stored after the purge above, so the font just opened is not closed with the others.
  fonts_[key] = f;
  return f;
}

const Canvas::TextTexture* Canvas::textTexture(const std::string& line, int px, bool bold, TTF_Font* f) {
  // Size and weight come before the text, so "24b|Hi" cannot clash with another size or weight.
  std::string key = std::to_string(px) + (bold ? "b|" : "r|") + line;
  auto it = textTex_.find(key);
  if (it == textTex_.end()) {
    TextTexture t;
    // Rendered in white so that the vertex colour alone decides the final colour, and one texture
    // serves all of them.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
      t.tex = makeTexture(s);
      t.w = s->w;
      t.h = s->h;
      t.rise = riseAboveAscent(f, line);
      counted(t.tex, t.w, t.h);
      SDL_FreeSurface(s);
    }
    // A failed render is stored too, with a null texture, so the line is not tried again until the
    // sweep removes its entry.
    it = textTex_.emplace(std::move(key), t).first;
  }
  it->second.lastUsed = frame_;
  if (capturing_) layerTexts_.push_back(it->first);
  return it->second.tex ? &it->second : nullptr;
}

void Canvas::drawText(const std::string& text, const TextStyle& style, const Rect& box) {
  if (text.empty() || style.color.a <= 0 || style.sizePx < 1) return;
  int px = snapTextSize(style.sizePx);
  TTF_Font* f = font(px, style.bold);
  if (!f) return;
  const float k = style.sizePx / static_cast<float>(px);
  // Within two percent the glyphs are drawn unscaled: 101 px uses the 100 px font as it is. A size
  // of 45 uses the 46 px font with k about 0.978, which is outside the limit, so it is scaled.
  const bool exact = std::fabs(k - 1) < 0.02f;
  std::vector<std::string> lines = splitLines(text);
  const float lineH = static_cast<float>(TTF_FontLineSkip(f)) * k;
  // Centres the whole block on the middle of the box: three lines of 20 in a box of height 0 at y
  // = 100 start at 70.
  float y = box.y + box.h * 0.5f - lineH * static_cast<float>(lines.size()) * 0.5f;
  for (const std::string& line : lines) {
    if (!line.empty()) {
      if (const TextTexture* t = textTexture(line, px, style.bold, f)) {
        float w = static_cast<float>(t->w) * k, h = static_cast<float>(t->h) * k;
        // A box of width 0 works as an anchor point: the text starts there, ends there or is
        // centred on it.
        float x = style.align == TextAlign::Left    ? box.x
                  : style.align == TextAlign::Right ? box.x + box.w - w
                                                    : box.x + (box.w - w) * 0.5f;
        // The picture is placed by the font's ascent, not by its own top, so every line sits on
        // the same step whatever its glyphs.
        float top = y - static_cast<float>(t->rise) * k;
        if (exact) {  // whole pixels keep unscaled glyphs sharp
          x = std::round(x);
          top = std::round(y) - static_cast<float>(t->rise);
          w = static_cast<float>(t->w);
          h = static_cast<float>(t->h);
        }
        Vec2 c[4] = {{x, top}, {x + w, top}, {x + w, top + h}, {x, top + h}};
        quad(t->tex, c, style.color);
      }
    }
    // Empty lines advance as well, though nothing is drawn for them.
    y += lineH;
  }
}

Vec2 Canvas::measureText(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.sizePx <= 0) return {};
  std::vector<std::string> lines = splitLines(text);
  int px = snapTextSize(style.sizePx);
  TTF_Font* f = font(px, style.bold);
  if (!f) {
    // A plausible box keeps layouts sane on a machine without fonts.
    size_t longest = 0;
    for (auto& l : lines) longest = std::max(longest, utf8Length(l));
    // "Hello" at 20 px is taken to be 55 by 24.
    return {0.55f * style.sizePx * static_cast<float>(longest),
            1.2f * style.sizePx * static_cast<float>(lines.size())};
  }
  const float k = style.sizePx / static_cast<float>(px);
  int widest = 0;
  for (auto& l : lines) {
    int w = 0, h = 0;
    // A line that is empty or cannot be measured adds no width but still counts towards the
    // height.
    if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  return {static_cast<float>(widest) * k,
          static_cast<float>(TTF_FontLineSkip(f)) * k * static_cast<float>(lines.size())};
}

}  // namespace eng::sdl
