/*
 * Builds each frame's input state from raw events. push only queues; frameBegin clears what lasts
 * one frame, polls the sources, then replays the events carried over from the last frame followed
 * by the new ones, pointer events through applyPointer and the others through apply. An event that
 * applyPointer refuses goes to carried_ and is tried again next frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
InputSystem* g_instance = nullptr;
}

// previous_ keeps the system that was current before, so the destructor can make it current again.
InputSystem::InputSystem(Engine& engine) : engine_(engine), previous_(g_instance) { g_instance = this; }

InputSystem::~InputSystem() {
  if (g_instance == this) g_instance = previous_;
}

InputSystem* InputSystem::instance() { return g_instance; }

void InputSystem::push(RawEvent e) {
  using K = RawEvent::Kind;
  // Renaming the left button here gives mouse and touch one path through applyPointer, which sets
  // touch 0 and button 0 together.
  if ((e.kind == K::MouseButtonDown || e.kind == K::MouseButtonUp) &&
      e.id == 0)  // the left button is pointer 0
    e.kind = e.kind == K::MouseButtonDown ? K::PointerDown : K::PointerUp;
  queue_.push_back(std::move(e));
}

void InputSystem::addSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }

bool InputSystem::sourcesFinished() const {
  // Carried events still have to be applied: after a script's final tap, the up is waiting here
  // for one more frame.
  if (!queue_.empty() || !carried_.empty()) return false;
  return std::all_of(sources_.begin(), sources_.end(), [](auto& s) { return s->finished(); });
}

const Touch* InputSystem::findTouch(int id) const {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

Touch* InputSystem::live(int id) {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void InputSystem::markOverInterface(int touchId) {
  // An id without a touch is ignored, because marks are erased only along with their touch; a
  // stray one would stick to a later touch with the same id.
  if (findTouch(touchId)) overInterface_.insert(touchId);
}

bool InputSystem::isOverInterface(int touchId) const { return overInterface_.count(touchId) > 0; }

void InputSystem::frameBegin() {
  // Last frame's endings leave; everything else is Stationary until an event says otherwise.
  std::erase_if(touches_, [this](const Touch& t) {
    bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (gone) overInterface_.erase(t.id);
    return gone;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // held_, mouse_, quit_ and background_ are not reset, since they describe lasting state and not
  // this frame's changes.
  down_ = {};
  up_ = {};
  back_ = false;

  for (auto& s : sources_) s->poll(*this);

  // Carried events are older, so they go first. Both members are emptied before the loop: carried_
  // can collect for the next frame, and anything pushed while a call runs waits in queue_.
  std::vector<RawEvent> events;
  events.swap(carried_);
  for (auto& e : queue_) events.push_back(std::move(e));
  queue_.clear();

  std::set<int> waiting;  // pointers whose next event belongs to the next frame
  for (auto& e : events) {
    if (!e.isPointer()) {
      apply(e);
      continue;
    }
    // Once one event of a pointer waits, its later ones wait too, or they would overtake it. Down,
    // up, down for pointer 0 in one batch gives Began in frame 1, Ended in frame 2 and a new Began
    // in frame 3.
    if (waiting.count(e.id) || !applyPointer(e)) {
      waiting.insert(e.id);
      carried_.push_back(std::move(e));
    }
  }
}

bool InputSystem::applyPointer(const RawEvent& e) {
  using K = RawEvent::Kind;
  Touch* t = live(e.id);
  bool primary = e.id == 0;
  switch (e.kind) {
    case K::PointerDown:
      if (t) {
        // A second down without an up: the platform lost the up. End the old touch first.
        if (t->phase != TouchPhase::Began && t->phase != TouchPhase::Ended &&
            t->phase != TouchPhase::Canceled) {
          t->phase = TouchPhase::Ended;
          if (primary) {
            held_[0] = false;
            up_[0] = true;
          }
        }
        // The new down waits even if the old touch has just ended, as that touch must be reported
        // and removed before its id can begin again.
        return false;
      }
      touches_.push_back({e.id, TouchPhase::Began, e.position, {}, e.position});
      if (primary) {
        held_[0] = true;
        down_[0] = true;
        mouse_ = e.position;
      }
      return true;
    case K::PointerMove:
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;  // stray
      // Waiting keeps the Began frame free of movement, with deltaPosition still zero.
      if (t->phase == TouchPhase::Began) return false;
      // Several moves in one frame add up: x going from 10 to 14 and then to 20 gives 4 + 6 = 10.
      // Moving back to the start gives zero, which counts as Stationary.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = t->deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
      if (primary) mouse_ = e.position;
      return true;
    case K::PointerUp:
    case K::PointerCancel: {
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      if (t->phase == TouchPhase::Began) return false;
      bool cancel = e.kind == K::PointerCancel;
      // RawEvent::cancel carries a zero position, so a canceled touch stays at its last place and
      // does not jump to the corner.
      if (!cancel) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      if (primary) {
        held_[0] = false;
        up_[0] = true;
        mouse_ = t->position;
      }
      return true;
    }
    default:
      return true;
  }
}

// Canceled touches stay listed until the next frameBegin, so game code can see them end. Held
// buttons get their up edge here and do not depend on an up event arriving later.
void InputSystem::cancelAll() {
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) t.phase = TouchPhase::Canceled;
  for (int b = 0; b < 3; ++b)
    if (held_[b]) {
      held_[b] = false;
      up_[b] = true;
    }
  // Pointer events still waiting belong to touches that no longer exist.
  std::erase_if(carried_, [](const RawEvent& e) { return e.isPointer(); });
}

void InputSystem::apply(const RawEvent& e) {
  using K = RawEvent::Kind;
  switch (e.kind) {
    case K::MouseMove:
      mouse_ = e.position;
      break;
    case K::MouseButtonDown:
    case K::MouseButtonUp: {
      if (e.id < 1 || e.id > 2) {
        Log::warn("input: mouse button " + std::to_string(e.id) + " ignored (buttons are 0, 1, 2)");
        break;
      }
      bool isDown = e.kind == K::MouseButtonDown;
      held_[e.id] = isDown;
      (isDown ? down_ : up_)[e.id] = true;
      mouse_ = e.position;
      break;
    }
    case K::Back:
      back_ = true;
      break;
    case K::Quit:
      quit_ = true;
      engine_.requestQuit();
      break;
    case K::AppBackground:
      // A repeated background event stops here, so appPause(true) runs once per trip to the
      // background. The touches are canceled before that call.
      if (background_) break;
      background_ = true;
      cancelAll();
      engine_.appPause(true);
      break;
    case K::AppForeground:
      if (!background_) break;
      background_ = false;
      engine_.appPause(false);
      break;
    case K::Call:
      runCall(e);
      break;
    default:
      break;
  }
}

void InputSystem::runCall(const RawEvent& e) {
  std::string where = e.origin.empty() ? "input" : e.origin;
  GameObject* target = nullptr;
  std::string_view name = e.target;
  if (name.starts_with("tag:")) {
    target = engine_.findWithTag(name.substr(4));
  } else if (name.starts_with('/')) {
    name.remove_prefix(1);
    if (name.find('/') != std::string_view::npos) {
      target = engine_.find(name);
    } else {
      // "/Canvas" has no slash left once the first is removed, so only active roots are compared
      // and the first match wins. "/Canvas/Start" goes to Engine::find as "Canvas/Start".
      for (GameObject* r : engine_.roots())
        if (r->name() == name && r->activeInHierarchy()) {
          target = r;
          break;
        }
    }
  } else {
    target = engine_.find(name);
  }
  if (!target) {
    Log::error(where + ": call " + e.op + ": no active object \"" + e.target + "\"");
    return;
  }
  if (target->sendMessage(e.op, e.arg) == 0)
    Log::warn(where + ": call " + e.op + ": no component of \"" + target->path() + "\" offers it");
}

}  // namespace eng
