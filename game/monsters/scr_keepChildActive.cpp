/*
 * Switches the assigned objects on at every enabling; a null slot is skipped, so fewer than three
 * may be set.
 */
#include "game/monsters/scr_keepChildActive.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_keepChildActive::describe(eng::TypeBuilder<scr_keepChildActive>& b) {
  b.field("one", &scr_keepChildActive::one)
      .field("two", &scr_keepChildActive::two)
      .field("three", &scr_keepChildActive::three);
}

void scr_keepChildActive::onEnable() {
  for (eng::GameObject* o : {one, two, three})
    if (o) o->setActive(true);
}
