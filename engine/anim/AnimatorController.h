#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

enum class AnimParamType { Bool, Float, Int, Trigger };
const char* animParamTypeName(AnimParamType t);

struct AnimParameter {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  float defaultNumber = 0;   // float and int parameters
  bool defaultBool = false;  // bool parameters (triggers always start unset)
};

// How a key's value moves towards the next key.
enum class AnimEase { Linear, EaseIn, EaseOut, EaseInOut, Step };
float applyEase(AnimEase e, float u);

struct AnimKey {
  float time = 0;
  std::array<float, 4> value{};  // the track's channels, from its first channel on
  bool flag = false;             // boolean tracks
  AnimEase ease = AnimEase::Linear;
};

// One animated property of the animated object or of a descendant found by path.
struct AnimTrack {
  enum class Target { LocalPosition, LocalRotation, LocalScale, Active, Field };
  std::string path;  // "" = the animated object; "a/b" = a descendant
  Target target = Target::Field;
  std::string component;  // Field: component type name, "" = the first component with the field
  std::string field;      // Field: the field's name ("color", …)
  std::string property;   // as written, for messages ("localPosition.y")
  int firstChannel = 0;   // x y z / r g b a
  int channels = 1;
  bool boolean = false;  // keys carry `flag`, applied without blending
  std::vector<AnimKey> keys;

  // Values at `time` (seconds into the clip), held before the first and after the last key.
  std::array<float, 4> sample(float time) const;
  bool sampleFlag(float time) const;
};

struct AnimEvent {
  float time = 0;
  std::string op;  // sent by name to the animated object
  Value arg;
};

struct AnimClip {
  std::string name;
  float length = 0;  // seconds
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // in time order
};

struct AnimState {
  std::string name;
  int clip = -1;  // index into clips, -1 = no clip (a state that only waits)
  float speed = 1;
  int speedParameter = -1;  // a float parameter multiplying the speed, -1 = none
  bool loop = false;
};

struct AnimCondition {
  enum class Op { Equal, NotEqual, Greater, Less, TriggerSet };
  int parameter = -1;
  Op op = Op::TriggerSet;
  float number = 0;   // float and int comparisons
  bool flag = false;  // bool comparisons
};

struct AnimTransition {
  int from = -1;  // state index, -1 = from any state
  int to = -1;
  std::vector<AnimCondition> conditions;  // all must hold
  float exitTime = -1;                    // normalized time the source state must have reached, < 0 = none
  bool toSelf = false;                    // an any-state transition may re-enter the state it leads to
};

// The asset behind an Animator: parameters, states playing clips, and transitions between
// them. Loaded from <content>/anim/<name>.json (format in engine/anim/ANIMATOR_FORMAT.md).
class AnimatorController {
 public:
  static constexpr const char* kAssetKind = "animator";

  // Throws AssetError naming `source`, the JSON path of the problem and what was expected.
  static std::shared_ptr<AnimatorController> parse(std::string_view json, const std::string& source);
  static std::shared_ptr<AnimatorController> loadFile(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::vector<AnimParameter>& parameters() const { return parameters_; }
  const std::vector<AnimState>& states() const { return states_; }
  const std::vector<AnimTransition>& transitions() const { return transitions_; }
  const std::vector<AnimClip>& clips() const { return clips_; }
  int defaultState() const { return defaultState_; }

  int findParameter(std::string_view name) const;
  int findState(std::string_view name) const;
  int findClip(std::string_view name) const;

 private:
  friend class AnimatorParser;
  std::string name_;
  std::vector<AnimParameter> parameters_;
  std::vector<AnimState> states_;
  std::vector<AnimTransition> transitions_;
  std::vector<AnimClip> clips_;
  int defaultState_ = 0;
};

}  // namespace eng
