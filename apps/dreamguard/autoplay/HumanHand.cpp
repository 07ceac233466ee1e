#include "autoplay/HumanHand.h"

#include <algorithm>
#include <cmath>

namespace dreamguard {

namespace {
constexpr float kReferenceHeight = 720;  // the screen the pixel figures are for
}  // namespace

// Figures at skill 0; a skill S has (1 - S) of each. The average preset (0.5) is a person who
// reacts in 0.35 ± 0.1 s and touches about 12 px off a still target.
HandTraits HandTraits::forSkill(double skill) {
  const double d = std::clamp(1 - skill, 0.0, 1.0);
  HandTraits t;
  t.reaction = 0.7 * d;
  t.reactionSpread = 0.2 * d;
  t.missPx = static_cast<float>(24 * d);
  t.lagSeconds = static_cast<float>(0.3 * d);
  t.missPerSpeed = static_cast<float>(0.1 * d);
  t.correctEvery = 0.5 * d;
  t.lapseEvery = d > 0 ? 10 / d : 0;
  t.lapseLength = 1.2 * d;
  return t;
}

std::optional<double> presetSkill(const std::string& name) {
  for (const SkillPreset& p : kSkillPresets)
    if (name == p.name) return p.skill;
  return std::nullopt;
}

HumanHand::HumanHand(double skill, unsigned seed) : traits_(HandTraits::forSkill(skill)), rng_(seed) {}

double HumanHand::draw(double mean, double spread) {
  std::uniform_real_distribution<double> unit(-1, 1);
  return std::max(0.0, mean + spread * unit(rng_));
}

double HumanHand::reactTo(double now) {
  newTarget();
  return now + draw(traits_.reaction, traits_.reactionSpread);
}

eng::Vec2 HumanHand::aimOffset(eng::Vec2 velocityPx, float screenHeight, double now) {
  if (now >= correctAt_) {
    // Each axis a normal of variance ½: the distance off is about 1 on average (its root mean square).
    std::normal_distribution<float> axis(0.f, std::sqrt(0.5f));
    scatter_ = {axis(rng_), axis(rng_)};
    correctAt_ = now + draw(traits_.correctEvery, traits_.correctEvery / 2);
  }
  const float scale = screenHeight / kReferenceHeight;
  const float speed = velocityPx.length();
  return velocityPx * -traits_.lagSeconds +
         scatter_ * ((traits_.missPx * scale) + traits_.missPerSpeed * speed);
}

bool HumanHand::fingerUp(bool reloading, double now) {
  if (traits_.lapseEvery > 0) {
    std::exponential_distribution<double> wait(1 / traits_.lapseEvery);
    if (nextLapseAt_ < 0) nextLapseAt_ = now + wait(rng_);
    if (now >= nextLapseAt_) {
      lapseEndsAt_ = now + draw(traits_.lapseLength, traits_.lapseLength / 2);
      nextLapseAt_ = lapseEndsAt_ + wait(rng_);
    }
  }
  if (reloading) {
    sawReload_ = true;
    return true;
  }
  if (sawReload_) {
    // The clip is full again: seen a reaction later.
    sawReload_ = false;
    backAt_ = now + draw(traits_.reaction, traits_.reactionSpread);
  }
  return now < backAt_ || now < lapseEndsAt_;
}

void HumanHand::forget() {
  correctAt_ = -1;
  sawReload_ = false;
  backAt_ = 0;
  nextLapseAt_ = -1;
  lapseEndsAt_ = 0;
}

}  // namespace dreamguard
