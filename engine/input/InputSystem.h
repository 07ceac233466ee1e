#pragma once
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/input/RawEvent.h"

namespace eng {

class Engine;

// Turns the raw events queued since the last frame into this frame's input state (read through
// eng::Input) at frameBegin. Every event arrives through push(), from the sources polled first.
//
// A pointer changes phase at most once per frame, so game code never misses a step: the events
// of a pointer that would end or move a touch in the frame it began (a tap within one frame, say)
// wait for the next frame, and so does everything after them for that pointer.
//
// The app going to the background (or losing focus) cancels every touch and calls
// Engine::appPause(true) once; coming back calls appPause(false) once.
//
// The owner adds it to the engine (engine.addSystem) and removes it before destroying it.
class InputSystem : public EngineSystem {
 public:
  // After the render system (-1000), which makes the screen size current; before the interface.
  static constexpr int kPriority = -900;

  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The most recently created input system still alive, or null: a front-end for components
  // that read the pointer, which the platform, not the scene, provides.
  static InputSystem* instance();

  int priority() const override { return kPriority; }
  void frameBegin() override;

  void push(RawEvent e);
  void addSource(std::unique_ptr<InputSource> source);
  // Every source has finished (and nothing is left queued).
  bool sourcesFinished() const;

  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* findTouch(int id) const;
  Vec2 mousePosition() const { return mouse_; }
  bool mouseButton(int b) const { return valid(b) && held_[b]; }
  bool mouseButtonDown(int b) const { return valid(b) && down_[b]; }
  bool mouseButtonUp(int b) const { return valid(b) && up_[b]; }
  bool backPressed() const { return back_; }
  bool quitRequested() const { return quit_; }
  bool appInBackground() const { return background_; }

  // The interface marks touches that began on it (see Input::isOverInterface).
  void markOverInterface(int touchId);
  bool isOverInterface(int touchId) const;

 private:
  static bool valid(int b) { return b >= 0 && b < 3; }
  Touch* live(int id);
  // False when the event has to wait for the next frame.
  bool applyPointer(const RawEvent& e);
  void apply(const RawEvent& e);
  void runCall(const RawEvent& e);
  void cancelAll();

  Engine& engine_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  std::vector<RawEvent> queue_, carried_;
  std::vector<Touch> touches_;
  std::set<int> overInterface_;
  Vec2 mouse_;
  std::array<bool, 3> held_{}, down_{}, up_{};
  bool back_ = false, quit_ = false, background_ = false;
  InputSystem* previous_ = nullptr;
};

}  // namespace eng
