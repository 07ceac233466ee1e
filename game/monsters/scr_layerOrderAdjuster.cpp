/*
 * Copies the parent's sorting order plus `adjustValue` every frame: parent 10 and adjust 1 give
 * 11. Both renderers are looked up once at start, so a later change of parent is not followed.
 */
#include "game/monsters/scr_layerOrderAdjuster.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void scr_layerOrderAdjuster::describe(eng::TypeBuilder<scr_layerOrderAdjuster>& b) {
  b.field("adjustValue", &scr_layerOrderAdjuster::adjustValue);
}

void scr_layerOrderAdjuster::onStart() {
  parentObj = gameObject().parent();
  sr = parentObj ? parentObj->getComponent<eng::SpriteRenderer>() : nullptr;
  srThis = gameObject().getComponent<eng::SpriteRenderer>();
}

void scr_layerOrderAdjuster::onFrame() {
  if (sr && srThis) srThis->sortingOrder = sr->sortingOrder + adjustValue;
}
