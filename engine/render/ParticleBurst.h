#pragma once
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// A burst of puffs from the object's position: each flies off at a random angle within
// `spread` degrees around `direction` (0 = +x, 90 = up) with a random speed in
// [speedMin, speedMax], falls with `gravity` (world units/s², downwards), and fades from
// startColor to endColor and from size to endSize (world units across) over `lifetime`
// seconds of scaled time. Puffs stay where they flew even if the object moves.
// Plays when enabled (playOnEnable) and on the operation "Play", which adds a new burst;
// "Stop" removes every puff.
class ParticleBurst : public Renderer {
 public:
  int count = 12;
  float speedMin = 1, speedMax = 3;
  float lifetime = 0.6f;
  float size = 0.2f;
  float endSize = -1;  // negative: the same as size
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  std::shared_ptr<const Sprite> sprite;  // none: round puffs
  float gravity = 0;
  float direction = 90;
  float spread = 360;
  bool playOnEnable = true;

  static void describe(TypeBuilder<ParticleBurst>& b);
  void play();
  void stop() { puffs_.clear(); }
  bool isPlaying() const { return !puffs_.empty(); }
  size_t aliveCount() const { return puffs_.size(); }

  void onEnable() override;
  void onDisable() override { puffs_.clear(); }
  void onFrame() override;
  void draw(const RenderContext& ctx) override;

 private:
  struct Puff {
    Vec2 pos, vel;
    float age = 0;
  };
  std::vector<Puff> puffs_;
};

}  // namespace eng
