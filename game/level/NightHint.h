#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A short note over a running night that teaches one thing, then goes: shown once the toy can be
// used (the run started, interaction open), on night `night` only (1-based; 0: any night), and
// hidden for good after `seconds` (0: no limit), after the first shot when `untilFirstShot`, or
// when the night ends. With `onceKey` set it is shown on one night only, ever: the key is stored
// when it first shows.
class NightHint final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<NightHint>& b);

  eng::GameObject* note = nullptr;
  int night = 0;
  float seconds = 0;
  bool untilFirstShot = false;
  std::string onceKey;

  void onCreate() override;
  void onFrame() override;

 private:
  bool due() const;
  bool over() const;
  void show(bool on);

  bool shown_ = false;
  bool done_ = false;
  float t_ = 0;
};
