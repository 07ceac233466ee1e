#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_levelStats;
class scr_healthDisplay;

// The sleeping child (tag "sleepingBaby"). Monsters that touch her cost one unit of sleep
// (none while the extra-Z shield is up); a bomb box empties it; at 0 the night is lost.
class scr_sleepingBaby_main final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_sleepingBaby_main>& b);

  scr_levelStats* scrLevelStats = nullptr;
  scr_healthDisplay* healthZ = nullptr;  // tag "healthZ"
  eng::GameObject* extraZ = nullptr;     // tag "extraZ": the shield, shown by the power-up
  eng::GameObject* badDream = nullptr;   // tag "badDream"
  eng::AudioSource* audSrc = nullptr;    // level music, on "GameController"
  eng::AudioSource* audSrc2 = nullptr;   // on "music_library"
  eng::GameObject* musicLib = nullptr;   // the general sound library (clip 1: the hit)
  bool freeznow = false;
  float t = 0;  // real time the shielded-hit slow motion started

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void restartBadDream();
  double startedAt_ = 0;
};
