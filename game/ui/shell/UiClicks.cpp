/*
 * The click library is looked up afresh for each click and no pointer is kept, so a change of
 * scene cannot leave a stale one behind. The four calls differ only in the clip.
 */
#include "game/ui/shell/UiClicks.h"

#include "engine/core/Engine.h"
#include "game/ui/audio/scr_ui_buttonSFX.h"

namespace ui_clicks {
namespace {
scr_ui_buttonSFX* library(eng::Engine& engine) {
  eng::GameObject* o = engine.findWithTag("uiSfx");
  return o ? o->getComponent<scr_ui_buttonSFX>() : nullptr;
}
}  // namespace

void normal(eng::Engine& e) {
  if (auto* l = library(e)) l->PlayNormalClick();
}
void commit(eng::Engine& e) {
  if (auto* l = library(e)) l->PlayCommitClick();
}
void refusal(eng::Engine& e) {
  if (auto* l = library(e)) l->PlaySpacialClick();
}
void toyUnlocked(eng::Engine& e) {
  if (auto* l = library(e)) l->PlayCharacterUnlocked();
}
}  // namespace ui_clicks
