#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class Engine;
template <class T>
class TypeBuilder;
}  // namespace eng

// Replacement pictures other screens fetch from the object tagged "FixesAndCorrections": the
// kangaroo for toy 1 on the in-level toy-change button, and the offline look (icon and
// background) of the video options.
class scr_fixesAndCorrections final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_fixesAndCorrections>& b);

  static constexpr const char* kTag = "FixesAndCorrections";
  // The scene's corrections, or null when it has none.
  static const scr_fixesAndCorrections* find(eng::Engine& engine);

  std::shared_ptr<const eng::Sprite> kangarooSprite;
  std::shared_ptr<const eng::Sprite> offlineGraphics;
  std::shared_ptr<const eng::Sprite> OfflineGraphicsBG;
};
