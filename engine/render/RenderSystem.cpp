/*
 * Builds each frame from the camera, the world renderers and the overlays, then presents it. All
 * drawing goes into the layer cache, which passes it on to the backend. Regular frames, captures
 * and screenshots share the same drawing step and differ in what happens between drawing and
 * presenting. Pixels must be read in that gap, because presenting leaves them undefined.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
RenderSystem* g_instance = nullptr;
using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)), previous_(g_instance) {
  // Checked before the backend is dereferenced below. Throwing here also leaves g_instance
  // untouched, since it is set only near the end of the constructor.
  if (!backend_) throw RenderError("RenderSystem needs a backend");
  layers_ = std::make_unique<LayerCache>(*backend_);
  // For measuring what the kept layers save: DREAMGUARD_LAYERS=off draws every frame in full.
  if (const char* v = std::getenv("DREAMGUARD_LAYERS"); v && std::string_view(v) == "off")
    layers_->setEnabled(false);
  everyFrame_ = backend_->isWindow();
  g_instance = this;
  syncScreen();
}

RenderSystem::~RenderSystem() {
  if (g_instance == this) g_instance = previous_;
}

RenderSystem* RenderSystem::instance() { return g_instance; }

void RenderSystem::syncScreen() { Screen::setSize(backend_->targetSize(), backend_->pixelRatio()); }

void RenderSystem::frameBegin() { syncScreen(); }

void RenderSystem::render() {
  if (!everyFrame_ && !requested_) return;
  // Cleared before drawing, so a request made while this frame is being drawn survives and
  // produces another one.
  requested_ = false;
  drawFrame();
  presentFrame();
}

PixelImage RenderSystem::capture() {
  drawFrame();
  PixelImage img = backend_->readPixels();
  presentFrame();
  return img;
}

void RenderSystem::saveScreenshot(const std::string& path) {
  drawFrame();
  backend_->savePng(path);
  presentFrame();
}

void RenderSystem::addOverlay(OverlayLayer* layer) {
  if (layer && std::find(overlays_.begin(), overlays_.end(), layer) == overlays_.end())
    overlays_.push_back(layer);
}

void RenderSystem::removeOverlay(OverlayLayer* layer) { std::erase(overlays_, layer); }

void RenderSystem::drawFrame() {
  auto started = Clock::now();
  syncScreen();
  Painter& p = *layers_;
  layers_->beginFrame(letterbox_);
  // Renderers are collected fresh each frame: scene order is the engine's object order.
  int drawn = 0;
  if (Camera* cam = engine_.findObjectOfType<Camera>()) {
    Vec2 screen = p.targetSize();
    Rect vp = cam->viewportIn(screen);
    // With fillWindow the background and the clip cover the whole target, while the scale below
    // still comes from the viewport's height.
    const Rect area = cam->fillWindow ? Rect{0, 0, screen.x, screen.y} : vp;
    p.fillRect(area, cam->backgroundColor);
    std::vector<Renderer*> list;
    for (Renderer* r : engine_.findObjectsOfType<Renderer>())
      if (r->isActiveAndEnabled()) list.push_back(r);
    // A stable sort keeps scene order among renderers with equal sortingOrder.
    std::stable_sort(list.begin(), list.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    // Pixels per unit is viewport height over world height: 1080 pixels showing 10 units gives
    // 108.
    RenderContext ctx{p, *cam, cam->worldToPixels(screen), vp.h / cam->worldSize().y};
    p.setClip(area);
    for (Renderer* r : list) r->draw(ctx);
    p.clearClip();
    drawn = static_cast<int>(list.size());
  }
  // A layer may add or remove layers while drawing; the copy keeps this frame's set.
  std::vector<OverlayLayer*> layers = overlays_;
  std::stable_sort(layers.begin(), layers.end(),
                   [](const OverlayLayer* a, const OverlayLayer* b) { return a->order() < b->order(); });
  // Looks each layer up in the live list again, so one removed by an earlier layer in this frame
  // is not called through a stale pointer. A layer added meanwhile waits for the next frame.
  for (OverlayLayer* l : layers)
    if (std::find(overlays_.begin(), overlays_.end(), l) != overlays_.end()) l->draw(p);
  // The cache may hold the calls until here, so this must come before pixels are read or the frame
  // is presented, and its cost counts as draw time.
  layers_->endFrame();
  stats_.lastRendererCount = drawn;
  stats_.lastDrawSeconds = secondsSince(started);
}

void RenderSystem::presentFrame() {
  auto started = Clock::now();
  backend_->present();
  stats_.lastPresentSeconds = secondsSince(started);
  ++stats_.framesRendered;
}

}  // namespace eng
