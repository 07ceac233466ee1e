#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;

// Shakes that displace the camera: each is smooth gradient noise, `roughness` noise cycles
// per second, scaled by `magnitude` and by a fade envelope that rises over fadeIn seconds and
// falls back to zero over fadeOut seconds; overlapping shakes add up. The offset is
// recomputed at the end of every frame from the scaled frame time (so the pause freezes it)
// and handed to the apply callback, which the app wires to the camera, e.g.
//   shake.setApply([](Vec2 o, float) { if (auto* c = Camera::main()) c->setShakeOffset(o); });
// Shakes end with their scene.
class CameraShake : public EngineSystem {
 public:
  // World units and degrees of displacement per unit of magnitude at full strength.
  static constexpr float kPositionInfluence = 0.05f;
  static constexpr float kRotationInfluence = 0.25f;
  static constexpr size_t kMaxShakes = 64;  // the oldest gives way

  using Apply = std::function<void(Vec2 offset, float degrees)>;

  // Adds itself to the engine and becomes the current shaker; destroy it before the engine.
  explicit CameraShake(Engine& engine);
  ~CameraShake() override;
  CameraShake(const CameraShake&) = delete;
  CameraShake& operator=(const CameraShake&) = delete;

  // Starts a shake on the newest shaker alive; without one it is ignored (logged at debug
  // level). A front-end: shakes come from blasts anywhere in the game, the shaker from the
  // platform.
  static void shakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);

  void start(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);
  void setApply(Apply apply) { apply_ = std::move(apply); }

  // Ages every shake by dt seconds and recomputes the offset; frameEnd calls it.
  void advance(float dt);
  Vec2 offset() const { return offset_; }
  float rotation() const { return rotation_; }
  size_t activeShakes() const { return shakes_.size(); }
  void clear();

  int priority() const override { return 900; }
  void frameEnd() override;
  void sceneWillUnload() override;

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    float age = 0;
    double tick = 0;  // noise position
    uint32_t seed = 0;
    float envelope() const;
  };
  Engine& engine_;
  CameraShake* previous_ = nullptr;
  std::vector<Shake> shakes_;
  Apply apply_;
  uint32_t nextSeed_ = 1;
  Vec2 offset_{};
  float rotation_ = 0;
};

}  // namespace eng
