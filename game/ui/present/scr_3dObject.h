#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A model built from several renderers that must sit at one drawing order among the sprites.
class scr_3dObject final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_3dObject>& b);

  int sortingOrderNumber = 0;

  void onStart() override;
};
