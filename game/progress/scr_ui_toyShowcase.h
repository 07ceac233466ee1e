#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A picture of the selected toy, brought up to date every second while it is shown: the page it
// sits on is hidden and shown again (closing the page, buying a toy), and each showing restarts
// the refresh.
class scr_ui_toyShowcase final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_toyShowcase>& b);

  std::vector<std::shared_ptr<const eng::Sprite>> toy;  // one per toy

  void onEnable() override;

 private:
  void showSelected();
  eng::Routine refresh();
};
