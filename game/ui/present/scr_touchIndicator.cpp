/*
 * Switches its own object off when the DisableNow op is called; nothing here shows it again.
 */
#include "game/ui/present/scr_touchIndicator.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_touchIndicator::describe(eng::TypeBuilder<scr_touchIndicator>& b) {
  b.op("DisableNow", &scr_touchIndicator::DisableNow);
}

void scr_touchIndicator::DisableNow() { gameObject().setActive(false); }
