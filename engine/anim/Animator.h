#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {

// Plays an AnimatorController on its object: parameters drive transitions between states,
// each state plays a clip whose tracks pose the object (and descendants by path) and whose
// events send operations by name to the object.
//
// Evaluated once per frame in onLateFrame, so parameters set in onFrame or by routines act in
// the same frame. Per frame: the first transition whose conditions hold fires (any-state
// transitions first, then those of the current state, in file order; only the triggers it
// tests are consumed), then the current state advances and its events and pose apply.
// An event fires exactly once each time playback passes its time, including time 0 when a
// state is entered, the clip end, and every iteration of a looping state, even when one
// frame jumps over several.
//
// Disabling (or deactivating the object) stops evaluation; re-enabling starts again from the
// default state at time 0. Parameters keep their values across that. play() while disabled
// chooses the state it starts from. Assigning another controller starts afresh with that
// controller's parameter defaults.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;
  // "scaled": Time::delta() (stops while the time scale is 0); "unscaled": Time::unscaledDelta(),
  // for interface animations that run while the game is paused.
  std::string updateMode = "scaled";

  static void describe(TypeBuilder<Animator>& b);

  void setBool(std::string_view name, bool v);
  void setFloat(std::string_view name, float v);
  void setInteger(std::string_view name, int v);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getBool(std::string_view name) const;  // bools and triggers (set, not yet consumed)
  float getFloat(std::string_view name) const;

  // Enters the state at time 0 (again, if it is the current one). Unknown names are logged.
  void play(std::string_view stateName);
  // "" until a state has been entered.
  const std::string& currentState() const;
  // Seconds played in the current state divided by its clip length. It keeps growing past 1
  // (2.5 on a looping state = halfway through the third pass); 1 for a state without a clip
  // or with a clip of length 0.
  float normalizedTime() const;
  float stateTime() const { return static_cast<float>(time_); }

  // One evaluation by dt seconds of animator time (before `speed`); onLateFrame calls it.
  void advance(float dt);

  void onDisable() override;
  void onLateFrame() override;

 private:
  struct Slot {
    float number = 0;
    bool flag = false;
  };
  void bind();  // (re)reads parameters when the controller changed
  // Index of the parameter if it exists with one of the accepted types, else -1 (logged once).
  int param(std::string_view name, std::initializer_list<AnimParamType> accepted, const char* call) const;
  bool bound() const { return bound_ && bound_ == controller; }
  void playOp(const std::string& s) { play(s); }
  void setTriggerOp(const std::string& s) { setTrigger(s); }
  void resetTriggerOp(const std::string& s) { resetTrigger(s); }
  void enter(int state);
  bool conditionsHold(const AnimTransition& t) const;
  void checkTransitions();
  // False when an event left the state or disabled the animator.
  bool fireEvents(const AnimClip& clip, bool looping, double from, double to, bool inclusiveStart);
  // False when a track deactivated the animated object.
  bool applyPose(const AnimClip& clip, float clipTime);
  void applyTrack(const AnimTrack& track, float clipTime);
  std::string where() const;
  void complainOnce(const std::string& key, const std::string& message) const;
  float stateSpeed() const;

  // Held so that a new controller can never reuse the old one's address unnoticed.
  std::shared_ptr<const AnimatorController> bound_;
  std::vector<Slot> slots_;
  mutable std::set<std::string, std::less<>> complaints_;
  int state_ = -1;           // -1: not entered since the last enable
  double time_ = 0;          // seconds into the state, not wrapped
  bool fresh_ = false;       // entered and not yet advanced: events at time 0 are still due
  uint64_t generation_ = 0;  // bumped on every state entry and on disable
};

}  // namespace eng
