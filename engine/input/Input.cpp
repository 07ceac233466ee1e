/*
 * Answers game code's input queries by forwarding each one to the current InputSystem, looked up
 * anew on each call, so no input state is kept here. When there is no system, the answers fall
 * back to idle values: an empty touch list, null, a zero position or false. touchCount and touch
 * both go through touches and so share its fallback.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace eng {

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  // Reached only by a value that is no enumerator, such as one cast from an int.
  return "?";
}

namespace {
// touches() returns a reference, so the empty list has to outlive the call.
const std::vector<Touch> kNoTouches;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::touch(int index) {
  const auto& all = touches();
  if (index < 0 || index >= static_cast<int>(all.size()))
    throw std::out_of_range("Input::touch(" + std::to_string(index) + "): there are " +
                            std::to_string(all.size()) + " touches this frame");
  // Returned as a copy, which stays valid after the next frame changes the list.
  return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
  auto* s = InputSystem::instance();
  return s ? s->touches() : kNoTouches;
}

// The pointer leads into the system's own list, so it must not be kept past the frame: frameBegin
// erases and appends touches there.
const Touch* Input::findTouch(int id) {
  auto* s = InputSystem::instance();
  return s ? s->findTouch(id) : nullptr;
}

Vec2 Input::mousePosition() {
  auto* s = InputSystem::instance();
  return s ? s->mousePosition() : Vec2{};
}

bool Input::mouseButton(int b) {
  auto* s = InputSystem::instance();
  return s && s->mouseButton(b);
}

bool Input::mouseButtonDown(int b) {
  auto* s = InputSystem::instance();
  return s && s->mouseButtonDown(b);
}

bool Input::mouseButtonUp(int b) {
  auto* s = InputSystem::instance();
  return s && s->mouseButtonUp(b);
}

bool Input::backPressed() {
  auto* s = InputSystem::instance();
  return s && s->backPressed();
}

bool Input::quitRequested() {
  auto* s = InputSystem::instance();
  return s && s->quitRequested();
}

bool Input::isOverInterface(int touchId) {
  auto* s = InputSystem::instance();
  return s && s->isOverInterface(touchId);
}

}  // namespace eng
