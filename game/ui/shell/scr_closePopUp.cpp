/*
 * Hides whichever of its four pop-ups are on, in one call.
 */
#include "game/ui/shell/scr_closePopUp.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/SceneUi.h"

void scr_closePopUp::describe(eng::TypeBuilder<scr_closePopUp>& b) {
  using T = scr_closePopUp;
  b.field("popup1", &T::popup1)
      .field("popup2", &T::popup2)
      .field("popup3", &T::popup3)
      .field("popup4", &T::popup4)
      .op("ClosePopUp", &T::ClosePopUp);
}

void scr_closePopUp::ClosePopUp() {
  // A time scale of exactly 0 counts as paused; a slowed clock still lets the pop-ups close.
  if (eng::Time::scale() == 0) return;
  // Unused slots may stay null.
  for (eng::GameObject* p : {popup1, popup2, popup3, popup4})
    if (p && p->activeSelf()) p->setActive(false);
}
