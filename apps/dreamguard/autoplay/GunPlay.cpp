/*
 * Works out how the gun in play shoots by looking at its components and at the pooled projectiles
 * it throws. The constructor settles speed, muzzle and the boomerang flag once, so they hold for
 * the clip as it stood then. The trigger questions read the gun's components afresh through
 * `gun_`, so the object must outlive its GunPlay. boomerangThrow stands apart: it flies each
 * candidate line in small steps against moving monsters and keeps the one that meets the most.
 */
#include "autoplay/GunPlay.h"

#include <algorithm>
#include <set>
#include <string>

#include "autoplay/MotionTracker.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/toys/scr_gunBomb.h"
#include "game/toys/scr_gunBoomerang.h"
#include "game/toys/scr_gunFire.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_moveBullet.h"
#include "game/toys/scr_moveBullet2.h"

namespace dreamguard {

namespace {
constexpr float kMonsterReach = 0.45f;  // about half a monster's width
constexpr float kStep = 0.02f;          // seconds between two looks along a boomerang's flight
// Seconds; bounds the outward leg only, about 150 looks.
constexpr float kLongestFlight = 3.0f;

// A pooled copy of `tag`: its components say how the projectiles of that kind fly.
const eng::GameObject* pooled(const std::string& tag) {
  scr_objectPooler* pool = scr_objectPooler::Instance;
  if (!pool) return nullptr;
  auto it = pool->poolDictionary.find(tag);
  return it != pool->poolDictionary.end() && !it->second.empty() ? it->second.front() : nullptr;
}

// A missing pool, copy or component also gives 0, which then reads as a ray.
float straightShotSpeed(const std::string& tag) {
  const eng::GameObject* o = pooled(tag);
  const auto* move = o ? o->getComponent<scr_moveBullet>() : nullptr;
  return move ? move->bulletSpeed : 0;
}

eng::Vec2 from(const eng::GameObject& gun, const eng::GameObject* muzzle) {
  return (muzzle ? muzzle : &gun)->transform().position().xy();
}
}  // namespace

// A gun with none of these three components keeps speed 0 and its own position as the muzzle.
GunPlay::GunPlay(const eng::GameObject* gun) : gun_(gun) {
  if (!gun) return;
  muzzle_ = gun->transform().position().xy();
  if (const auto* b = gun->getComponent<scr_gunBoomerang>()) {
    const eng::GameObject* o = pooled(scr_gunBoomerang::kBoomerangTag);
    const auto* move = o ? o->getComponent<scr_moveBullet2>() : nullptr;
    speed_ = move ? move->bulletSpeed : 0;
    muzzle_ = from(*gun, b->muzzle);
    boomerang_ = speed_ > 0;
  } else if (const auto* bomb = gun->getComponent<scr_gunBomb>()) {
    speed_ = straightShotSpeed(bomb->bulletName);
    muzzle_ = from(*gun, bomb->muzzle);
  } else if (const auto* magic = gun->getComponent<scr_gunSuperHot>()) {
    // The first `specialShots` of a full clip are big: with a clip of 10 and 3 special, those
    // fired at 10, 9 and 8 left.
    const bool big = magic->infinite() || magic->bulletsLeft > magic->clipSize - magic->specialShots;
    speed_ = straightShotSpeed(big ? scr_gunSuperHot::kBigShot : scr_gunSuperHot::kSmallShot);
    muzzle_ = from(*gun, magic->muzzle);
  }
}

bool GunPlay::firingPays(bool danger, bool& resting) const {
  if (const auto* magic = gun_ ? gun_->getComponent<scr_gunSuperHot>() : nullptr) {
    if (magic->infinite()) {
      resting = false;
      return true;
    }
    // `resting` is left as it was, so a rest begun earlier outlasts the cooling.
    if (magic->gunCoolingDown) return false;
    // Tested before `danger`, so even a close monster can't spend the reserve. Between reserve and
    // full clip the flag keeps its value: at 3 left a resting gun goes on resting unless there is
    // danger.
    if (magic->bulletsLeft <= kMagicReserve)
      resting = true;
    else if (danger || magic->bulletsLeft >= magic->clipSize)
      resting = false;
    return !resting;
  }
  resting = false;
  return true;
}

bool GunPlay::touchIsSafe() const {
  const auto* magic = gun_ ? gun_->getComponent<scr_gunSuperHot>() : nullptr;
  return !magic || magic->infinite() || magic->gunCoolingDown || magic->bulletsLeft > kMagicReserve;
}

bool GunPlay::reloading() const {
  if (!gun_) return false;
  if (const auto* main = gun_->getComponent<scr_gunFire>()) return main->reloading;
  // The bomb thrower's clip is counted out again at once; its wait is the clock run negative.
  if (const auto* bomb = gun_->getComponent<scr_gunBomb>()) return bomb->t < 0;
  // A magic gun's wait is left to firingPays.
  return false;
}

std::optional<Throw> boomerangThrow(const std::vector<Threat>& reachable, const std::vector<Threat>& all,
                                    eng::Vec2 muzzle, float speed, float delay, float danger,
                                    eng::Vec2 roomMin, eng::Vec2 roomMax) {
  // When `reachable` has entries `all` must too, since its minimum is dereferenced.
  if (reachable.empty() || speed <= 0) return std::nullopt;
  const Threat* nearest = &*std::min_element(
      all.begin(), all.end(), [](const Threat& a, const Threat& b) { return a.toChild < b.toChild; });
  const bool mustHitNearest = nearest->toChild < danger;
  const eng::GameObject* hitBoomerang = pooled(scr_gunBoomerang::kBoomerangTag);
  const auto* round = hitBoomerang ? hitBoomerang->getComponent<eng::CircleCollider2D>() : nullptr;
  const float reach = (round ? round->radius : 0.3f) + kMonsterReach;
  auto inRoom = [&](eng::Vec2 p) {
    return p.x > roomMin.x && p.x < roomMax.x && p.y > roomMin.y && p.y < roomMax.y;
  };

  std::optional<Throw> best;
  float bestFirstToChild = 0;
  for (const Threat& aimAt : reachable) {
    const eng::Vec2 point = leadPoint(muzzle, speed, aimAt.at, aimAt.velocity, delay);
    const eng::Vec2 way = (point - muzzle).normalized();
    if (way.length() < 0.5f) continue;
    // A set, so a monster touched at several steps or on both legs counts once.
    std::set<size_t> hit;  // indices into `all`
    auto touching = [&](eng::Vec2 b, float tau) {
      bool any = false;
      for (size_t j = 0; j < all.size(); ++j)
        if (eng::Vec2::distance(all[j].at + all[j].velocity * (delay + tau), b) < reach)
          hit.insert(j), any = true;
      return any;
    };
    // Out until the first touch, back the same way to the throw.
    float tau = 0, out = 0;
    // At speed 10 each look is 0.2 units on. `out` keeps the turning point for the way back.
    while (tau < kLongestFlight) {
      tau += kStep;
      out = speed * tau;
      const eng::Vec2 b = muzzle + way * out;
      if (!inRoom(b) || touching(b, tau)) break;
    }
    // `tau` runs on, so monsters are met where they will be by then.
    for (float back = out; back > 0; back -= speed * kStep) {
      tau += kStep;
      touching(muzzle + way * back, tau);
    }
    // `nearest` points into `all`, so the difference is its index there.
    if (mustHitNearest && !hit.count(static_cast<size_t>(nearest - all.data()))) continue;
    const int hits = static_cast<int>(hit.size());
    // On equal hits, the line drawn to the monster nearer the child wins.
    if (!best || hits > best->hits || (hits == best->hits && aimAt.toChild < bestFirstToChild)) {
      best = Throw{aimAt.monster, point, hits};
      bestFirstToChild = aimAt.toChild;
    }
  }
  return best;
}

}  // namespace dreamguard
