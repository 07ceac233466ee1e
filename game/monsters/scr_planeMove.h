#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AudioSource;
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_plane_pingPong;

// Flies the plane along its own x axis between turning markers, pausing `holdDuration` at each
// (and after spawning), and drops up to `spawnCount` passengers per pass, one every
// `spawnFrequency` seconds. The spawner hands over the three timing values.
class scr_planeMove final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_planeMove>& b);

  std::string ghostName;  // pool tag of the passengers
  float speed = 1;
  float spawnFrequency = 1;
  float holdDuration = 1;
  float spawnCount = 0;
  bool canMove = false;
  scr_plane_pingPong* scriptPingPong = nullptr;
  float holdtime = 0;
  float spawntime = 0;
  int flipScale = 1;
  int spawnedCounting = 0;
  eng::Vec2 currentScale{1, 1};
  eng::GameObject* renderObj = nullptr;
  eng::AudioSource* audsrc = nullptr;  // the engine, on the child "renderObject"

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void setEngineVolume(float v);
};
