#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The loading screen's background picture (an interface image or a sprite on this object),
// chosen by week.
class scr_ui_loadingScreen_image final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_loadingScreen_image>& b);

  std::vector<std::shared_ptr<const eng::Sprite>> images;

  // Picture p of the array; an index outside it changes nothing.
  void PlaceCorrectImage(int p);
  int placed() const { return placed_; }

 private:
  int placed_ = -1;
};
