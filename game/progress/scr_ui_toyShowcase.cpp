/*
 * Keeps an image in step with the saved selected toy by polling: enabling starts an endless
 * routine that waits a second and then sets the matching sprite.
 */
#include "game/progress/scr_ui_toyShowcase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "game/state/SaveKeys.h"

void scr_ui_toyShowcase::describe(eng::TypeBuilder<scr_ui_toyShowcase>& b) {
  b.field("toy", &scr_ui_toyShowcase::toy);
}

void scr_ui_toyShowcase::onEnable() {
  // A loop left from an earlier showing would otherwise run on beside the new one.
  stopAllRoutines();
  startRoutine(refresh());
}

void scr_ui_toyShowcase::showSelected() {
  const int selected = eng::Saves::store().loadInt(keys::selectedHero);
  // A number outside the list or an empty slot keeps the present picture.
  if (selected >= 0 && selected < static_cast<int>(toy.size()) && toy[static_cast<size_t>(selected)])
    if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = toy[static_cast<size_t>(selected)];
}

eng::Routine scr_ui_toyShowcase::refresh() {
  for (;;) {
    co_await eng::wait(1.0f);
    showSelected();
  }
}
