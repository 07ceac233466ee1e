#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The object tagged "Player": a small trigger that follows the finger on the play area while
// interaction is open, so touching a pickup catches it, and rests by the toy otherwise (where
// the gathering effect flies to).
class scr_powerUpCatcher final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUpCatcher>& b);
  eng::Vec3 restPosition{};  // the scene position when not set
  void onCreate() override;
  void onFrame() override;

 private:
  bool restSet_ = false;
};
