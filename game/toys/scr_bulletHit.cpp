/*
 * Switches the tracer off, without dealing damage, when its trigger meets a wall, monster or
 * shield.
 */
#include "game/toys/scr_bulletHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void scr_bulletHit::onTriggerEnter(eng::Collider& other) {
  const eng::GameObject& o = other.gameObject();
  if (o.compareTag("room") || o.compareTag("ghost") || o.compareTag("ghost_shield"))
    gameObject().setActive(false);
}
