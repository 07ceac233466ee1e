#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {

// Stretches the object's sprite over everything the main camera shows (the whole window when the
// camera fills it, else its view) and keeps it there as the camera moves: for tints drawn in the
// world, which sized to the 16:9 view would leave the sides of a wider window untinted. The object
// should have no parent (it sets its own position and scale).
class CoverWindow final : public Component {
 public:
  static void describe(TypeBuilder<CoverWindow>&) {}
  void onStart() override { fit(); }
  void onLateFrame() override { fit(); }

 private:
  void fit();
};

}  // namespace eng
