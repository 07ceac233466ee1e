/*
 * Changes the look of a toy in mid-reload by giving one part sorting order -1 and switching
 * another off; nothing here puts either back.
 */
#include "game/toys/scr_reloadingObj.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void scr_reloadingObj::describe(eng::TypeBuilder<scr_reloadingObj>& b) {
  b.field("obj1", &scr_reloadingObj::obj1)
      .field("obj2", &scr_reloadingObj::obj2)
      .op("HidObj", &scr_reloadingObj::HidObj);
}

// The parts are independent: a null obj1, or one without a Renderer, doesn't keep obj2 from being
// hidden. Calling it again changes nothing more.
void scr_reloadingObj::HidObj() {
  if (obj1)
    if (auto* r = obj1->getComponent<eng::Renderer>()) r->sortingOrder = -1;
  if (obj2) obj2->setActive(false);
}
