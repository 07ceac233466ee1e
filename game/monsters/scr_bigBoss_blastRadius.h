#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The blast ring the boss sends out when it loses a stage; its animation ends by calling
// VanishAfterBlast.
class scr_bigBoss_blastRadius final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bigBoss_blastRadius>& b);
  void VanishAfterBlast();
};
