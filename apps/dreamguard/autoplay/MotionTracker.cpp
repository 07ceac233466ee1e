/*
 * Estimates velocities from successive positions and solves for the point where a shot meets a
 * moving target. Each observe call opens a new round and must be given the whole set of objects,
 * since tracks not renewed in that round are erased at its end. leadPoint keeps no state and takes
 * the velocity as an argument.
 */
#include "autoplay/MotionTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace dreamguard {

namespace {
constexpr float kFastest = 40.0f;       // world units per second: a faster move is a jump
constexpr float kSmoothing = 0.5f;      // share of the newest frame in the velocity
constexpr float kLongestFlight = 3.0f;  // seconds: further ahead than this is a guess
}  // namespace

void MotionTracker::observe(const std::vector<eng::GameObject*>& objects, double now) {
  ++round_;
  for (const eng::GameObject* o : objects) {
    const eng::Vec2 p = o->transform().position().xy();
    auto [it, fresh] = tracks_.try_emplace(o);
    Track& t = it->second;
    // An object listed twice in one call fails this test the second time and loses its velocity.
    const bool continued = !fresh && t.round + 1 == round_;
    const double dt = now - t.seenAt;
    if (!continued) {
      t = Track{p, {}, now, round_, false};
      continue;
    }
    t.round = round_;
    if (dt <= 0) continue;  // paused: nothing moved
    const eng::Vec2 v = (p - t.at) * static_cast<float>(1 / dt);
    // Moving 1 unit in 1/60 s is 60 units per second, above the limit, so the track restarts
    // there.
    if (v.length() > kFastest) {
      t = Track{p, {}, now, round_, false};
      continue;
    }
    // The first measurement is taken whole; later ones blend, so 2 followed by 4 gives 3.
    t.velocity = t.moving ? t.velocity * (1 - kSmoothing) + v * kSmoothing : v;
    t.moving = true;
    t.at = p;
    t.seenAt = now;
  }
  std::erase_if(tracks_, [this](const auto& entry) { return entry.second.round != round_; });
}

eng::Vec2 MotionTracker::velocity(const eng::GameObject* o) const {
  auto it = tracks_.find(o);
  return it != tracks_.end() && it->second.moving ? it->second.velocity : eng::Vec2{};
}

eng::Vec2 leadPoint(eng::Vec2 from, float speed, eng::Vec2 at, eng::Vec2 velocity, float delay) {
  const eng::Vec2 start = at + velocity * delay;
  if (speed <= 0) return start;
  // |start + velocity·τ − from| = speed·τ, for the first τ > 0.
  const eng::Vec2 d = start - from;
  const float a = velocity.x * velocity.x + velocity.y * velocity.y - speed * speed;
  const float b = 2 * (d.x * velocity.x + d.y * velocity.y);
  const float c = d.x * d.x + d.y * d.y;
  std::vector<float> roots;
  // With equal speeds the square term vanishes and bτ + c = 0 remains: b = −100 and c = 100 give τ
  // = 1.
  if (std::abs(a) < 1e-6f) {
    if (std::abs(b) > 1e-6f) roots.push_back(-c / b);
  } else if (const float disc = b * b - 4 * a * c; disc >= 0) {
    const float r = std::sqrt(disc);
    roots = {(-b - r) / (2 * a), (-b + r) / (2 * a)};
  }
  float tau = -1;
  for (float t : roots)
    if (t > 0 && (tau < 0 || t < tau)) tau = t;
  if (tau <= 0) return start;
  return start + velocity * std::min(tau, kLongestFlight);
}

}  // namespace dreamguard
