/*
 * The click library on the object wins outright; the object's own audio source is used only when
 * there is no library.
 */
#include "game/ui/audio/InterfaceClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/ui/audio/scr_ui_buttonSFX.h"

void playInterfaceClick(eng::GameObject* uiSfx) {
  if (!uiSfx) return;
  if (auto* clicks = uiSfx->getComponent<scr_ui_buttonSFX>()) return clicks->PlayNormalClick();
  if (auto* source = uiSfx->getComponent<eng::AudioSource>(); source && source->clip()) source->play();
}
