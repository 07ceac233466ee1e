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
  virtual void toggleFullscreen() {}
  virtual bool fullscreen() const { return false; }

  // Bytes of the textures it holds now (4 a pixel), and the most it has held.
  virtual size_t textureBytes() const { return 0; }
  virtual size_t peakTextureBytes() const { return 0; }
  // A new scene is in: rasters the next frame does not draw belong to the old one and go.
  virtual void sceneChanged() {}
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
