/*
 * Hides every label before showing the drawn one, so the label from the last opening cannot stay
 * beside it.
 */
#include "game/ui/scr_quitBoxTextManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void scr_quitBoxTextManager::describe(eng::TypeBuilder<scr_quitBoxTextManager>& b) {
  b.field("textLabel", &scr_quitBoxTextManager::textLabel);
}

void scr_quitBoxTextManager::onEnable() {
  if (textLabel.empty()) return;
  for (eng::GameObject* label : textLabel)
    if (label) label->setActive(false);
  eng::GameObject* chosen =
      textLabel[static_cast<size_t>(eng::Random::range(0, static_cast<int>(textLabel.size())))];
  // An empty slot takes part in the draw; picking it shows no label.
  if (chosen) chosen->setActive(true);
}
