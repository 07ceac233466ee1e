#pragma once
#include <functional>
#include <map>

#include "engine/input/RawEvent.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

// The desktop (and SDL mobile) event queue as raw input events. Positions come out in target
// pixels: mouse coordinates are scaled from window points by the window's pixel density, finger
// coordinates from SDL's normalised 0..1 range to the window's size in pixels.
//
// The left mouse button is pointer 0. Fingers take the lowest id no other pointer holds (so a
// single finger on a phone is pointer 0 too). Mouse events SDL synthesises from touches, and
// touches it synthesises from the mouse, are ignored, so one contact is never reported twice.
class SdlEventSource : public InputSource {
 public:
  // `window` converts positions; null means the window each event names.
  explicit SdlEventSource(SDL_Window* window = nullptr);

  std::function<void()> onToggleFullscreen;    // F11
  std::function<void(int w, int h)> onResize;  // new size in pixels

  void poll(InputSystem& into) override;
  // One event (poll calls it for each queued one).
  void handle(const SDL_Event& e, InputSystem& into);

 private:
  Vec2 pixelScale(unsigned windowId) const;  // target pixels per window point
  Vec2 pixelSize(unsigned windowId) const;
  int freeId() const;

  SDL_Window* window_;
  std::map<long long, int> fingers_;  // SDL finger id -> pointer id
  bool mouseDown_ = false;
};

}  // namespace eng
