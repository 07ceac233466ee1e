#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A group of shield pieces that comes back whole each time it is used again.
class scr_shieldParent final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_shieldParent>& b);

  std::vector<eng::GameObject*> pellet;

  void onEnable() override;
  void onStart() override;

 private:
  void restore();
};
