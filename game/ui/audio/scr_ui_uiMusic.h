#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

// The home music, on a root object tagged "uiMusic" with an audio source. The first one
// survives scene loads; a copy arriving with a later home scene removes itself. It plays while
// a home scene or the loading screen is active, and stops in a level.
class scr_ui_uiMusic final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_uiMusic>& b);

  eng::AudioSource* audioSource = nullptr;  // this object's own when not set

  static bool isHomeScene(const std::string& scene);
  static bool playsIn(const std::string& scene);

  void onCreate() override;
  void onFrame() override;

 private:
  bool duplicate_ = false;
};
