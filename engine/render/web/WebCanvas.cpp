// The browser's drawing target: the page's canvas, drawn with WebGL where the browser has it and
// as a 2D canvas otherwise (the page side, Module.dg in the web runtime, chooses). The page
// rasterises SVG art itself, so sprites are sharp at any size; here sprites are handed over once
// and then drawn by id.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {

// clang-format off
EM_JS(void, dg_begin_frame, (float r, float g, float b), { Module.dg.beginFrame(r, g, b); });
EM_JS(void, dg_end_frame, (), { Module.dg.endFrame(); });
EM_JS(int, dg_width, (), { return Module.dg.width; });
EM_JS(int, dg_height, (), { return Module.dg.height; });
EM_JS(double, dg_ratio, (), { return Module.dg.ratio; });
EM_JS(void, dg_set_clip, (float x, float y, float w, float h), { Module.dg.setClip(x, y, w, h); });
EM_JS(void, dg_clear_clip, (), { Module.dg.clearClip(); });
EM_JS(void, dg_fill_rect, (float x, float y, float w, float h, float r, float g, float b, float a),
      { Module.dg.fillRect(x, y, w, h, r, g, b, a); });
// `xy` reaches the page as an address in the module's memory, and `count` is in points, so the
// page has 2 * count floats to read there.
EM_JS(void, dg_fill_triangles, (const float* xy, int count, float r, float g, float b, float a),
      { Module.dg.fillTriangles(xy, count, r, g, b, a); });
EM_JS(void, dg_polyline, (const float* xy, int count, float width, float r, float g, float b, float a),
      { Module.dg.polyline(xy, count, width, r, g, b, a); });
// The id travels as a double because a JavaScript number is one; ids stay exact up to 2^53. The
// art goes as address and length since it may hold zero bytes, while the name is zero-terminated
// UTF-8.
EM_JS(void, dg_register_sprite, (double id, const char* bytes, int length, int svg, float w, float h, const char* name),
      { Module.dg.registerSprite(id, bytes, length, svg, w, h, UTF8ToString(name)); });
// Three corners describe the whole parallelogram: 0 is top left, 1 top right and 3 bottom left, so
// the missing one is (x1 + x3 - x0, y1 + y3 - y0).
EM_JS(void, dg_draw_sprite, (double id, float x0, float y0, float x1, float y1, float x3, float y3, float pxW,
                             float pxH, float r, float g, float b, float a),
      { Module.dg.drawSprite(id, x0, y0, x1, y1, x3, y3, pxW, pxH, r, g, b, a); });
EM_JS(void, dg_draw_text, (const char* text, float size, int bold, int align, float x, float y, float w, float h,
                           float r, float g, float b, float a),
      { Module.dg.drawText(UTF8ToString(text), size, bold, align, x, y, w, h, r, g, b, a); });
EM_JS(double, dg_measure_width, (const char* text, float size, int bold),
      { return Module.dg.measureWidth(UTF8ToString(text), size, bold); });
EM_JS(double, dg_line_height, (float size, int bold), { return Module.dg.lineHeight(size, bold); });
// Needs room for 4 bytes per pixel at `out`; the call passes no length.
EM_JS(void, dg_read_pixels, (unsigned char* out), { Module.dg.readPixels(out); });
EM_JS(void, dg_toggle_fullscreen, (), { Module.dg.toggleFullscreen(); });
EM_JS(int, dg_is_fullscreen, (), { return Module.dg.isFullscreen() ? 1 : 0; });
EM_JS(int, dg_uses_webgl, (), { return Module.dg.renderer === 'webgl' ? 1 : 0; });
EM_JS(int, dg_can_cache_layers, (), { return Module.dg.cacheLayers ? 1 : 0; });
EM_JS(void, dg_begin_covered_frame, (), { Module.dg.beginCoveredFrame(); });
EM_JS(int, dg_begin_layer_cache, (float r, float g, float b), { return Module.dg.beginLayerCache(r, g, b) ? 1 : 0; });
EM_JS(int, dg_end_layer_cache, (), { return Module.dg.endLayerCache() ? 1 : 0; });
EM_JS(int, dg_draw_layer_cache, (), { return Module.dg.drawLayerCache() ? 1 : 0; });
EM_JS(void, dg_drop_layer_cache, (), { Module.dg.dropLayerCache(); });
EM_JS(void, dg_scene_changed, (), { Module.dg.sceneChanged(); });
// clang-format on

