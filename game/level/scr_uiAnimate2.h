#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}  // namespace eng

// Slides an in-level display element in from an offset once the night starts and back out when
// it is won or lost. The score text ("Points") also pops each time its text changes.
class scr_uiAnimate2 final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_uiAnimate2>& b);

  eng::Vec3 offSet{};  // from the rest position to the hidden one (local units)
  float timeDelayForStart = 0;
  float timeDelayForEnd = 0;
  bool animateIn = true;
  bool animateOut = true;

  eng::Vec3 restPosition{};
  eng::Vec3 hiddenPosition{};
  float t1 = 0;
  float t2 = 0;
  float t3 = 1;  // pop timer of the score text; 1 and more is at rest

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  std::string shownText() const;
  bool isPoints_ = false;
  eng::Vec3 restScale_{1, 1, 1};
  std::string lastText_;
};
