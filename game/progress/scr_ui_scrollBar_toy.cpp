/*
 * Sets the scroll bar once at start from the stored toy number.
 */
#include "game/progress/scr_ui_scrollBar_toy.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/ui/ScrollBar.h"
#include "game/progress/ProgressUi.h"
#include "game/state/SaveKeys.h"

void scr_ui_scrollBar_toy::describe(eng::TypeBuilder<scr_ui_scrollBar_toy>&) {}

void scr_ui_scrollBar_toy::onStart() {
  const int selected = eng::Saves::store().loadInt(keys::selectedHero);
  // Toy 2 maps to the low end and toy 11 to 1; lower numbers are clamped to the low end.
  if (auto* bar = gameObject().getComponent<eng::ScrollBar>())
    bar->setValue(progress_ui::lerpClamped(-0.0002f, 1.0f, (selected - 2) / 9.0f));
}
