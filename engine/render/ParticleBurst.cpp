/*
 * Keeps a list of short-lived puffs, moves them with simple physics and draws them as sprites or
 * discs. A burst is appended to the shared list, each frame moves and ages its entries and removes
 * the expired ones, and drawing derives colour and size from age alone. Changing lifetime, colours
 * or sizes therefore also affects puffs already in flight.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace eng {

void ParticleBurst::describe(TypeBuilder<ParticleBurst>& b) {
  b.field("count", &ParticleBurst::count)
      .field("speedMin", &ParticleBurst::speedMin)
      .field("speedMax", &ParticleBurst::speedMax)
      .field("lifetime", &ParticleBurst::lifetime)
      .field("size", &ParticleBurst::size)
      .field("endSize", &ParticleBurst::endSize)
      .field("startColor", &ParticleBurst::startColor)
      .field("endColor", &ParticleBurst::endColor)
      .field("sprite", &ParticleBurst::sprite)
      .field("gravity", &ParticleBurst::gravity)
      .field("direction", &ParticleBurst::direction)
      .field("spread", &ParticleBurst::spread)
      .field("playOnEnable", &ParticleBurst::playOnEnable)
      .field<int>("sortingOrder", &ParticleBurst::sortingOrder)
      .op("Play", &ParticleBurst::play)
      .op("Stop", &ParticleBurst::stop);
}

void ParticleBurst::onEnable() {
  if (playOnEnable) play();
}

void ParticleBurst::play() {
  if (count <= 0 || lifetime <= 0) return;
  Vec2 origin = transform().position().xy();
  float lo = std::min(speedMin, speedMax), hi = std::max(speedMin, speedMax);
  // Half the spread lies on each side of direction: 90 with a spread of 60 gives angles from 60 to
  // 120 degrees.
  float half = std::clamp(spread, 0.f, 360.f) * 0.5f;
  // Unseen, the puffs are not made, but their random draws are: the game's later draws stay
  // the same whether or not anyone watches.
  const bool shown = gameObject().engine().shown();
  if (shown) puffs_.reserve(puffs_.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float a = (direction + Random::range(-half, half)) * kDegToRad;
    float speed = Random::range(lo, hi);
    if (shown) puffs_.push_back({origin, Vec2{std::cos(a), std::sin(a)} * speed, 0});
  }
}

void ParticleBurst::onFrame() {
  if (puffs_.empty()) return;
  const float dt = Time::delta();
  for (Puff& p : puffs_) {
    p.age += dt;
    // World y points up, so gravity is subtracted. Velocity changes before position, so the new
    // speed already counts in this step.
    p.vel.y -= gravity * dt;
    p.pos += p.vel * dt;
  }
  const float life = lifetime;
  std::erase_if(puffs_, [life](const Puff& p) { return p.age >= life; });
}

void ParticleBurst::draw(const RenderContext& ctx) {
  if (puffs_.empty() || lifetime <= 0) return;
  // With size 0.2 and endSize -1, end is 0.2 and the puff only changes colour.
  const float end = endSize < 0 ? size : endSize;
  for (const Puff& p : puffs_) {
    float t = std::clamp(p.age / lifetime, 0.f, 1.f);
    Color c = lerp(startColor, endColor, t);
    float d = lerpf(size, end, t);
    if (c.a <= 0 || d <= 0) continue;
    if (sprite) {
      Vec2 s = sprite->size();
      // Scales the longer side to d and keeps the proportions: a 2 x 1 sprite at d = 0.5 gets k =
      // 0.25 and covers 0.5 x 0.25 units.
      float k = d / std::max(s.x, s.y);
      ctx.painter.drawSprite(*sprite, ctx.worldToPixels * Affine2::trs(p.pos, 0, {k, k}), c);
    } else {
      ctx.painter.fillCircle(ctx.worldToPixels.apply(p.pos), d * 0.5f * ctx.pixelsPerUnit, c);
    }
  }
}

}  // namespace eng
