#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class TextRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// The multiplier text ("2X"): rises one unit a second and fades out in its second second.
class scr_pointText final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pointText>& b);

  float t = 0;
  eng::Color col = eng::Color::white();

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onFrame() override;

 private:
  eng::TextRenderer* text_ = nullptr;
};
