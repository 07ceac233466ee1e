/*
 * Switches every object in `pellet` back on when the group is enabled and again at its start,
 * skipping null entries.
 */
#include "game/monsters/scr_shieldParent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_shieldParent::describe(eng::TypeBuilder<scr_shieldParent>& b) {
  b.field("pellet", &scr_shieldParent::pellet);
}

void scr_shieldParent::restore() {
  for (eng::GameObject* p : pellet)
    if (p) p->setActive(true);
}

void scr_shieldParent::onEnable() { restore(); }
void scr_shieldParent::onStart() { restore(); }
