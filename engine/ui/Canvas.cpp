/*
 * Keeps the enabled canvases in one list. Enabling adds a canvas once, and both disabling and
 * destruction take it out, so the list holds no pointer to a dead canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> r;
  return r;
}
}  // namespace

void Canvas::describe(TypeBuilder<Canvas>& b) {
  b.field("sortingOrder", &Canvas::sortingOrder).field("referenceResolution", &Canvas::referenceResolution);
}

Canvas::~Canvas() { std::erase(registry(), this); }

void Canvas::onEnable() {
  // Enabling twice keeps the first place, which settles sortingOrder ties.
  if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
}

void Canvas::onDisable() { std::erase(registry(), this); }

const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

}  // namespace eng
