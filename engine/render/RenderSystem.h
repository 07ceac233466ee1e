#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/LayerCache.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Engine;

struct RenderStats {
  int64_t framesRendered = 0;
  double lastDrawSeconds = 0;     // building the last frame on the CPU
  double lastPresentSeconds = 0;  // presenting it (includes waiting for vsync)
  int lastRendererCount = 0;      // world renderers drawn in the last frame
};

// Draws the world and the overlays through a backend as the last part of every frame:
// the camera's background in its viewport (bars around it), then every active, enabled
// Renderer by sortingOrder and then scene order, clipped to the viewport, then the overlay
// layers by order(), then present. Off-screen backends draw only when asked (requestFrame,
// capture, saveScreenshot), so headless runs stay cheap.
//
// The owner adds it to the engine (engine.addSystem) and removes it before destroying it.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The most recently created render system still alive, or null: a front-end for components
  // (cameras, the screen-space interface) that the platform, not the scene, provides.
  static RenderSystem* instance();

  // Runs early so the screen size is current before input converts positions.
  int priority() const override { return -1000; }
  void frameBegin() override;
  void render() override;
  // The old scene's rasters go once the new scene has been drawn, its kept layers at once.
  void sceneLoaded() override {
    layers_->drop();
    backend_->sceneChanged();
  }

  RenderBackend& backend() { return *backend_; }
  // Draws in a frame go through the layer cache, in their order with the frame's own.
  Painter& painter() { return *layers_; }

  void setRenderEveryFrame(bool on) { everyFrame_ = on; }
  bool renderEveryFrame() const { return everyFrame_; }
  // Draws at the end of the current frame even when not rendering every frame.
  void requestFrame() { requested_ = true; }
  // Draws the current state (the last frame's, between frames) and writes it as a PNG.
  // Throws RenderError naming the file.
  void saveScreenshot(const std::string& path);
  // Draws the current state and returns its pixels.
  PixelImage capture();

  void addOverlay(OverlayLayer* layer);
  void removeOverlay(OverlayLayer* layer);

  // The colour of the bars around the viewport (and of everything when there is no camera).
  void setLetterboxColor(Color c) { letterbox_ = c; }
  Color letterboxColor() const { return letterbox_; }

  const RenderStats& stats() const { return stats_; }

  // The frame's unchanging first layers drawn once and kept (LayerCache); on unless switched off.
  void setLayerCache(bool on) { layers_->setEnabled(on); }
  const LayerCache& layerCache() const { return *layers_; }

 private:
  void drawFrame();
  void presentFrame();
  void syncScreen();

  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<LayerCache> layers_;  // draws through backend_
  std::vector<OverlayLayer*> overlays_;
  bool everyFrame_;
  bool requested_ = false;
  Color letterbox_{0.02f, 0.02f, 0.05f, 1};
  RenderStats stats_;
  RenderSystem* previous_ = nullptr;
};

}  // namespace eng
