/*
 * Keeps a list of running shakes and turns it into one summed offset and rotation per frame.
 * shakeOnce forwards to start on the current instance, start replaces unusable inputs and picks a
 * noise seed, and frameEnd ages the list through advance and passes the result to the callback.
 * The instances are chained through g_current and previous_, so an older one takes over when the
 * newest is destroyed.
 */
#include "engine/services/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
CameraShake* g_current = nullptr;

uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Slope of the noise at lattice point i, in [-1, 1].
float gradient(uint32_t seed, int64_t i) {
  uint32_t h = mix(seed ^ mix(static_cast<uint32_t>(i) ^ static_cast<uint32_t>(i >> 32) * 0x9e3779b9U));
  return static_cast<float>(h) / 2147483647.5f - 1.f;
}

// 1D gradient noise in [-1, 1]: smooth (C2) and zero at lattice points.
float noise(uint32_t seed, double x) {
  double fl = std::floor(x);
  auto i = static_cast<int64_t>(fl);
  auto f = static_cast<float>(x - fl);
  float n0 = gradient(seed, i) * f;
  float n1 = gradient(seed, i + 1) * (f - 1);
  // A quintic fade whose first and second derivatives are zero at 0 and 1, so neighbouring cells
  // join smoothly. At f = 0.5 u is 0.5, and slopes of 1 and -1 give 2 * 0.5 = 1, the peak.
  float u = f * f * f * (f * (f * 6 - 15) + 10);
  return 2 * lerpf(n0, n1, u);
}

float sane(float v, const char* what) {
  if (std::isfinite(v) && v >= 0) return v;
  Log::warn(std::string("camera shake: ") + what + " must be a number of 0 or more, got " +
            std::to_string(v) + "; using 0");
  return 0;
}
}  // namespace

float CameraShake::Shake::envelope() const {
  if (age < fadeIn) return age / fadeIn;
  // Keeps a zero fadeOut away from the division below. With fadeIn 0.1 and fadeOut 0.4, an age of
  // 0.3 gives 1 - 0.2 / 0.4 = 0.5.
  if (fadeOut <= 0) return age <= fadeIn ? 1.f : 0.f;
  return std::max(0.f, 1.f - (age - fadeIn) / fadeOut);
}

CameraShake::CameraShake(Engine& engine) : engine_(engine), previous_(g_current) {
  g_current = this;
  engine_.addSystem(this);
}

CameraShake::~CameraShake() {
  engine_.removeSystem(this);
  if (g_current == this) g_current = previous_;
}

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  if (g_current)
    g_current->start(magnitude, roughness, fadeIn, fadeOut);
  else
    Log::debug("camera shake ignored: no camera shake service");
}

void CameraShake::start(float magnitude, float roughness, float fadeIn, float fadeOut) {
  Shake s{sane(magnitude, "magnitude"), sane(roughness, "roughness"), sane(fadeIn, "fade-in"),
          sane(fadeOut, "fade-out")};
  // The counter is hashed because advance also uses seed + 1 and seed + 2: with plain counters,
  // successive shakes would share noise channels.
  s.seed = mix(nextSeed_++);
  s.tick = (s.seed & 0xffff) / 16.0;  // start somewhere else along the noise each time
  if (shakes_.size() >= kMaxShakes) shakes_.erase(shakes_.begin());
  shakes_.push_back(s);
}

void CameraShake::advance(float dt) {
  dt = std::max(0.f, dt);
  Vec2 sum{};
  float degrees = 0;
  for (Shake& s : shakes_) {
    s.age += dt;
    s.tick += static_cast<double>(dt) * s.roughness;
    // Magnitude 2 at envelope 0.5 gives k = 1: at most 0.05 units on each axis and 0.25 degrees.
    float k = s.magnitude * s.envelope();
    sum += Vec2{noise(s.seed, s.tick), noise(s.seed + 1, s.tick)} * (k * kPositionInfluence);
    degrees += noise(s.seed + 2, s.tick) * k * kRotationInfluence;
  }
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
  offset_ = sum;
  rotation_ = degrees;
}

void CameraShake::clear() {
  shakes_.clear();
  offset_ = {};
  rotation_ = 0;
}

void CameraShake::frameEnd() {
  advance(Time::delta());
  if (apply_) apply_(offset_, rotation_);
}

void CameraShake::sceneWillUnload() {
  clear();
  // Hands over the zero offset at once, so the callback is not left with the last displacement.
  if (apply_) apply_(offset_, rotation_);
}

}  // namespace eng
