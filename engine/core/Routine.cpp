/*
 * Implements ownership of the coroutine frame and the factories that describe what a routine waits
 * for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn its type; swallowing it here ends the routine without throwing into
    // whoever resumed it.
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::error("routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

RoutineAwaiter wait(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::ScaledSeconds;
  // An absolute time, fixed when wait() is called.
  w.until = Time::time() + seconds;
  return {std::move(w)};
}

RoutineAwaiter waitReal(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealSeconds;
  w.until = Time::realtime() + seconds;
  return {std::move(w)};
}

RoutineAwaiter nextFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Frame;
  // Records the current frame, so the resume can be held until a later one.
  w.afterFrame = Time::frameCount();
  return {std::move(w)};
}

}  // namespace eng
