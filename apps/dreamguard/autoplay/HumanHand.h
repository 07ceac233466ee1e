#pragma once
#include <optional>
#include <random>
#include <string>

#include "engine/core/Math.h"

namespace dreamguard {

// How a person's hand differs from a perfect one, at a skill from 0 (exclusive) to 1 (perfect).
// Every figure grows in step with how far the skill is below 1; pixels are at a 720-pixel-high
// screen (1280×720) and scale with the screen.
struct HandTraits {
  double reaction = 0;        // mean seconds from a new target to the finger moving onto it
  double reactionSpread = 0;  // each reaction is within this many seconds of the mean
  float missPx = 0;           // typical distance of a touch from a still target
  float lagSeconds = 0;       // the finger trails a moving target by its motion over this time
  float missPerSpeed = 0;     // more scatter per pixel per second of the target's speed
  double correctEvery = 0;    // seconds between two corrections of the aim on one target
  double lapseEvery = 0;      // mean seconds between two lapses of attention (0: none)
  double lapseLength = 0;     // seconds a lapse lasts

  static HandTraits forSkill(double skill);
};

// The named presets of --autoplay-skill: "strong" plays perfectly (1), "average" as a typical
// person on a phone (0.5), "weak" as someone new to such games (0.3).
struct SkillPreset {
  const char* name;
  double skill;
};
inline constexpr SkillPreset kSkillPresets[] = {{"strong", 1.0}, {"average", 0.5}, {"weak", 0.3}};
std::optional<double> presetSkill(const std::string& name);

// A person's finger for the bot: when it reacts to a new target, how far off the target it
// touches, that it lifts while the gun reloads and comes back a reaction later, and that now and
// then it pauses (a lapse). Draws from its own generator, so a seeded run plays the same.
class HumanHand {
 public:
  explicit HumanHand(double skill, unsigned seed = 20261225);

  const HandTraits& traits() const { return traits_; }
  // Real seconds at which the finger is on a target first seen at `now`.
  double reactTo(double now);
  // Screen pixels to add to the point aimed at, for a target moving at `velocityPx` pixels per
  // second on a screen `screenHeight` pixels high. The random part is drawn afresh for each
  // target and at each correction.
  eng::Vec2 aimOffset(eng::Vec2 velocityPx, float screenHeight, double now);
  void newTarget() { correctAt_ = -1; }
  // Whether the finger must be up now: while the gun reloads, until a reaction after it is ready
  // again, and during a lapse.
  bool fingerUp(bool reloading, double now);
  void forget();  // a new scene: nothing carries over

 private:
  double draw(double mean, double spread);
  HandTraits traits_;
  std::mt19937 rng_;
  eng::Vec2 scatter_;      // unit-scale scatter of the current aim
  double correctAt_ = -1;  // when the scatter is drawn again
  bool sawReload_ = false;
  double backAt_ = 0;  // the finger may come down again from this time
  double nextLapseAt_ = -1;
  double lapseEndsAt_ = 0;
};

}  // namespace dreamguard
