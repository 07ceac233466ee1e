#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T> class TypeBuilder;
}

// The ring an explosion switches on (tag "explosionRadius"): monsters it touches read its power
// and minimum hit and take damage and a push by their distance from it.
class scr_explosionRadius final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_explosionRadius>& b);

  float explosionPower = 1;
  float minHitVal = 1;
  float t = 0;

  void onEnable() override { t = 0; }
};
