#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace dreamguard {

// How fast each monster moves, from where it was in the frames before, so the bot can aim where
// a shot will meet it rather than where it is.
class MotionTracker {
 public:
  // Records where each of `objects` is at game time `now` (scaled seconds). An object not seen
  // in the last call, or one that jumped (a pooled copy sent out again), starts afresh.
  void observe(const std::vector<eng::GameObject*>& objects, double now);
  // World units per scaled second; zero for an object seen only once.
  eng::Vec2 velocity(const eng::GameObject* o) const;
  void clear() { tracks_.clear(); }

 private:
  struct Track {
    eng::Vec2 at;
    eng::Vec2 velocity;
    double seenAt = 0;
    uint64_t round = 0;
    bool moving = false;  // seen at least twice
  };
  // Looked up by object only; its order is never walked.
  std::unordered_map<const eng::GameObject*, Track> tracks_;
  uint64_t round_ = 0;
};

// The point to aim at so that a projectile of `speed` leaving `from` meets a target now at `at`
// moving at `velocity`, the projectile leaving `delay` seconds from now. A ray (speed 0) or a
// target the projectile cannot catch gives where the target is after the delay.
eng::Vec2 leadPoint(eng::Vec2 from, float speed, eng::Vec2 at, eng::Vec2 velocity, float delay);

}  // namespace dreamguard
