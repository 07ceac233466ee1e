#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The quit confirmation box: each time it opens it shows one of its labels, chosen at random.
class scr_quitBoxTextManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_quitBoxTextManager>& b);

  std::vector<eng::GameObject*> textLabel = std::vector<eng::GameObject*>(4, nullptr);

  void onEnable() override;
};
