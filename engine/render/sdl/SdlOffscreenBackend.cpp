#include <string>

#include "engine/render/sdl/SdlCanvas.h"

namespace eng {

namespace {

class OffscreenBackend final : public sdl::Canvas {
 public:
  OffscreenBackend(int w, int h) {
    check(w, h);
    // Nothing here needs a video driver, but other SDL parts may; with no window to show,
    // the dummy driver keeps a headless run from touching any display.
    // The hint is put back afterwards so a window made later still finds the display.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      const char* prev = SDL_GetHint(SDL_HINT_VIDEODRIVER);
      std::string saved = prev ? prev : "";
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) ownsVideo_ = true;
      if (prev)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.c_str());
      else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    open(w, h);
  }

  ~OffscreenBackend() override {
    close();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // A software renderer draws into one surface for life: a new size is a new renderer.
  bool resize(int w, int h) override {
    check(w, h);
    close();
    open(w, h);
    return true;
  }

  std::string name() const override { return "off-screen (software)"; }
  bool isWindow() const override { return false; }
  void present() override { SDL_RenderPresent(renderer_); }

 protected:
  Uint32 targetFormat() const override { return surface_->format->format; }
  Vec2 outputSize() const override {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  }

 private:
  static void check(int w, int h) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
      throw RenderError("off-screen size " + std::to_string(w) + "x" + std::to_string(h) + " is not valid");
  }
  void open(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw RenderError(std::string("cannot create the off-screen image: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
    if (!r) {
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
      throw RenderError(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    attach(r);
  }
  void close() {
    SDL_Renderer* r = renderer_;
    detach();
    if (r) SDL_DestroyRenderer(r);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }

  SDL_Surface* surface_ = nullptr;
  bool ownsVideo_ = false;
};

}  // namespace

std::unique_ptr<RenderBackend> createOffscreenBackend(int width, int height) {
  return std::make_unique<OffscreenBackend>(width, height);
}

}  // namespace eng
