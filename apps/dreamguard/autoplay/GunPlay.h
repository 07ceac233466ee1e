#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace dreamguard {

// A monster the bot may aim at, as it sees it this frame.
struct Threat {
  const eng::GameObject* monster = nullptr;
  eng::Vec2 at;        // where it is
  eng::Vec2 velocity;  // world units per second
  float toChild = 0;   // world units from the child
};

// What the bot knows of the gun in play (the object tagged "gun"): how fast its shots fly, where
// they start, and when holding the trigger pays.
class GunPlay {
 public:
  // A magic gun lets go with this many shots left: the next one could be the last, which
  // overheats it (a finger lifted in one frame still holds the trigger in that frame).
  static constexpr int kMagicReserve = 2;

  explicit GunPlay(const eng::GameObject* gun);

  // Units per second of the projectile the next shot would throw; 0 for a ray.
  float shotSpeed() const { return speed_; }
  eng::Vec2 muzzle() const { return muzzle_; }
  bool throwsBoomerangs() const { return boomerang_; }
  // Whether holding the trigger now pays: a magic gun rests before it overheats (and, when
  // nothing is close, until it is full again, for its big shots); every other gun fires. A laser
  // fires its wide beam as soon as it holds the charges: a full gauge gains no more, and while the
  // beam is kept the gun does not fire at all. `resting` carries the magic gun's rest from frame
  // to frame.
  bool firingPays(bool danger, bool& resting) const;
  // Whether a touch anywhere (a slot pressed by a second finger) is harmless now: it pulls the
  // trigger of a special gun, and one more magic shot may overheat it.
  bool touchIsSafe() const;
  // Whether the gun is refilling its clip (the main gun, the bomb thrower): a person sees it and
  // lifts the finger.
  bool reloading() const;

 private:
  const eng::GameObject* gun_;
  float speed_ = 0;
  eng::Vec2 muzzle_;
  bool boomerang_ = false;
};

// The boomerang throw, among the lines to each of `reachable` (led to where a boomerang from
// `muzzle` at `speed` meets it, leaving `delay` seconds from now), that comes back through the
// most of `all`. A boomerang turns at the first monster or wall it touches and hurts every
// monster it meets on the way back. When the monster nearest the child is closer than `danger`,
// only throws that hit it count. `room` is the world rectangle the walls enclose (min, max).
struct Throw {
  const eng::GameObject* first = nullptr;  // the monster the line was drawn to
  eng::Vec2 point;                         // where to aim
  int hits = 0;
};
std::optional<Throw> boomerangThrow(const std::vector<Threat>& reachable, const std::vector<Threat>& all,
                                    eng::Vec2 muzzle, float speed, float delay, float danger,
                                    eng::Vec2 roomMin, eng::Vec2 roomMax);

}  // namespace dreamguard
