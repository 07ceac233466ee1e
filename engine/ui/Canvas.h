#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Painter.h"

namespace eng {

// The root of an interface tree, drawn over the world in screen space. Its rectangle is the
// camera's letterboxed viewport; reference pixels scale to screen pixels by
// min(viewport width / reference width, viewport height / reference height), so a 1920 x 1080
// layout fills a 16:9 viewport exactly and stays whole in any other.
//
// Canvases draw by sortingOrder (lower first; ties in the order they were enabled), each as one
// tree in hierarchy order: a parent before its children, later siblings on top. A Canvas inside
// another canvas's tree is an ordinary element of it.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

  int sortingOrder = 0;
  Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};

  static void describe(TypeBuilder<Canvas>& b);
  ~Canvas() override;
  void onEnable() override;
  void onDisable() override;

  // As of the interface's last layout (every frame, before input and before drawing).
  float scaleFactor() const { return scale_; }
  Rect screenRect() const { return rect_; }

  // Enabled canvases in the order they were enabled. A registry of live components, not state
  // of its own: the interface system lays out whatever canvases the scenes hold.
  static const std::vector<Canvas*>& enabledCanvases();

 private:
  friend class UiSystem;
  float scale_ = 1;
  Rect rect_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace eng
