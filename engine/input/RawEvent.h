#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace eng {

// One input event as a platform (or a script) reports it, before the frame's state is built.
// Positions are target pixels. Pointer 0 is the primary pointer (the mouse's left button).
struct RawEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    MouseMove,  // the mouse moved with its left button up (hover)
    MouseButtonDown,
    MouseButtonUp,  // buttons 1 (right) and 2 (middle); 0 is pointer 0
    Back,
    Quit,
    AppBackground,
    AppForeground,
    Call,  // send operation `op` with `arg` to object `target`
  };
  Kind kind = Kind::PointerMove;
  int id = 0;  // pointer id, or mouse button
  Vec2 position;
  std::string target, op;  // Call: an object path ("/Root/Child"), a name, or "tag:TAG"
  Value arg;
  std::string origin;  // where it came from ("file:line"), for messages

  static RawEvent pointer(Kind k, int id, Vec2 p) {
    RawEvent e;
    e.kind = k;
    e.id = id;
    e.position = p;
    return e;
  }
  static RawEvent down(int id, Vec2 p) { return pointer(Kind::PointerDown, id, p); }
  static RawEvent move(int id, Vec2 p) { return pointer(Kind::PointerMove, id, p); }
  static RawEvent up(int id, Vec2 p) { return pointer(Kind::PointerUp, id, p); }
  static RawEvent cancel(int id) { return pointer(Kind::PointerCancel, id, {}); }
  static RawEvent simple(Kind k) {
    RawEvent e;
    e.kind = k;
    return e;
  }
  static RawEvent call(std::string target, std::string op, Value arg = {}) {
    RawEvent e;
    e.kind = Kind::Call;
    e.target = std::move(target);
    e.op = std::move(op);
    e.arg = std::move(arg);
    return e;
  }
  bool isPointer() const { return kind <= Kind::PointerCancel; }
};

// Something that feeds raw events in: the window's event queue, a script. Polled at the start
// of every frame, in the order the sources were added.
class InputSystem;
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void poll(InputSystem& into) = 0;
  // Nothing more will come (a script that has played every line).
  virtual bool finished() const { return false; }
};

}  // namespace eng
