#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A picture on the story book's last page, all but invisible until it is tapped three times
// while that page is open.
class scr_myNameReveal final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_myNameReveal>& b);

  eng::GameObject* book = nullptr;  // the story book; its page decides
  int taps = 0;

  static constexpr int kLastPage = 9;
  static constexpr int kTapsToReveal = 3;

  void OnTap();
  void onEnable() override;
  void onFrame() override;

 private:
  bool onLastPage() const;
  void hide();
};
