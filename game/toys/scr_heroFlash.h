#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The flash in which a playable toy appears or goes; its animations ("heroFlash",
// "heroVanish") call these operations at their key frames.
class scr_heroFlash final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_heroFlash>& b);

  eng::GameObject* nowShowObj = nullptr;  // the playable toy, set by scr_heroManager

  void NowShow();
  void NowHide();
  void VanishNow();
};
