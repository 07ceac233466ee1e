#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_BigBoss_main;
class scr_machineCtrl;
class scr_music_libraryGeneral;

// Moves the boss: it drifts between five markers at the top of the room, re-targeting every few
// seconds; when hurt it backs off, sinks into its recess, hides and comes back; once beaten it
// returns to the first marker and sets off the end.
class scr_bigMonster_move final : public eng::Component {
 public:
  static constexpr int kMarkers = 5;
  static void describe(eng::TypeBuilder<scr_bigMonster_move>& b);

  eng::AudioSource* audSfx = nullptr;
  scr_music_libraryGeneral* scrSfxLib = nullptr;  // 0 re-appearing, 6 hurt, 7 end move
  bool hurtSound = true;
  eng::GameObject* body = nullptr;  // carries the boss's animator
  eng::Animator* bossAnim = nullptr;
  bool attackMode = false;
  bool retreat = false;
  bool comeback = true;
  float hiddenTime = 2;
  float goDownTime = 1;
  float timeTemp = 1.5f;
  std::vector<eng::GameObject*> marker;
  eng::GameObject* recess = nullptr;
  float t = 0, startTime = 0, angleStart = 0, angleEnd = 0;
  eng::Vec3 startPos, endPos;
  scr_BigBoss_main* scrBossMain = nullptr;
  bool endMove = false;
  scr_machineCtrl* scrMachineCtrl = nullptr;
  eng::GameObject* machine = nullptr;

  // The tilt the boss takes at marker i.
  static float markerAngle(int i);

  void onCreate() override;
  void onFrame() override;

 private:
  void play(int clip, float pitchLo, float pitchHi);
  void setBool(const char* name, bool v);
  bool endStarted() const;
  eng::Vec3 recessPosition() const;
};
