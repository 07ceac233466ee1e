#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* touchPhaseName(TouchPhase p);

// One finger (or the mouse's primary button) on the screen, as seen in this frame.
// Positions are target pixels, y down, origin top-left; Camera::screenToWorld converts them.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the previous frame (zero in the Began frame)
  Vec2 startPosition;  // where it began
};

// This frame's input, for game code. Read-only; the InputSystem fills it at the start of every
// frame from the events queued since the previous one. Without an InputSystem everything reads
// as idle.
//
// Pointer id 0 is the primary pointer: the mouse's left button is touch 0, and touch 0 is mouse
// button 0. So code written for touches works with a mouse and the other way round. Other
// fingers get other ids; an id stays the same for the whole length of its touch.
class Input {
 public:
  // Touches in the order they began. A touch that ended is reported once, Ended or Canceled,
  // and is gone the next frame. One that did not move this frame is Stationary.
  static int touchCount();
  // Throws std::out_of_range for an index outside 0 .. touchCount() - 1.
  static Touch touch(int index);
  static const std::vector<Touch>& touches();
  // The touch with this id this frame, or null.
  static const Touch* findTouch(int id);

  static Vec2 mousePosition();
  // Buttons 0 (left), 1 (right), 2 (middle): held now / went down this frame / went up.
  static bool mouseButton(int button);
  static bool mouseButtonDown(int button);
  static bool mouseButtonUp(int button);

  // Escape or the system back button went down this frame.
  static bool backPressed();
  // The window or the system asked the app to quit (also passed on to Engine::requestQuit).
  static bool quitRequested();

  // True when touch `id` began on an interface element that takes touches (a button, a slider,
  // any raycast target of a canvas), for the touch's whole length, even once it has moved off
  // the element. Such a touch is not a touch on the play area.
  static bool isOverInterface(int touchId = 0);
};

}  // namespace eng
