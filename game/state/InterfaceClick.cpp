/*
 * Plays the clip of the given object's audio source, and does nothing when the object, the source
 * or its clip is missing.
 */
#include "game/state/InterfaceClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void playInterfaceClick(eng::GameObject* uiSfx) {
  if (!uiSfx) return;
  if (auto* source = uiSfx->getComponent<eng::AudioSource>(); source && source->clip()) source->play();
}
