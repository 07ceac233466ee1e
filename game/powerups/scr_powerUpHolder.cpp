/*
 * Colours the object's sprite from carryingPowerUp each time it is enabled, red or white, so the
 * flag has to be set before activation.
 */
#include "game/powerups/scr_powerUpHolder.h"

#include "engine/core/ComponentType.h"
#include "engine/render/SpriteRenderer.h"

void scr_powerUpHolder::describe(eng::TypeBuilder<scr_powerUpHolder>& b) {
  b.field("carryingPowerUp", &scr_powerUpHolder::carryingPowerUp);
}

void scr_powerUpHolder::onEnable() {
  if (auto* sr = gameObject().getComponent<eng::SpriteRenderer>())
    sr->color = carryingPowerUp ? eng::Color{1, 0, 0, 1} : eng::Color::white();
}
