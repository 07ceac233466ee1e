/*
 * Drains SDL's event queue and turns mouse, finger, key, window and application events into
 * RawEvents for the InputSystem. poll() hands each queued event to handle(), which converts
 * positions to pixels with pixelScale() or pixelSize() and works out which pointer id they belong
 * to. mouseDown_ and fingers_ together record the ids in use, and freeId() reads both, so they
 * have to change along with each down and up that is pushed. Resizes and the fullscreen key go to
 * callbacks instead of the input system.
 */
#include "engine/input/SdlEventSource.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/input/WindowEventSource.h"

namespace eng {

SdlEventSource::SdlEventSource(SDL_Window* window) : window_(window) {
  // One contact, one report: we take fingers and the mouse from their own events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // With the trap on, Android's back button arrives as an SDLK_AC_BACK key, which handle() turns
  // into Back, instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void SdlEventSource::poll(InputSystem& into) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, into);
}

Vec2 SdlEventSource::pixelSize(unsigned windowId) const {
  SDL_Window* w = window_ ? window_ : SDL_GetWindowFromID(windowId);
  if (!w) return {};
  int pw = 0, ph = 0;
  SDL_GetWindowSizeInPixels(w, &pw, &ph);
  return {static_cast<float>(pw), static_cast<float>(ph)};
}

// Divides pixels by window points: 1600 pixels over 800 points give 2, so a click at x = 100 lands
// at 200. Without a window or with an empty one the scale is 1, which avoids a division by zero.
Vec2 SdlEventSource::pixelScale(unsigned windowId) const {
  SDL_Window* w = window_ ? window_ : SDL_GetWindowFromID(windowId);
  if (!w) return {1, 1};
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  Vec2 px = pixelSize(windowId);
  if (ww <= 0 || wh <= 0 || px.x <= 0 || px.y <= 0) return {1, 1};
  return {px.x / static_cast<float>(ww), px.y / static_cast<float>(wh)};
}

// Tries ids from 0 upwards until nobody holds one: with the mouse down and fingers on 1 and 3 the
// answer is 2.
int SdlEventSource::freeId() const {
  for (int id = 0;; ++id) {
    bool taken = id == 0 && mouseDown_;
    for (auto& [finger, pointer] : fingers_) taken = taken || pointer == id;
    if (!taken) return id;
  }
}

void SdlEventSource::handle(const SDL_Event& e, InputSystem& into) {
  using K = RawEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      Vec2 s = pixelScale(e.button.windowID);
      Vec2 p{static_cast<float>(e.button.x) * s.x, static_cast<float>(e.button.y) * s.y};
      bool isDown = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (isDown) {
          // A finger holding pointer 0 keeps it; the mouse then only moves the cursor.
          if (mouseDown_ || freeId() != 0) break;
          mouseDown_ = true;
          into.push(RawEvent::down(0, p));
        } else if (mouseDown_) {
          // Only a press that was pushed gets an up. A press refused above, or forgotten on focus
          // loss, ends without a report.
          mouseDown_ = false;
          into.push(RawEvent::up(0, p));
        }
      } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
        RawEvent r = RawEvent::pointer(isDown ? K::MouseButtonDown : K::MouseButtonUp,
                                       e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, p);
        into.push(r);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Vec2 s = pixelScale(e.motion.windowID);
      Vec2 p{static_cast<float>(e.motion.x) * s.x, static_cast<float>(e.motion.y) * s.y};
      if (mouseDown_)
        into.push(RawEvent::move(0, p));
      else
        into.push(RawEvent::pointer(K::MouseMove, 0, p));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Vec2 size = pixelSize(e.tfinger.windowID);
      Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
      auto key = static_cast<long long>(e.tfinger.fingerId);
      auto it = fingers_.find(key);
      if (e.type == SDL_FINGERDOWN) {
        // A repeated down for a tracked finger is dropped, so one finger cannot hold two pointer
        // ids.
        if (it != fingers_.end()) break;
        int id = freeId();
        fingers_[key] = id;
        into.push(RawEvent::down(id, p));
      } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          into.push(RawEvent::move(it->second, p));
        } else {
          into.push(RawEvent::up(it->second, p));
          // Erased after the up has read the id; from here the next finger may take it.
          fingers_.erase(it);
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      // A held key counts once, so it cannot go back several times or flip full screen to and fro.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        into.push(RawEvent::simple(K::Back));
      else if (e.key.keysym.sym == SDLK_F11 && onToggleFullscreen)
        onToggleFullscreen();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (onResize) {
            Vec2 px = pixelSize(e.window.windowID);
            onResize(static_cast<int>(px.x), static_cast<int>(px.y));
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The input system cancels every touch; ups may never come (released elsewhere).
          fingers_.clear();
          mouseDown_ = false;
          into.push(RawEvent::simple(K::AppBackground));
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          into.push(RawEvent::simple(K::AppForeground));
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      fingers_.clear();
      mouseDown_ = false;
      into.push(RawEvent::simple(K::AppBackground));
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      into.push(RawEvent::simple(K::AppForeground));
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      into.push(RawEvent::simple(K::Quit));
      break;
    default:
      break;
  }
}

}  // namespace eng

namespace eng {

std::unique_ptr<InputSource> createWindowEventSource(std::function<void()> onToggleFullscreen) {
  auto events = std::make_unique<SdlEventSource>();
  events->onToggleFullscreen = std::move(onToggleFullscreen);
  return events;
}

}  // namespace eng
