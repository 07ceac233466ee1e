/*
 * Runs an animation state machine over a shared, read-only controller. onLateFrame() picks a delta
 * and calls advance(), which binds the controller, enters a state if none is active, tries
 * transitions, moves time forward, writes the pose and then sends the events passed. Setters and
 * play() call bind() first, so slots_ lines up index for index with the controller's parameters.
 * Track writes and events can call back into this object, so generation_ is compared afterwards,
 * and a change ends the work in progress.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void Animator::describe(TypeBuilder<Animator>& b) {
  b.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("updateMode", &Animator::updateMode);
  b.op("Play", &Animator::playOp)
      .op("SetTrigger", &Animator::setTriggerOp)
      .op("ResetTrigger", &Animator::resetTriggerOp);
}

std::string Animator::where() const {
  std::string s = "animator";
  if (controller) s += " \"" + controller->name() + "\"";
  return s + " on \"" + gameObject().path() + "\"";
}

void Animator::complainOnce(const std::string& key, const std::string& message) const {
  // The key, not the message, decides what counts as a repeat: insert().second is true only the
  // first time, so a problem met on each frame costs one log line.
  if (complaints_.insert(key).second) Log::error(where() + ": " + message);
}

void Animator::bind() {
  if (bound_ == controller) return;
  bound_ = controller;
  slots_.clear();
  state_ = -1;
  time_ = 0;
  fresh_ = false;
  // Lets an advance() further up the call stack notice that its state is gone, also when the
  // controller was set to null.
  ++generation_;
  if (!bound_) return;
  for (const AnimParameter& p : bound_->parameters()) slots_.push_back({p.defaultNumber, p.defaultBool});
}

int Animator::param(std::string_view name, std::initializer_list<AnimParamType> accepted,
                    const char* call) const {
  if (!controller) {
    complainOnce("no controller", std::string(call) + "(\"" + std::string(name) + "\") without a controller");
    return -1;
  }
  int i = controller->findParameter(name);
  if (i < 0) {
    complainOnce("param " + std::string(name),
                 std::string(call) + ": no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  AnimParamType t = controller->parameters()[i].type;
  if (std::find(accepted.begin(), accepted.end(), t) == accepted.end()) {
    complainOnce(
        std::string(call) + " " + std::string(name),
        std::string(call) + ": \"" + std::string(name) + "\" is a " + animParamTypeName(t) + " parameter");
    return -1;
  }
  return i;
}

void Animator::setBool(std::string_view name, bool v) {
  bind();
  if (int i = param(name, {AnimParamType::Bool}, "setBool"); i >= 0) slots_[i].flag = v;
}

void Animator::setFloat(std::string_view name, float v) {
  bind();
  if (int i = param(name, {AnimParamType::Float}, "setFloat"); i >= 0) slots_[i].number = v;
}

void Animator::setInteger(std::string_view name, int v) {
  bind();
  if (int i = param(name, {AnimParamType::Int}, "setInteger"); i >= 0)
    slots_[i].number = static_cast<float>(v);
}

void Animator::setTrigger(std::string_view name) {
  bind();
  if (int i = param(name, {AnimParamType::Trigger}, "setTrigger"); i >= 0) slots_[i].flag = true;
}

void Animator::resetTrigger(std::string_view name) {
  bind();
  if (int i = param(name, {AnimParamType::Trigger}, "resetTrigger"); i >= 0) slots_[i].flag = false;
}

// Getters answer from the controller's defaults until the controller is bound.
bool Animator::getBool(std::string_view name) const {
  int i = param(name, {AnimParamType::Bool, AnimParamType::Trigger}, "getBool");
  if (i < 0) return false;
  return bound() ? slots_[i].flag : controller->parameters()[i].defaultBool;
}

float Animator::getFloat(std::string_view name) const {
  int i = param(name, {AnimParamType::Float}, "getFloat");
  if (i < 0) return 0;
  return bound() ? slots_[i].number : controller->parameters()[i].defaultNumber;
}

void Animator::play(std::string_view stateName) {
  bind();
  if (!bound_) {
    complainOnce("no controller", "play(\"" + std::string(stateName) + "\") without a controller");
    return;
  }
  int s = bound_->findState(stateName);
  if (s < 0) {
    complainOnce("state " + std::string(stateName), "play: no state \"" + std::string(stateName) + "\"");
    return;
  }
  enter(s);
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  if (!bound() || state_ < 0) return kNone;
  return bound_->states()[state_].name;
}

float Animator::normalizedTime() const {
  if (!bound() || state_ < 0) return 0;
  const AnimState& st = bound_->states()[state_];
  float len = st.clip >= 0 ? bound_->clips()[st.clip].length : 0;
  // Returning 1 without a usable length lets an exitTime of up to 1 pass at once on such a state,
  // while a larger one is not reached.
  return len > 0 ? static_cast<float>(time_ / len) : 1.f;
}

void Animator::enter(int state) {
  state_ = state;
  time_ = 0;
  fresh_ = true;
  ++generation_;
}

float Animator::stateSpeed() const {
  const AnimState& st = bound_->states()[state_];
  float s = speed * st.speed;
  if (st.speedParameter >= 0) s *= slots_[st.speedParameter].number;
  // The clamp keeps time from running backwards, which fireEvents relies on. With speed 2, state
  // speed 0.5 and a parameter of 3 the factor is 3; with a parameter of -1 it is 0.
  return std::max(0.f, s);
}

// An empty list holds, which leaves the decision to the exit time alone.
bool Animator::conditionsHold(const AnimTransition& t) const {
  for (const AnimCondition& c : t.conditions) {
    const Slot& v = slots_[c.parameter];
    bool isBool = bound_->parameters()[c.parameter].type == AnimParamType::Bool;
    bool ok = false;
    switch (c.op) {
      case AnimCondition::Op::TriggerSet:
        ok = v.flag;
        break;
      case AnimCondition::Op::Equal:
        ok = isBool ? v.flag == c.flag : v.number == c.number;
        break;
      case AnimCondition::Op::NotEqual:
        ok = isBool ? v.flag != c.flag : v.number != c.number;
        break;
      case AnimCondition::Op::Greater:
        ok = v.number > c.number;
        break;
      case AnimCondition::Op::Less:
        ok = v.number < c.number;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::checkTransitions() {
  // Triggers are cleared only after all conditions passed, so a transition held back by its exit
  // time or another condition leaves its trigger set for a later frame.
  auto tryFire = [this](const AnimTransition& t) {
    // Without this, an any-state transition whose condition stays true would restart its own
    // target every frame.
    if (t.from < 0 && t.to == state_ && !t.toSelf) return false;
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    if (!conditionsHold(t)) return false;
    for (const AnimCondition& c : t.conditions)
      if (c.op == AnimCondition::Op::TriggerSet) slots_[c.parameter].flag = false;
    enter(t.to);
    return true;
  };
  // Walking the list twice gives any-state transitions priority wherever they stand in it. The
  // return after the first that fires limits a call to one transition.
  for (const AnimTransition& t : bound_->transitions())
    if (t.from < 0 && tryFire(t)) return;
  for (const AnimTransition& t : bound_->transitions())
    if (t.from >= 0 && t.from == state_ && tryFire(t)) return;
}

void Animator::advance(float dt) {
  bind();
  if (!bound_) return;
  if (state_ < 0) enter(bound_->defaultState());
  // Runs before time moves, so exit times are judged on the time reached last frame, and a state
  // entered here still gets this frame's dt.
  checkTransitions();
  const AnimState& st = bound_->states()[state_];
  double prev = time_;
  time_ += static_cast<double>(std::max(0.f, dt)) * stateSpeed();
  // Copied and cleared before pose and events run: a handler that calls play() sets fresh_ again
  // for the new state, and clearing it later would lose that state's time 0 events.
  bool inclusive = fresh_;
  fresh_ = false;
  if (st.clip < 0) return;
  const AnimClip& clip = bound_->clips()[st.clip];
  bool looping = st.loop && clip.length > 0;
  // For length 2 and time 5, a looping state samples at 1 and a non-looping one stays at 2,
  // holding its last pose.
  float clipTime = looping ? static_cast<float>(std::fmod(time_, static_cast<double>(clip.length)))
                           : static_cast<float>(std::min<double>(time_, clip.length));
  uint64_t generation = generation_;
  // The pose goes first, so event handlers see the object as it looks at this time. A track may
  // itself end the state, and then its events are dropped.
  if (!applyPose(clip, clipTime) || generation != generation_) return;
  fireEvents(clip, looping, prev, time_, inclusive);
}

bool Animator::fireEvents(const AnimClip& clip, bool looping, double from, double to, bool inclusiveStart) {
  if (clip.events.empty()) return true;
  const uint64_t generation = generation_;
  // The range is open at the start and closed at the end, so an event on the border of two frames
  // fires in the earlier one only; a fresh state also includes its start.
  auto due = [&](double at) { return (inclusiveStart ? at >= from : at > from) && at <= to; };
  auto send = [&](const AnimEvent& e) {
    if (gameObject().sendMessage(e.op, e.arg) == 0)
      complainOnce("receiver " + e.op,
                   "clip \"" + clip.name + "\": no component offers the event operation \"" + e.op + "\"");
    return generation == generation_;
  };
  const double len = clip.length;
  if (!looping) {
    // With length 1, going from 0.9 to 1.2 covers 0.9 to 1 and fires an event at 1. The next frame
    // runs from 1 to 1, an empty range, so the end event does not repeat.
    from = std::min(from, len);
    to = std::min(to, len);
    for (const AnimEvent& e : clip.events)
      if (due(e.time) && !send(e)) return false;
    return true;
  }
  // Pass k covers [k·len, (k+1)·len]; its end and the next pass's start are distinct events.
  // Start one pass early: from / len may round up across a pass boundary.
  auto first = static_cast<int64_t>(std::floor(from / len)) - 1;
  // With length 1 and an event at 0.25, going from 0.9 to 2.3 visits passes 0 to 2: 0.25 is
  // already past, while 1.25 and 2.25 fire.
  auto last = static_cast<int64_t>(std::floor(to / len));
  constexpr int64_t kMaxPassesPerFrame = 10000;  // a near-zero clip length at high speed
  last = std::min(last, std::max<int64_t>(first, 0) + kMaxPassesPerFrame);
  for (int64_t k = std::max<int64_t>(first, 0); k <= last; ++k)
    for (const AnimEvent& e : clip.events)
      if (double at = static_cast<double>(k) * len + e.time; due(at) && !send(e)) return false;
  return true;
}

bool Animator::applyPose(const AnimClip& clip, float clipTime) {
  const uint64_t generation = generation_;
  for (const AnimTrack& t : clip.tracks) {
    applyTrack(t, clipTime);
    // A write can lead back into onDisable() or enter(), and later tracks of the old clip must not
    // overwrite what followed.
    if (generation != generation_) return false;
  }
  return true;
}

namespace {
// Overwrites the track's channels of `v`; true when anything changed.
template <size_t N>
bool writeChannels(float (&v)[N], const AnimTrack& t, const std::array<float, 4>& s) {
  // Samples are packed from index 0 while the target is offset: for localPosition.y, firstChannel
  // 1 and channels 1 put s[0] into v[1]. Other channels keep their value, so separate tracks can
  // drive x and y. The caller must ensure that firstChannel + channels does not exceed N.
  bool changed = false;
  for (int c = 0; c < t.channels; ++c) {
    float& dst = v[t.firstChannel + c];
    changed = changed || dst != s[c];
    dst = s[c];
  }
  return changed;
}

int channelsOf(FieldKind k) {
  switch (k) {
    case FieldKind::Float:
    case FieldKind::Int:
      return 1;
    case FieldKind::Vec2:
      return 2;
    case FieldKind::Vec3:
      return 3;
    case FieldKind::Color:
      return 4;
    default:
      return 0;
  }
}
}  // namespace

void Animator::applyTrack(const AnimTrack& t, float clipTime) {
  GameObject* target = &gameObject();
  if (!t.path.empty()) {
    Transform* found = transform().find(t.path);
    if (!found) {
      complainOnce("path " + t.path, "no descendant \"" + t.path + "\" for the track \"" + t.property + "\"");
      return;
    }
    target = &found->gameObject();
  }
  Transform& tr = target->transform();
  using T = AnimTrack::Target;
  switch (t.target) {
    case T::LocalPosition:
    case T::LocalScale: {
      Vec3 p = t.target == T::LocalPosition ? tr.localPosition() : tr.localScale();
      float v[3] = {p.x, p.y, p.z};
      if (!writeChannels(v, t, t.sample(clipTime))) return;
      if (t.target == T::LocalPosition)
        tr.setLocalPosition({v[0], v[1], v[2]});
      else
        tr.setLocalScale({v[0], v[1], v[2]});
      return;
    }
    case T::LocalRotation: {
      float r = t.sample(clipTime)[0];
      if (r != tr.localRotation()) tr.setLocalRotation(r);
      return;
    }
    case T::Active:
      target->setActive(t.sampleFlag(clipTime));
      return;
    case T::Field:
      break;
  }
  // The first component that has the field takes the track; with no component name given, any type
  // qualifies. A field found but of the wrong kind ends the search instead of trying the next
  // component.
  for (auto& c : target->components()) {
    const ComponentType* type = c->type();
    if (!type || (!t.component.empty() && type->name != t.component)) continue;
    const FieldDesc* f = type->field(t.field);
    if (!f) continue;
    const std::string key = "field " + t.path + ":" + t.property;
    if (f->kind == FieldKind::Bool) {
      if (!t.boolean) {
        complainOnce(
            key, "the track \"" + t.property + "\" needs true/false keys for the " + type->name + " field");
        return;
      }
      *static_cast<bool*>(f->address(*c)) = t.sampleFlag(clipTime);
      return;
    }
    int n = channelsOf(f->kind);
    // Checked here because the field's kind is known only at run time. A .a channel has
    // firstChannel 3, so 3 + 1 fits a Color with 4 but not a Vec3 with 3.
    if (n == 0 || t.boolean || t.firstChannel + t.channels > n) {
      complainOnce(key, "the track \"" + t.property + "\" does not fit the " + type->name + " field \"" +
                            t.field + "\" (" + fieldKindName(f->kind) + ")");
      return;
    }
    void* at = f->address(*c);
    std::array<float, 4> s = t.sample(clipTime);
    switch (f->kind) {
      case FieldKind::Float:
        *static_cast<float*>(at) = s[0];
        break;
      case FieldKind::Int:
        *static_cast<int*>(at) = static_cast<int>(std::lround(s[0]));
        break;
      case FieldKind::Vec2: {
        auto& v = *static_cast<Vec2*>(at);
        float a[2] = {v.x, v.y};
        writeChannels(a, t, s);
        v = {a[0], a[1]};
        break;
      }
      case FieldKind::Vec3: {
        auto& v = *static_cast<Vec3*>(at);
        float a[3] = {v.x, v.y, v.z};
        writeChannels(a, t, s);
        v = {a[0], a[1], a[2]};
        break;
      }
      case FieldKind::Color: {
        auto& v = *static_cast<Color*>(at);
        float a[4] = {v.r, v.g, v.b, v.a};
        writeChannels(a, t, s);
        v = {a[0], a[1], a[2], a[3]};
        break;
      }
      default:
        break;
    }
    return;
  }
  complainOnce("field " + t.path + ":" + t.property,
               "\"" + target->name() + "\" has no " + (t.component.empty() ? "component" : t.component) +
                   " with a field \"" + t.field + "\" for the track \"" + t.property + "\"");
}

// The bump stops an advance() in progress when one of its own tracks or events caused the
// disabling; slots_ is deliberately untouched.
void Animator::onDisable() {
  state_ = -1;
  time_ = 0;
  fresh_ = false;
  ++generation_;
}

void Animator::onLateFrame() {
  bool unscaled = updateMode == "unscaled";
  if (!unscaled && updateMode != "scaled")
    complainOnce("updateMode",
                 "updateMode \"" + updateMode + "\" is neither \"scaled\" nor \"unscaled\"; using scaled");
  advance(unscaled ? Time::unscaledDelta() : Time::delta());
}

}  // namespace eng
