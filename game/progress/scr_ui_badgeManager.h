#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// One medal icon of the medal page. Hidden until its medal is earned; a new medal animates to
// call for attention; touching it shows the medal large with its title and description.
class scr_ui_badgeManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_badgeManager>& b);

  int medalNumber = 0;  // 0 … 51, set per icon
  std::string lan;

  // Found at creation.
  eng::Image* myImage = nullptr;
  eng::GameObject* medalInquestion = nullptr;  // the large image, object "medalInquestion"
  eng::GameObject* medalTitle = nullptr;       // text "medal_title"
  eng::GameObject* medalText = nullptr;        // text "medal_text"
  eng::Component* animator = nullptr;          // its presentation animator, if any

  // Hides the icon of an unearned medal; otherwise only a new medal's animator runs.
  void Reset();
  // Bound to touching the icon.
  void IamOpened();
  // Title and description of medal i; 52 … 55 clear both; other values change nothing.
  void RuleBook(int i);

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  bool isSelected() const;
  eng::Vec3 recordedScale_{1, 1, 1};
  float recordedRotation_ = 0;
  int state_ = -1;
};
