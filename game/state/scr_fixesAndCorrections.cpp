/*
 * Exposes the three sprites as named fields and finds the component by its object's tag, giving
 * null both when no object has the tag and when the tagged one lacks this component.
 */
#include "game/state/scr_fixesAndCorrections.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void scr_fixesAndCorrections::describe(eng::TypeBuilder<scr_fixesAndCorrections>& b) {
  b.field("kangarooSprite", &scr_fixesAndCorrections::kangarooSprite)
      .field("offlineGraphics", &scr_fixesAndCorrections::offlineGraphics)
      .field("OfflineGraphicsBG", &scr_fixesAndCorrections::OfflineGraphicsBG);
}

const scr_fixesAndCorrections* scr_fixesAndCorrections::find(eng::Engine& engine) {
  eng::GameObject* holder = engine.findWithTag(kTag);
  return holder ? holder->getComponent<scr_fixesAndCorrections>() : nullptr;
}
