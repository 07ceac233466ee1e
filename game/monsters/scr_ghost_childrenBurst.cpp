#include "game/monsters/scr_ghost_childrenBurst.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_objectPooler.h"

void scr_ghost_childrenBurst::describe(eng::TypeBuilder<scr_ghost_childrenBurst>& b) {
  b.field("childNumber", &scr_ghost_childrenBurst::childNumber)
      .field("adjustedPosition", &scr_ghost_childrenBurst::adjustedPosition);
}

void scr_ghost_childrenBurst::onDisable() {
  // The pool's set-up pass is not a burst.
  if (!gameInitiataed) {
    gameInitiataed = true;
    return;
  }
  // A scene that is leaving disables its pool first: no burst into a world being torn down.
  scr_objectPooler* pool = scr_objectPooler::Instance;
  if (!pool || !pool->gameObject().activeInHierarchy()) return;
  const eng::Vec3 at = transform().position() - adjustedPosition;
  const float rot = transform().rotation();
  for (int i = 0; i < childNumber; ++i)
    if (!pool->SpawnFromPool(monsters::kPoolKidGhost, at, rot)) return;
}
