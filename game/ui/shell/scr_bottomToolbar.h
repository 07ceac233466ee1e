#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The toolbar's highlight that glides under the chosen icon.
class scr_bottomToolbar final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bottomToolbar>& b);

  float pos1 = 0, pos2 = 0, pos3 = 0, pos4 = 0, pos5 = 0;  // local x of the five places
  eng::GameObject* yellow_slider = nullptr;
  float target = 0;
  float t = 0;
  bool moving = false;

  // p = 1 … 5 aims at that place; other values keep the previous target. Restarts the glide.
  void StartMovement(int p);
  void onFrame() override;
};
