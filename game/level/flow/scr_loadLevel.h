#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Loads a scene by name at once (it switches at the end of the frame).
class scr_loadLevel final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_loadLevel>& b);

  void LoadLevel(std::string levelName);
};
