#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

// The child's sleep shown as up to three Z symbols (object tagged "healthZ"). Every hit it is
// told of also runs the short hit slow motion.
class scr_healthDisplay final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_healthDisplay>& b);

  eng::GameObject* z1 = nullptr;
  eng::GameObject* z2 = nullptr;
  eng::GameObject* z3 = nullptr;
  float refValue = 0;   // last sleep value shown
  float refValue2 = 0;  // last value the slow motion saw
  bool freezeNow = false;
  float t = 0;                          // real time the slow motion started
  eng::AudioSource* audSrc = nullptr;   // level music, on "GameController"
  eng::AudioSource* audSrc2 = nullptr;  // on "music_library"
  eng::GameObject* musicLib = nullptr;  // the general sound library (clip 1: the hit)

  // Shows the sleep value i (0-3; other values leave the symbols as they are).
  void HealthUpdate(int i);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  // A hit was shown since the slow motion last looked, even if the value did not change
  // (a plus-one pick-up between two hits brings the same number back).
  bool hitPending_ = false;
  double startedAt_ = 0;
};
