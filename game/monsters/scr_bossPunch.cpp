/*
 * Switches the punch off when it touches the child.
 */
#include "game/monsters/scr_bossPunch.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterContract.h"

void scr_bossPunch::describe(eng::TypeBuilder<scr_bossPunch>&) {}

void scr_bossPunch::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled() || !other.gameObject().compareTag(monsters::kTagSleepingBaby)) return;
  eng::GameObject* up = gameObject().parent();
  // Prefers the grandparent, then the parent; with neither, the object itself goes, so there is no
  // null to call on.
  eng::GameObject* punch = up && up->parent() ? up->parent() : up;
  (punch ? punch : &gameObject())->setActive(false);
}
