#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AudioSource;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// A shot-down plane: it falls away the way it flew with its crash sound, opaque for a second
// and fading out over the next, above a puff of smoke.
class scr_planeDown final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_planeDown>& b);

  float t = 0;
  eng::Color col = eng::Color::white();
  float puffRange = 1;
  bool initialLoading = false;
  eng::AudioSource* AudSrc = nullptr;

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onFrame() override;

 private:
  eng::SpriteRenderer* sr_ = nullptr;
};
