// The page's pointer, key and visibility events (queued by the web runtime) as raw input.
// Positions arrive in canvas pixels. The mouse's left button and every finger are pointers: the
// mouse takes pointer 0 when it is free, a finger the lowest id no other pointer holds, so one
// finger on a phone is pointer 0 and a second one can press a control while the first aims.
#include <emscripten.h>

#include <map>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/WindowEventSource.h"

namespace eng {

namespace {

// clang-format off
// Moves up to `max` queued events (5 numbers each: kind, id, x, y, mouse) into `out`.
EM_JS(int, dg_take_input, (double* out, int max), {
  var q = Module.dg.input;
  var n = Math.min(max, Math.floor(q.length / 5));
  for (var i = 0; i < n * 5; ++i) HEAPF64[(out >> 3) + i] = q[i];
  q.splice(0, n * 5);
  return n;
});
// clang-format on

class WebEventSource final : public InputSource {
 public:
  void poll(InputSystem& into) override {
    constexpr int kBatch = 64;
    double buf[kBatch * 5];
    for (;;) {
      int n = dg_take_input(buf, kBatch);
      for (int i = 0; i < n; ++i) handle(buf + i * 5, into);
      if (n < kBatch) break;
    }
  }

 private:
  enum Kind { Down, Move, Up, Cancel, Hover, ButtonDown, ButtonUp, Back, Background, Foreground };

  void handle(const double* e, InputSystem& into) {
    using K = RawEvent::Kind;
    const int kind = static_cast<int>(e[0]);
    const long long browserId = static_cast<long long>(e[1]);
    const Vec2 p{static_cast<float>(e[2]), static_cast<float>(e[3])};
    const bool mouse = e[4] != 0;
    switch (kind) {
      case Down: {
        if (pointers_.count(browserId)) break;
        // A finger holding pointer 0 keeps it; the mouse then only moves the cursor.
        int id = freeId();
        if (mouse && id != 0) break;
        pointers_[browserId] = id;
        into.push(RawEvent::down(id, p));
        break;
      }
      case Move:
      case Up:
      case Cancel: {
        auto it = pointers_.find(browserId);
        if (it == pointers_.end()) break;
        if (kind == Move) {
          into.push(RawEvent::move(it->second, p));
          break;
        }
        into.push(kind == Up ? RawEvent::up(it->second, p) : RawEvent::cancel(it->second));
        pointers_.erase(it);
        break;
      }
      case Hover:
        into.push(RawEvent::pointer(K::MouseMove, 0, p));
        break;
      case ButtonDown:
        into.push(RawEvent::pointer(K::MouseButtonDown, static_cast<int>(browserId), p));
        break;
      case ButtonUp:
        into.push(RawEvent::pointer(K::MouseButtonUp, static_cast<int>(browserId), p));
        break;
      case Back:
        into.push(RawEvent::simple(K::Back));
        break;
      case Background:
        // The input system cancels every touch; their ups may never come.
        pointers_.clear();
        into.push(RawEvent::simple(K::AppBackground));
        break;
      case Foreground:
        into.push(RawEvent::simple(K::AppForeground));
        break;
      default:
        break;
    }
  }

  int freeId() const {
    for (int id = 0;; ++id) {
      bool taken = false;
      for (auto& [browser, pointer] : pointers_) taken = taken || pointer == id;
      if (!taken) return id;
    }
  }

  std::map<long long, int> pointers_;  // browser pointer id -> engine pointer id
};

}  // namespace

// Full screen is the page's own control (and the browser's F11).
std::unique_ptr<InputSource> createWindowEventSource(std::function<void()>) {
  return std::make_unique<WebEventSource>();
}

}  // namespace eng
