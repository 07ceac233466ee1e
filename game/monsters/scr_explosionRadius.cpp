#include "game/monsters/scr_explosionRadius.h"

#include "engine/core/ComponentType.h"

void scr_explosionRadius::describe(eng::TypeBuilder<scr_explosionRadius>& b) {
  b.field("explosionPower", &scr_explosionRadius::explosionPower)
      .field("minHitVal", &scr_explosionRadius::minHitVal)
      .field("t", &scr_explosionRadius::t);
}
