#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The "you are offline" box (tag "offlineBox"): starts hidden and, once shown, hides itself
// after `stayTime` seconds.
class scr_offlineMessageBox final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_offlineMessageBox>& b);

  bool autoHide = true;
  float stayTime = 1.3f;
  float timer = 0;

  void CloseBox();
  void onEnable() override;
  void onFrame() override;

 private:
  bool firstFrameDone_ = false;
};
