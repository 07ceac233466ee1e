/*
 * Stores three sprites and has no behaviour of its own; describe publishes each under its member
 * name.
 */
#include "game/state/scr_fixesAndCorrections.h"

#include "engine/core/ComponentType.h"

void scr_fixesAndCorrections::describe(eng::TypeBuilder<scr_fixesAndCorrections>& b) {
  b.field("kangarooSprite", &scr_fixesAndCorrections::kangarooSprite)
      .field("offlineGraphics", &scr_fixesAndCorrections::offlineGraphics)
      .field("OfflineGraphicsBG", &scr_fixesAndCorrections::OfflineGraphicsBG);
}
