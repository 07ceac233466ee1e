/*
 * Asking for a reset shows the confirmation parts, cancelling hides them, and confirming clears
 * the progress through the game data object. That object and the click object are found once, at
 * start, and kept for the later button presses.
 */
#include "game/ui/shell/scr_UIGAMEData.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/scr_gameData.h"
#include "game/ui/audio/InterfaceClick.h"

void scr_UIGAMEData::describe(eng::TypeBuilder<scr_UIGAMEData>& b) {
  b.field("cancelButton", &scr_UIGAMEData::cancelButton)
      .field("text", &scr_UIGAMEData::text)
      .field("button1", &scr_UIGAMEData::button1)
      .field("button2", &scr_UIGAMEData::button2)
      .op("ResetNowInitiate", &scr_UIGAMEData::ResetNowInitiate)
      .op("ResetCancelled", &scr_UIGAMEData::ResetCancelled)
      .op("ResetButtonPressed", &scr_UIGAMEData::ResetButtonPressed);
}

void scr_UIGAMEData::onStart() {
  eng::Engine& engine = gameObject().engine();
  if (eng::GameObject* o = engine.findWithTag("gameData")) gd = o->getComponent<scr_gameData>();
  uiSfx_ = engine.findWithTag("uiSfx");
  if (!cancelButton) ResetCancelled();
}

// The first enabling is covered by the first tick, which runs right after it.
void scr_UIGAMEData::onEnable() {
  // Coming back to the screen starts with the confirmation hidden, even if it was left open.
  if (!cancelButton && hasStarted()) ResetCancelled();
}

void scr_UIGAMEData::showConfirmation(bool show) {
  // Any of the three parts may be unset; the others still switch together.
  for (eng::GameObject* o : {text, button1, button2})
    if (o) o->setActive(show);
}

void scr_UIGAMEData::ResetNowInitiate() {
  playInterfaceClick(uiSfx_);
  showConfirmation(true);
}

void scr_UIGAMEData::ResetCancelled() {
  playInterfaceClick(uiSfx_);
  showConfirmation(false);
}

void scr_UIGAMEData::ResetButtonPressed() {
  playInterfaceClick(uiSfx_);
  if (!gd) {
    eng::Log::warn("progress reset: no game data object (tag \"gameData\") in this scene");
    return;
  }
  // The confirmation is not hidden here; only ResetCancelled and the enabling paths do that.
  gd->ClearAll();
}
