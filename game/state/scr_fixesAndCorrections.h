#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
template <class T> class TypeBuilder;
}

// Replacement pictures other screens fetch from the object tagged "FixesAndCorrections": the
// kangaroo for toy 1 on the in-level toy-change button, and the toy screens' offline pictures.
class scr_fixesAndCorrections final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_fixesAndCorrections>& b);

  std::shared_ptr<const eng::Sprite> kangarooSprite;
  std::shared_ptr<const eng::Sprite> offlineGraphics;
  std::shared_ptr<const eng::Sprite> OfflineGraphicsBG;
};
