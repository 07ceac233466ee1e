/*
 * Copies one sorting order onto the renderers found at start; changing the number afterwards does
 * not reach them, since nothing here copies it again.
 */
#include "game/ui/present/scr_3dObject.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void scr_3dObject::describe(eng::TypeBuilder<scr_3dObject>& b) {
  b.field("sortingOrderNumber", &scr_3dObject::sortingOrderNumber);
}

void scr_3dObject::onStart() {
  std::vector<eng::Renderer*> parts;
  gameObject().getComponentsInChildren(parts, true);
  for (eng::Renderer* r : parts) r->sortingOrder = sortingOrderNumber;
}
