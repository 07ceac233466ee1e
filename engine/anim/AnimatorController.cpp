/*
 * Turns controller JSON into an AnimatorController and answers what playback asks of it: the index
 * for a name, and a track's value at a time. loadFile() reads the bytes, parse() hands them to
 * AnimatorParser, and each section is read by its own method, in an order where names can be
 * resolved to indices of entries already stored. Unexpected content throws AssetError, so a
 * controller is returned only when the whole text passed. Playback leans on the checks made here:
 * keys and events are in time order, and the indices held by conditions and transitions are in
 * range.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/core/StrictJson.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace eng {

using json = nlohmann::json;

const char* animParamTypeName(AnimParamType t) {
  switch (t) {
    case AnimParamType::Bool:
      return "bool";
    case AnimParamType::Float:
      return "float";
    case AnimParamType::Int:
      return "int";
    case AnimParamType::Trigger:
      return "trigger";
  }
  return "?";
}

// Maps progress u from 0..1 to the weight of the next key; each curve gives 0 at 0 and 1 at 1. For
// u = 0.25, EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut 0.15625. Step stays at 0 until u
// reaches 1, so the earlier key's value is held.
float applyEase(AnimEase e, float u) {
  switch (e) {
    case AnimEase::Linear:
      return u;
    case AnimEase::EaseIn:
      return u * u;
    case AnimEase::EaseOut:
      return 1 - (1 - u) * (1 - u);
    case AnimEase::EaseInOut:
      return u * u * (3 - 2 * u);
    case AnimEase::Step:
      return u >= 1 ? 1.f : 0.f;
  }
  return u;
}

namespace {
// Index of the last key at or before `time`, or -1 before the first key.
int keyAt(const std::vector<AnimKey>& keys, float time) {
  // Needs keys in time order, since the scan stops at the first later key. When keys share a time
  // the last one wins, so two keys at the same time make a jump.
  int lo = -1;
  for (size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) lo = static_cast<int>(i);
  return lo;
}
}  // namespace

std::array<float, 4> AnimTrack::sample(float time) const {
  if (keys.empty()) return {};
  int i = keyAt(keys, time);
  // Outside the keys the nearest key's value is held; there is no extrapolation and no blend from
  // the last key back to the first on a loop.
  if (i < 0) return keys.front().value;
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
  const AnimKey& a = keys[i];
  const AnimKey& b = keys[i + 1];
  float span = b.time - a.time;
  // The curve comes from the key that starts the segment. Between keys at 1 and 3, time 1.5 gives
  // 0.5 / 2 = 0.25 before easing. The span test guards the division.
  float u = span > 0 ? applyEase(a.ease, clampf(time - a.time, 0, span) / span) : 1.f;
  std::array<float, 4> out{};
  for (int c = 0; c < 4; ++c) out[c] = lerpf(a.value[c], b.value[c], u);
  return out;
}

bool AnimTrack::sampleFlag(float time) const {
  if (keys.empty()) return false;
  int i = keyAt(keys, time);
  // Flags do not blend: a key's value holds until the next key, and the first key's also covers
  // the time before it.
  return keys[i < 0 ? 0 : i].flag;
}

int AnimatorController::findParameter(std::string_view n) const {
  // The index doubles as the position in Animator's slots_, which bind() fills in the same order.
  // Names are unique after parsing, so the first match is the only one.
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findState(std::string_view n) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findClip(std::string_view n) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == n) return static_cast<int>(i);
  return -1;
}

// Reads one controller file; every error names the source, the JSON path and what was expected.
class AnimatorParser {
 public:
  explicit AnimatorParser(std::string source) : source_(std::move(source)) {}

  std::shared_ptr<AnimatorController> run(std::string_view text) {
    json root;
    try {
      root = parseStrictJson<json>(text);
    } catch (const JsonTextError& e) {
      throw AssetError(source_ + ": not valid JSON: " + e.what());
    }
    auto c = std::make_shared<AnimatorController>();
    // Borrowed for the length of run(): c owns the object, and a thrown error frees it half built.
    c_ = c.get();
    c_->name_ = source_;
    expectObject(root, "", {"parameters", "clips", "states", "defaultState", "transitions"});
    // The order matters because names are resolved as they are read: states look up clips and
    // parameters, transitions look up states and parameters. The order of the sections in the file
    // does not matter.
    if (root.contains("parameters")) parameters(root["parameters"], "/parameters");
    if (root.contains("clips")) clips(root["clips"], "/clips");
    if (!root.contains("states")) fail("", "a \"states\" list with at least one state");
    states(root["states"], "/states");
    if (root.contains("defaultState")) {
      std::string n = string(root["defaultState"], "/defaultState");
      c_->defaultState_ = c_->findState(n);
      if (c_->defaultState_ < 0) fail("/defaultState", "the name of a state (no state \"" + n + "\")");
    }
    if (root.contains("transitions")) transitions(root["transitions"], "/transitions");
    return c;
  }

 private:
  // Ends parsing by throwing; being noreturn, it lets callers carry on as if the check held and
  // lets value-returning helpers end without a return. The got argument adds only the JSON type,
  // as in "at /clips/run/length: expected a number (got string)".
  [[noreturn]] void fail(const std::string& path, const std::string& expected, const json* got = nullptr) {
    std::string msg = source_ + ": at " + (path.empty() ? "/" : path) + ": expected " + expected;
    if (got) msg += " (got " + std::string(got->type_name()) + ")";
    throw AssetError(msg);
  }

  // Rejects unknown keys, so a misspelt optional key is an error instead of being ignored.
  // Required keys are checked by each caller.
  void expectObject(const json& j, const std::string& path, std::initializer_list<const char*> keys) {
    if (!j.is_object()) fail(path, "an object", &j);
    for (auto& [k, v] : j.items()) {
      bool known = false;
      for (const char* allowed : keys) known = known || k == allowed;
      if (!known) {
        std::string list;
        for (const char* allowed : keys) list += std::string(list.empty() ? "" : ", ") + allowed;
        fail(path + "/" + k, "one of the keys " + list + " (unknown key \"" + k + "\")");
      }
    }
  }

  const json& array(const json& j, const std::string& path) {
    if (!j.is_array()) fail(path, "a list", &j);
    return j;
  }

  std::string string(const json& j, const std::string& path) {
    if (!j.is_string()) fail(path, "a string", &j);
    return j.get<std::string>();
  }

  std::string name(const json& j, const std::string& path) {
    std::string s = string(j, path);
    if (s.empty()) fail(path, "a non-empty name");
    return s;
  }

  float number(const json& j, const std::string& path) {
    if (!j.is_number()) fail(path, "a number", &j);
    return j.get<float>();
  }

  bool boolean(const json& j, const std::string& path) {
    if (!j.is_boolean()) fail(path, "true or false", &j);
    return j.get<bool>();
  }

  void parameters(const json& list, const std::string& path) {
    array(list, path);
    for (size_t i = 0; i < list.size(); ++i) {
      std::string p = path + "/" + std::to_string(i);
      const json& j = list[i];
      expectObject(j, p, {"name", "type", "default"});
      AnimParameter a;
      if (!j.contains("name")) fail(p, "a \"name\"");
      a.name = name(j["name"], p + "/name");
      if (c_->findParameter(a.name) >= 0) fail(p + "/name", "a name not used by another parameter");
      if (!j.contains("type")) fail(p, "a \"type\": \"bool\", \"float\", \"int\" or \"trigger\"");
      std::string t = string(j["type"], p + "/type");
      if (t == "bool")
        a.type = AnimParamType::Bool;
      else if (t == "float")
        a.type = AnimParamType::Float;
      else if (t == "int")
        a.type = AnimParamType::Int;
      else if (t == "trigger")
        a.type = AnimParamType::Trigger;
      else
        fail(p + "/type", "\"bool\", \"float\", \"int\" or \"trigger\" (got \"" + t + "\")");
      if (j.contains("default")) {
        const json& d = j["default"];
        std::string dp = p + "/default";
        switch (a.type) {
          case AnimParamType::Bool:
            a.defaultBool = boolean(d, dp);
            break;
          case AnimParamType::Float:
            a.defaultNumber = number(d, dp);
            break;
          case AnimParamType::Int:
            // 3 passes but 3.0 does not, as the JSON library keeps it as a floating-point number.
            // The value is then stored as a float, because Float and Int parameters share one
            // number field.
            if (!d.is_number_integer()) fail(dp, "a whole number", &d);
            a.defaultNumber = static_cast<float>(d.get<int>());
            break;
          case AnimParamType::Trigger:
            fail(dp, "no default for a trigger (triggers start unset)");
        }
      }
      c_->parameters_.push_back(std::move(a));
    }
  }

  void clips(const json& obj, const std::string& path) {
    if (!obj.is_object()) fail(path, "an object of clips by name", &obj);
    // The JSON library's objects iterate by sorted key, so clip indices follow the names and not
    // the file. States find clips by name, so this has no effect on them.
    for (auto& [n, j] : obj.items()) {
      std::string p = path + "/" + n;
      expectObject(j, p, {"length", "tracks", "events"});
      AnimClip clip;
      clip.name = n;
      if (!j.contains("length")) fail(p, "a \"length\" in seconds");
      clip.length = number(j["length"], p + "/length");
      // 0 is allowed: such a clip is a single pose that counts as finished at once.
      if (clip.length < 0) fail(p + "/length", "a length of 0 or more seconds");
      if (j.contains("tracks")) {
        const json& tracks = array(j["tracks"], p + "/tracks");
        for (size_t i = 0; i < tracks.size(); ++i)
          clip.tracks.push_back(track(tracks[i], p + "/tracks/" + std::to_string(i), clip.length));
      }
      if (j.contains("events")) {
        const json& events = array(j["events"], p + "/events");
        for (size_t i = 0; i < events.size(); ++i)
          clip.events.push_back(event(events[i], p + "/events/" + std::to_string(i), clip.length));
        // fireEvents() walks the list in order, so it must be sorted by time; a stable sort keeps
        // events at the same time in file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
      }
      c_->clips_.push_back(std::move(clip));
    }
  }

  AnimEase ease(const json& j, const std::string& path) {
    std::string e = string(j, path);
    if (e == "linear") return AnimEase::Linear;
    if (e == "easeIn") return AnimEase::EaseIn;
    if (e == "easeOut") return AnimEase::EaseOut;
    if (e == "easeInOut") return AnimEase::EaseInOut;
    if (e == "step") return AnimEase::Step;
    fail(path, "\"linear\", \"easeIn\", \"easeOut\", \"easeInOut\" or \"step\" (got \"" + e + "\")");
  }

  // "localPosition.y" -> target and channel; anything else is a component field.
  void property(AnimTrack& t, const std::string& prop, const std::string& path) {
    std::string base = prop;
    int channel = -1;
    // Splits at the last dot: "tint.a" becomes field tint with channel 3, "localPosition.y" gives
    // channel 1. Both letter sets count from 0, so .x and .r name the same channel.
    if (size_t dot = prop.rfind('.'); dot != std::string::npos) {
      base = prop.substr(0, dot);
      std::string ch = prop.substr(dot + 1);
      static const std::string kVec = "xyz", kCol = "rgba";
      if (ch.size() == 1 && kVec.find(ch[0]) != std::string::npos)
        channel = static_cast<int>(kVec.find(ch[0]));
      else if (ch.size() == 1 && kCol.find(ch[0]) != std::string::npos)
        channel = static_cast<int>(kCol.find(ch[0]));
      else
        fail(path, "a channel .x, .y, .z or .r, .g, .b, .a after \"" + base + "\" (got \"." + ch + "\")");
    }
    if (base.empty()) fail(path, "a property name");
    if (base == "localPosition")
      t.target = AnimTrack::Target::LocalPosition;
    else if (base == "localRotation")
      t.target = AnimTrack::Target::LocalRotation;
    else if (base == "localScale")
      t.target = AnimTrack::Target::LocalScale;
    else if (base == "active")
      t.target = AnimTrack::Target::Active;
    else {
      // The field's existence is not checked here, as the object it belongs to is known only while
      // playing; applyTrack() reports a missing one.
      t.target = AnimTrack::Target::Field;
      t.field = base;
    }
    bool vector3 = t.target == AnimTrack::Target::LocalPosition || t.target == AnimTrack::Target::LocalScale;
    if (channel >= 0 && !vector3 && t.target != AnimTrack::Target::Field)
      fail(path, "no channel on \"" + base + "\"");
    if (channel >= 3 && vector3) fail(path, "channel .x, .y or .z on \"" + base + "\"");
    t.firstChannel = channel < 0 ? 0 : channel;
    t.channels = channel < 0 ? 0 : 1;  // 0: taken from the first key's value
  }

  // A key value: a number, a list of 1-4 numbers, a colour "#rrggbb[aa]", or true/false.
  // Returns the channel count (0 for a boolean).
  int value(const json& j, const std::string& path, AnimKey& k) {
    if (j.is_boolean()) {
      k.flag = j.get<bool>();
      return 0;
    }
    if (j.is_number()) {
      k.value[0] = j.get<float>();
      return 1;
    }
    // An empty list or one longer than 4 skips this branch and ends in the general error below, so
    // the loop cannot write past the four slots of k.value.
    if (j.is_array() && !j.empty() && j.size() <= 4) {
      for (size_t i = 0; i < j.size(); ++i) k.value[i] = number(j[i], path + "/" + std::to_string(i));
      return static_cast<int>(j.size());
    }
    if (j.is_string()) {
      std::string s = j.get<std::string>();
      // Reads two hex digits as a value from 0 to 1. Setting bit 0x20 lowers a letter, so F and f
      // both give 15. It does not check its input, so it may run only once ok is true. "#ff8000"
      // gives 1, 128 / 255 = 0.502, 0 and alpha 1.
      auto hex = [&](size_t at) -> float {
        unsigned v = 0;
        for (size_t i = at; i < at + 2; ++i) {
          char c = s[i];
          v = v * 16 + static_cast<unsigned>(c >= '0' && c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        return static_cast<float>(v) / 255.f;
      };
      bool ok = s.size() == 7 || s.size() == 9;
      ok = ok && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (ok) {
        k.value = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
        return 4;
      }
      fail(path, "a colour \"#rrggbb\" or \"#rrggbbaa\" (got \"" + s + "\")");
    }
    fail(path, "a number, a list of 1 to 4 numbers, a colour \"#rrggbb\" or true/false", &j);
  }

  AnimTrack track(const json& j, const std::string& p, float length) {
    expectObject(j, p, {"path", "component", "property", "ease", "keys"});
    AnimTrack t;
    if (j.contains("path")) t.path = string(j["path"], p + "/path");
    // Must be non-empty when given, because applyTrack() takes an empty component to mean
    // whichever component has the field.
    if (j.contains("component")) t.component = name(j["component"], p + "/component");
    if (!j.contains("property"))
      fail(p, "a \"property\": localPosition, localRotation, localScale, active or a field name");
    t.property = string(j["property"], p + "/property");
    property(t, t.property, p + "/property");
    if (!t.component.empty() && t.target != AnimTrack::Target::Field)
      fail(p + "/component", "no component for the transform property \"" + t.property + "\"");
    AnimEase defaultEase = j.contains("ease") ? ease(j["ease"], p + "/ease") : AnimEase::Linear;
    if (!j.contains("keys")) fail(p, "a \"keys\" list");
    const json& keys = array(j["keys"], p + "/keys");
    if (keys.empty()) fail(p + "/keys", "at least one key");
    // -1 until the first key sets it. Later keys must match, so the channel count kept once per
    // track holds for all of its keys.
    int shape = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string kp = p + "/keys/" + std::to_string(i);
      expectObject(keys[i], kp, {"t", "value", "ease"});
      AnimKey k;
      k.ease = keys[i].contains("ease") ? ease(keys[i]["ease"], kp + "/ease") : defaultEase;
      if (!keys[i].contains("t")) fail(kp, "a time \"t\" in seconds");
      k.time = number(keys[i]["t"], kp + "/t");
      if (k.time < 0 || k.time > length)
        fail(kp + "/t", "a time from 0 to the clip length " + std::to_string(length));
      // Equal times pass, so keys at 0, 1, 1 and 2 jump at 1; going back in time would break the
      // scan in keyAt().
      if (!t.keys.empty() && k.time < t.keys.back().time) fail(kp + "/t", "keys in time order");
      if (!keys[i].contains("value")) fail(kp, "a \"value\"");
      int n = value(keys[i]["value"], kp + "/value", k);
      if (shape < 0)
        shape = n;
      else if (n != shape)
        fail(kp + "/value", "a value of the same shape as the track's first key");
      t.keys.push_back(k);
    }
    checkShape(t, shape, p + "/keys/0/value");
    return t;
  }

  // Fixes t.boolean and t.channels from the first key's shape and rejects what the target cannot
  // take. Playback copies channels into arrays of 3 for position and scale with no check of its
  // own, so the limit here is what keeps those writes in range.
  void checkShape(AnimTrack& t, int shape, const std::string& path) {
    using T = AnimTrack::Target;
    t.boolean = shape == 0;
    if (t.target == T::Active) {
      if (!t.boolean) fail(path, "true or false for \"active\"");
      return;
    }
    if (t.boolean) {
      if (t.target != T::Field) fail(path, "numbers for \"" + t.property + "\"");
      t.channels = 1;
      return;
    }
    // A named channel takes a single number: "localPosition.y" with [1, 2] fails here, while 5
    // gives firstChannel 1 and channels 1.
    if (t.channels == 1 && shape != 1) fail(path, "one number for the channel \"" + t.property + "\"");
    t.channels = shape;
    // Fewer numbers than the limit pass, so localPosition with [1, 2] moves x and y and leaves z.
    // A field may use up to 4 here, and applyTrack() tests it against the field's real kind. A
    // colour on localScale gives 0 + 4 > 3 and fails.
    int limit = t.target == T::LocalRotation ? 1 : (t.target == T::Field ? 4 : 3);
    if (t.firstChannel + t.channels > limit)
      fail(path, "at most " + std::to_string(limit) + " numbers for \"" + t.property + "\"");
  }

  AnimEvent event(const json& j, const std::string& p, float length) {
    expectObject(j, p, {"t", "op", "arg"});
    AnimEvent e;
    if (!j.contains("t")) fail(p, "a time \"t\" in seconds");
    e.time = number(j["t"], p + "/t");
    if (e.time < 0 || e.time > length)
      fail(p + "/t", "a time from 0 to the clip length " + std::to_string(length));
    if (!j.contains("op")) fail(p, "an operation name \"op\"");
    e.op = name(j["op"], p + "/op");
    if (j.contains("arg")) {
      // Integers must be tested before numbers, since is_number() is true for both: 2 is stored as
      // an int and 2.0 as a float. Without an arg, e.arg keeps its initial value.
      const json& a = j["arg"];
      if (a.is_boolean())
        e.arg = a.get<bool>();
      else if (a.is_number_integer())
        e.arg = a.get<int>();
      else if (a.is_number())
        e.arg = a.get<float>();
      else if (a.is_string())
        e.arg = a.get<std::string>();
      else
        fail(p + "/arg", "true/false, a number or a string", &a);
    }
    return e;
  }

  void states(const json& list, const std::string& path) {
    array(list, path);
    if (list.empty()) fail(path, "at least one state");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string p = path + "/" + std::to_string(i);
      const json& j = list[i];
      expectObject(j, p, {"name", "clip", "speed", "speedParameter", "loop"});
      AnimState s;
      if (!j.contains("name")) fail(p, "a \"name\"");
      s.name = name(j["name"], p + "/name");
      // Reserved because stateRef() reads it as the wildcard, so no "from" could name such a
      // state.
      if (s.name == "any")
        fail(p + "/name", "a name other than \"any\" (it means every state in transitions)");
      if (c_->findState(s.name) >= 0) fail(p + "/name", "a name not used by another state");
      if (j.contains("clip") && !j["clip"].is_null()) {
        std::string clip = string(j["clip"], p + "/clip");
        s.clip = c_->findClip(clip);
        if (s.clip < 0) fail(p + "/clip", "the name of a clip in \"clips\" (no clip \"" + clip + "\")");
      }
      if (j.contains("speed")) s.speed = number(j["speed"], p + "/speed");
      if (s.speed < 0) fail(p + "/speed", "a speed of 0 or more");
      if (j.contains("speedParameter")) {
        std::string n = string(j["speedParameter"], p + "/speedParameter");
        s.speedParameter = c_->findParameter(n);
        // The index test comes first and guards the lookup beside it. Float is required because
        // stateSpeed() multiplies by the slot's number.
        if (s.speedParameter < 0 || c_->parameters_[s.speedParameter].type != AnimParamType::Float)
          fail(p + "/speedParameter", "the name of a float parameter (got \"" + n + "\")");
      }
      if (j.contains("loop")) s.loop = boolean(j["loop"], p + "/loop");
      c_->states_.push_back(std::move(s));
    }
  }

  // A result of -1 can only mean "any": findState() also returns -1 for an unknown name, but that
  // ends in fail(). Where allowAny is false, as for "to", the result is a real index.
  int stateRef(const json& j, const std::string& path, bool allowAny) {
    std::string n = string(j, path);
    if (allowAny && n == "any") return -1;
    int s = c_->findState(n);
    if (s < 0)
      fail(path, std::string("the name of a state") + (allowAny ? " or \"any\"" : "") + " (no state \"" + n +
                     "\")");
    return s;
  }

  void transitions(const json& list, const std::string& path) {
    array(list, path);
    for (size_t i = 0; i < list.size(); ++i) {
      std::string p = path + "/" + std::to_string(i);
      const json& j = list[i];
      expectObject(j, p, {"from", "to", "conditions", "exitTime", "toSelf"});
      AnimTransition t;
      if (!j.contains("from")) fail(p, "a \"from\" state (or \"any\")");
      t.from = stateRef(j["from"], p + "/from", true);
      if (!j.contains("to")) fail(p, "a \"to\" state");
      t.to = stateRef(j["to"], p + "/to", false);
      if (j.contains("conditions")) {
        const json& conds = array(j["conditions"], p + "/conditions");
        for (size_t k = 0; k < conds.size(); ++k)
          t.conditions.push_back(condition(conds[k], p + "/conditions/" + std::to_string(k)));
      }
      if (j.contains("exitTime")) {
        t.exitTime = number(j["exitTime"], p + "/exitTime");
        // A negative value is how playback recognises that no exit time is set, so it cannot be
        // accepted from the file.
        if (t.exitTime < 0) fail(p + "/exitTime", "a normalized time of 0 or more");
      }
      if (j.contains("toSelf")) {
        t.toSelf = boolean(j["toSelf"], p + "/toSelf");
        // The key is refused here even as false: a transition that names its own state as source
        // re-enters it without the flag.
        if (t.from >= 0) fail(p + "/toSelf", "\"toSelf\" only on a transition from \"any\"");
      }
      if (t.conditions.empty() && t.exitTime < 0)
        fail(p, "\"conditions\" or an \"exitTime\" (it would fire every frame)");
      c_->transitions_.push_back(std::move(t));
    }
  }

  AnimCondition condition(const json& j, const std::string& p) {
    expectObject(j, p, {"param", "op", "value"});
    AnimCondition c;
    if (!j.contains("param")) fail(p, "a \"param\" name");
    std::string n = string(j["param"], p + "/param");
    c.parameter = c_->findParameter(n);
    if (c.parameter < 0) fail(p + "/param", "the name of a parameter (no parameter \"" + n + "\")");
    AnimParamType type = c_->parameters_[c.parameter].type;
    if (type == AnimParamType::Trigger) {
      if (j.contains("op") || j.contains("value")) fail(p, "only \"param\" for the trigger \"" + n + "\"");
      c.op = AnimCondition::Op::TriggerSet;
      return c;
    }
    if (!j.contains("op")) fail(p, "an \"op\"");
    std::string op = string(j["op"], p + "/op");
    // Used only in messages; the equality test below enforces the same table, so the two must
    // change together. For example, == on a Float is refused, while an Int takes all four
    // operators.
    const char* allowed = type == AnimParamType::Bool    ? "\"==\" or \"!=\""
                          : type == AnimParamType::Float ? "\">\" or \"<\""
                                                         : "\"==\", \"!=\", \">\" or \"<\"";
    if (op == "==")
      c.op = AnimCondition::Op::Equal;
    else if (op == "!=")
      c.op = AnimCondition::Op::NotEqual;
    else if (op == ">")
      c.op = AnimCondition::Op::Greater;
    else if (op == "<")
      c.op = AnimCondition::Op::Less;
    else
      fail(p + "/op", std::string(allowed) + " (got \"" + op + "\")");
    bool equality = c.op == AnimCondition::Op::Equal || c.op == AnimCondition::Op::NotEqual;
    if ((type == AnimParamType::Bool && !equality) || (type == AnimParamType::Float && equality))
      fail(p + "/op", std::string(allowed) + " for the " + animParamTypeName(type) + " \"" + n + "\"");
    if (!j.contains("value")) fail(p, "a \"value\" to compare with");
    const json& v = j["value"];
    // Bool fills c.flag and the other types c.number, the same halves that conditionsHold()
    // compares. An Int needs a whole number, as 2.5 could not equal one.
    if (type == AnimParamType::Bool)
      c.flag = boolean(v, p + "/value");
    else if (type == AnimParamType::Int && !v.is_number_integer())
      fail(p + "/value", "a whole number", &v);
    else
      c.number = number(v, p + "/value");
    return c;
  }

  std::string source_;
  AnimatorController* c_ = nullptr;
};

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view text,
                                                              const std::string& source) {
  return AnimatorParser(source).run(text);
}

std::shared_ptr<AnimatorController> AnimatorController::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  auto c = parse(ss.str(), file.string());
  // Replaces the full path set by run() only after parsing, so errors name the file in full while
  // the controller is called by its stem: anims/hero.json becomes hero.
  c->name_ = file.stem().string();
  return c;
}

}  // namespace eng
