#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// A death effect: the dead monster's picture drifts the way it faced, floats up and fades out
// over two seconds, with a puff of smoke where it died.
class scr_deadBodies final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_deadBodies>& b);

  float t = 0;
  eng::Color col = eng::Color::white();
  bool dontFloat = false;
  bool blowUp = false;
  float puffRange = 1;
  bool positionOffset = false;
  eng::Vec3 positionOffsetValue;
  bool initialLoadingDone = false;

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onFrame() override;

 private:
  void applyAlpha(float a);
  eng::SpriteRenderer* sr_ = nullptr;
};
