#pragma once
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Painter.h"

namespace eng {

// A drawing target: a window or an off-screen image. Everything above this interface (render
// system, components, interface) is platform-free; an implementation owns its platform calls.
class RenderBackend : public Painter {
 public:
  // "window (opengl)", "off-screen (software)" …
  virtual std::string name() const = 0;
  virtual bool isWindow() const = 0;
  // Starts a frame: picks up a changed target size and clears everything to `clear`.
  virtual void beginFrame(Color clear) = 0;
  // Shows the frame (a no-op off-screen). The frame's pixels are undefined afterwards.
  virtual void present() = 0;
  // The frame drawn so far; call it before present().
  virtual PixelImage readPixels() = 0;
  void savePng(const std::string& path) { eng::savePng(readPixels(), path); }

  // Target pixels per window point (hi-dpi windows have more than one).
  virtual float pixelRatio() const { return 1; }
  // Off-screen targets only: a new size, as a window being resized gets one; false for a window.
  // Throws RenderError as creating one does.
  virtual bool resize(int /*width*/, int /*height*/) { return false; }
  virtual void toggleFullscreen() {}
  virtual bool fullscreen() const { return false; }

  // Bytes of the textures it holds now (4 a pixel), and the most it has held.
  virtual size_t textureBytes() const { return 0; }
  virtual size_t peakTextureBytes() const { return 0; }
  // A new scene is in: rasters the next frame does not draw belong to the old one and go.
  virtual void sceneChanged() {}

  // The kept picture of a frame's unchanging first draws (LayerCache decides what goes in). A
  // backend without one draws every frame in full.
  virtual bool canCacheLayers() const { return false; }
  // Starts a frame whose every pixel the next draw covers: beginFrame without the clear.
  virtual void beginCoveredFrame() { beginFrame(Color::black()); }
  // Draws from now on go into the kept picture (the target's size), cleared to `clear`; false
  // when it cannot be made (the draws then stay on the frame).
  virtual bool beginLayerCache(Color /*clear*/) { return false; }
  // Draws go to the frame again, under the clip they had; false when part of the picture is not
  // drawn yet (art still loading), so that it is not kept.
  virtual bool endLayerCache() { return false; }
  // Copies the kept picture over the whole frame, whatever the clip; false when it is gone
  // (the device lost it), so the frame must draw everything.
  virtual bool drawLayerCache() { return false; }
  virtual void dropLayerCache() {}
};

struct WindowOptions {
  std::string title = "window";
  int width = 1280, height = 720;  // window points
  bool vsync = true;
  bool fullscreen = false;
  // Use SDL's software renderer when no accelerated one can be created.
  bool allowSoftware = true;
};

// Desktop backends. Both throw RenderError saying what could not be created.
std::unique_ptr<RenderBackend> createWindowBackend(const WindowOptions& options);
// Draws into an RGBA image of the given size with no display (headless runs, screenshots).
std::unique_ptr<RenderBackend> createOffscreenBackend(int width, int height);

}  // namespace eng
