#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Launches the level whose scene number a label shows ("level_" + that number).
class scr_switchBetweenLevels final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_switchBetweenLevels>& b);

  eng::GameObject* levelNo = nullptr;  // a text (interface or world) holding the number

  void LaunchLevel();
};
