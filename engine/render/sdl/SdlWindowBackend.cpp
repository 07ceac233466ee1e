/*
 * Opens a desktop window with an SDL renderer and leaves the painting to the Canvas base, which
 * gets the renderer through attach(). The constructor starts video, then makes the window, then
 * the renderer, and the destructor undoes these in reverse. A constructor that throws never
 * reaches its own destructor, so each failing step releases what came before it.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlCanvas.h"

namespace eng {

namespace {

class WindowBackend final : public sdl::Canvas {
 public:
  explicit WindowBackend(const WindowOptions& o) {
    if (o.width <= 0 || o.height <= 0)
      throw RenderError("window size " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                        " is not valid");
    // SDL counts subsystem starts, so this one needs exactly one SDL_QuitSubSystem, on a later
    // failure or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw RenderError(std::string("cannot open a window: SDL video did not start: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                               o.height, flags);
    if (!window_) {
      // Copied first, since the cleanup calls below may change SDL's error text.
      std::string err = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw RenderError("cannot open a window: " + err);
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, rflags);
    if (!r && o.allowSoftware) {
      Log::warn(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
      // The second try asks for neither acceleration nor vsync, so `o.vsync` has no effect on this
      // path.
      r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
      std::string err = SDL_GetError();
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw RenderError("cannot create a renderer for the window: " + err);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    name_ = std::string("window (") + (info.name ? info.name : "?") + ")";
    attach(r);
  }

  ~WindowBackend() override {
    // Read before detach(), so destroying the renderer does not depend on what detach() leaves in
    // `renderer_`.
    SDL_Renderer* r = renderer_;
    detach();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string name() const override { return name_; }
  bool isWindow() const override { return true; }
  void present() override { SDL_RenderPresent(renderer_); }

  float pixelRatio() const override {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Target pixels per window unit: a 1600 pixel target in an 800 unit window gives 2. A zero
    // width gives 1 instead of dividing by zero.
    return ww > 0 ? size_.x / static_cast<float>(ww) : 1.f;
  }

  void toggleFullscreen() override {
    bool full = fullscreen();
    // Flags of 0 mean back to a normal window. A failure is only logged.
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      Log::warn(std::string("cannot change full screen: ") + SDL_GetError());
  }
  bool fullscreen() const override {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  }

 private:
  SDL_Window* window_ = nullptr;
  std::string name_;
};

}  // namespace

std::unique_ptr<RenderBackend> createWindowBackend(const WindowOptions& options) {
  return std::make_unique<WindowBackend>(options);
}

}  // namespace eng
