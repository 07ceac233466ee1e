#pragma once
// The SDL_Renderer painter shared by the window and off-screen backends (internal).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/SafeGeometry.h"

namespace eng::sdl {

class Canvas : public RenderBackend {
 public:
  ~Canvas() override;

  void drawSprite(const Sprite& sprite, const Affine2& toPixels, Color tint) override;
  void drawSpriteRect(const Sprite& sprite, const Rect& pixels, Color tint) override;
  void fillRect(const Rect& pixels, Color color) override;
  void fillTriangles(const std::vector<Vec2>& points, Color color) override;
  void drawPolyline(const std::vector<Vec2>& points, float widthPx, Color color) override;
  void drawText(const std::string& text, const TextStyle& style, const Rect& box) override;
  Vec2 measureText(const std::string& text, const TextStyle& style) override;
  Vec2 targetSize() const override { return size_; }
  void setClip(const Rect& pixels) override;
  void clearClip() override;

  void beginFrame(Color clear) override;
  PixelImage readPixels() override;

  size_t textureBytes() const override { return textureBytes_; }
  size_t peakTextureBytes() const override { return peakTextureBytes_; }
  void sceneChanged() override { releaseAfterFrame_ = frame_ + 1; }

  bool canCacheLayers() const override;
  void beginCoveredFrame() override;
  bool beginLayerCache(Color clear) override;
  bool endLayerCache() override;
  bool drawLayerCache() override;
  void dropLayerCache() override;

 protected:
  Canvas();
  // The subclass made the renderer; the canvas draws through it from now on.
  void attach(SDL_Renderer* renderer);
  // Frees every texture and font; call before destroying the renderer.
  void detach();
  virtual Vec2 outputSize() const;
  // The target's pixel format: the kept picture blends exactly as the target does in it.
  virtual Uint32 targetFormat() const { return SDL_PIXELFORMAT_ARGB8888; }
  SDL_Renderer* renderer_ = nullptr;
  Vec2 size_{};

 private:
  struct SpriteTexture {
    float scale = 0;  // raster pixels per natural pixel
    SDL_Texture* tex = nullptr;
    int64_t lastUsed = 0;
    size_t bytes = 0;
  };
  struct TextTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int rise = 0;  // pixels of the picture above the line's top
    int64_t lastUsed = 0;
  };
  SDL_Texture* spriteTexture(const Sprite& sprite, float pxW, float pxH);
  SDL_Texture* makeTexture(SDL_Surface* s);
  TTF_Font* font(int px, bool bold);
  const TextTexture* textTexture(const std::string& line, int px, bool bold, TTF_Font* f);
  void quad(SDL_Texture* tex, const Vec2 corners[4], Color tint);
  // Draws geo_ in one call.
  void geometry(SDL_Texture* tex, Color tint);
  // The current clip within the target: where anything can show.
  Rect drawArea() const;
  static float texelSpan(SDL_Texture* tex);
  // Frees rasters last drawn before frame `usedBefore`.
  void sweep(int64_t spritesUsedBefore, int64_t textUsedBefore);
  void counted(SDL_Texture* t, int w, int h);
  void startFrame();
  void applyClip();
  static int SDLCALL watchDevice(void* canvas, SDL_Event* e);
  void destroy(SDL_Texture* t, size_t bytes);

  std::vector<SDL_Rect> clips_;  // nested clips, innermost last
  Geometry geo_;                 // reused for every draw
  std::vector<SDL_Vertex> sdlVertices_;

  std::unordered_map<uint64_t, std::vector<SpriteTexture>> spriteTex_;
  std::unordered_map<std::string, TextTexture> textTex_;
  std::map<int, TTF_Font*> fonts_;  // key: size * 2 + bold
  std::unordered_set<uint64_t> failedSprites_;
  bool fontWarned_ = false;
  bool ttf_ = false;
  int64_t frame_ = 0;
  int64_t releaseAfterFrame_ = -1;  // a scene change asked for the old scene's rasters to go
  size_t textureBytes_ = 0, peakTextureBytes_ = 0;
  SDL_Texture* layerTex_ = nullptr;  // the kept picture; its size is size_ when it was made
  // What the kept picture was drawn from, kept as long as it is shown: making the picture again
  // must not wait for the art to be rasterised again.
  bool capturing_ = false;
  std::vector<std::pair<uint64_t, float>> layerSprites_;  // sprite id, raster scale
  std::vector<std::string> layerTexts_;
  void touchLayerSources();
  Vec2 layerSize_{};
  bool layerLost_ = false;  // the device dropped what render targets held
};

}  // namespace eng::sdl