int lineCount(const std::string& text) {
  // Counts line breaks plus one, so "a\nb" and "a\n" both give 2.
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Forwards drawing to the page after dropping calls that would show nothing. The only state on
// this side is the frame size, refreshed when a frame begins, and the set of sprite ids already
// handed over.
class WebCanvas final : public RenderBackend {
 public:
  std::string name() const override { return dg_uses_webgl() ? "browser (WebGL)" : "browser (2d canvas)"; }
  bool isWindow() const override { return true; }

  void beginFrame(Color clear) override {
    dg_begin_frame(clear.r, clear.g, clear.b);
    // Asked for after the page has begun the frame, then held until the next begin, so culling,
    // targetSize() and readPixels() agree on one size throughout the frame.
    size_ = {static_cast<float>(dg_width()), static_cast<float>(dg_height())};
  }
  void present() override { dg_end_frame(); }

  // The kept picture is a canvas (or a texture) of the page's, as big as the frame.
  bool canCacheLayers() const override { return dg_can_cache_layers() != 0; }
  void beginCoveredFrame() override {
    dg_begin_covered_frame();
    // Refreshed here too, because a frame started this way does not pass through beginFrame.
    size_ = {static_cast<float>(dg_width()), static_cast<float>(dg_height())};
  }
  bool beginLayerCache(Color clear) override { return dg_begin_layer_cache(clear.r, clear.g, clear.b) != 0; }
  bool endLayerCache() override { return dg_end_layer_cache() != 0; }
  bool drawLayerCache() override { return dg_draw_layer_cache() != 0; }
  void dropLayerCache() override { dg_drop_layer_cache(); }
  void sceneChanged() override { dg_scene_changed(); }
  PixelImage readPixels() override {
    PixelImage img;
    // The size comes from the last frame begun, not from the page at this moment. A 300x200 frame
    // makes a buffer of 240000 bytes for the page to fill.
    img.width = static_cast<int>(size_.x);
    img.height = static_cast<int>(size_.y);
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    if (!img.empty()) dg_read_pixels(img.rgba.data());
    return img;
  }
  float pixelRatio() const override { return static_cast<float>(dg_ratio()); }
  void toggleFullscreen() override { dg_toggle_fullscreen(); }
  bool fullscreen() const override { return dg_is_fullscreen() != 0; }
  Vec2 targetSize() const override { return size_; }
  void setClip(const Rect& r) override { dg_set_clip(r.x, r.y, r.w, r.h); }
  void clearClip() override { dg_clear_clip(); }

  void drawSprite(const Sprite& sprite, const Affine2& m, Color tint) override {
    if (tint.a <= 0) return;
    Vec2 sz = sprite.size(), pv = sprite.pivot();
    // The pivot is a fraction of the sprite's size and lands on the local origin: size 2x1 with
    // pivot (0.5, 0.5) spans x -1 to 1 and y -0.5 to 0.5.
    float x0 = -pv.x * sz.x, x1 = x0 + sz.x, y0 = -pv.y * sz.y, y1 = y0 + sz.y;
    // Local y points up, so the top corners take y1, the larger value.
    Vec2 tl = m.apply({x0, y1}), tr = m.apply({x1, y1}), br = m.apply({x1, y0}), bl = m.apply({x0, y0});
    // The box around all four corners keeps the test right for rotated and mirrored sprites. It
    // can be larger than the sprite, so a rotated one just outside the frame may still be drawn,
    // but a visible one is not dropped.
    float minX = std::min({tl.x, tr.x, br.x, bl.x}), maxX = std::max({tl.x, tr.x, br.x, bl.x});
    float minY = std::min({tl.y, tr.y, br.y, bl.y}), maxY = std::max({tl.y, tr.y, br.y, bl.y});
    if (maxX < 0 || maxY < 0 || minX > size_.x || minY > size_.y) return;
    // Side lengths after the transform, which rotation leaves unchanged: a = 3, b = 4 and a width
    // of 2 give 10 pixels. Below a quarter pixel either way the sprite is skipped.
    float pxW = std::hypot(m.a, m.b) * sz.x, pxH = std::hypot(m.c, m.d) * sz.y;
    if (pxW < 0.25f || pxH < 0.25f) return;
    // Comes after the tests above, so art that is not drawn is not sent, and before the draw,
    // which names the sprite only by id.
    handOver(sprite);
    dg_draw_sprite(static_cast<double>(sprite.id()), tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, pxW, pxH, tint.r,
                   tint.g, tint.b, tint.a);
  }
  void drawSpriteRect(const Sprite& sprite, const Rect& r, Color tint) override {
    if (tint.a <= 0 || r.w <= 0 || r.h <= 0) return;
    handOver(sprite);
    // Pixel y grows downwards, so r.y is the top edge and r.y + r.h the bottom. The corners go in
    // the same order as in drawSprite.
    dg_draw_sprite(static_cast<double>(sprite.id()), r.x, r.y, r.x + r.w, r.y, r.x, r.y + r.h, r.w, r.h,
                   tint.r, tint.g, tint.b, tint.a);
  }
  void fillRect(const Rect& r, Color c) override {
    if (c.a > 0 && r.w > 0 && r.h > 0) dg_fill_rect(r.x, r.y, r.w, r.h, c.r, c.g, c.b, c.a);
  }
  void fillTriangles(const std::vector<Vec2>& pts, Color c) override {
    // Integer division drops points that do not complete a triangle: 8 points become 6.
    size_t n = pts.size() / 3 * 3;
    if (n == 0 || c.a <= 0) return;
    // The page gets the vector as one flat run of floats, which holds only while Vec2 has no
    // padding. drawPolyline relies on the same layout.
    static_assert(sizeof(Vec2) == 2 * sizeof(float));
    dg_fill_triangles(&pts[0].x, static_cast<int>(n), c.r, c.g, c.b, c.a);
  }
  void drawPolyline(const std::vector<Vec2>& pts, float widthPx, Color c) override {
    if (pts.size() < 2 || widthPx <= 0 || c.a <= 0) return;
    dg_polyline(&pts[0].x, static_cast<int>(pts.size()), widthPx, c.r, c.g, c.b, c.a);
  }
  void drawText(const std::string& text, const TextStyle& s, const Rect& box) override {
    if (text.empty() || s.color.a <= 0 || s.sizePx < 1) return;
    // The alignment crosses as the enum's integer value, so reordering that enum changes what the
    // page receives.
    dg_draw_text(text.c_str(), s.sizePx, s.bold, static_cast<int>(s.align), box.x, box.y, box.w, box.h,
                 s.color.r, s.color.g, s.color.b, s.color.a);
  }
  Vec2 measureText(const std::string& text, const TextStyle& s) override {
    if (text.empty() || s.sizePx <= 0) return {};
    // The height is the page's line height times the number of lines: two lines at 20 pixels give
    // 40. The text goes over whole for the width, line breaks included.
    return {static_cast<float>(dg_measure_width(text.c_str(), s.sizePx, s.bold)),
            static_cast<float>(dg_line_height(s.sizePx, s.bold)) * static_cast<float>(lineCount(text))};
  }

 private:
  // Hands the art to the page the first time it is drawn; it shows once the browser decoded it.
  void handOver(const Sprite& sprite) {
    // insert() reports true only for a new id, so each sprite is registered once per canvas. Ids
    // are not removed from the set, so different art needs a new id to reach the page.
    if (registered_.insert(sprite.id()).second)
      dg_register_sprite(static_cast<double>(sprite.id()), sprite.bytes().data(),
                         static_cast<int>(sprite.bytes().size()), sprite.format() == Sprite::Format::Svg,
                         sprite.naturalPixels().x, sprite.naturalPixels().y, sprite.name().c_str());
  }

  // Starts at 1x1, so a size asked for before the first frame is not zero.
  Vec2 size_{1, 1};
  std::unordered_set<uint64_t> registered_;
};

}  // namespace

// The options are ignored: title, size, vsync and full screen have no effect here, as the canvas
// belongs to the page.
std::unique_ptr<RenderBackend> createWindowBackend(const WindowOptions&) {
  return std::make_unique<WebCanvas>();
}

// Keeps the signature of the desktop factory, so shared callers still link and get a RenderError
// at run time.
std::unique_ptr<RenderBackend> createOffscreenBackend(int, int) {
  throw RenderError("the browser build draws only on the page's canvas (no off-screen target)");
}

}  // namespace eng
