/*
 * Small helpers for the progress screens, most of them tolerant of absent objects so that callers
 * needn't check what a scene contains. They keep no state of their own: each call works on the
 * objects passed in, or on the scene and the store.
 */
#include "game/progress/ProgressUi.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

namespace progress_ui {

void setBoolField(eng::Component* c, std::string_view field, bool v) {
  if (bool* p = eng::fieldByName<bool>(c, field)) *p = v;
}
eng::Component* animatorOf(eng::GameObject* obj) { return componentNamed(obj, "scr_ui_animate"); }

void enableAnimator(eng::GameObject* obj, bool on) {
  if (auto* a = animatorOf(obj)) a->setEnabled(on);
}

// A run controller in the scene takes precedence over the store, so the stored night counts only
// where no level is running.
int sceneLevelNumber(eng::Engine& engine) {
  if (auto* controller = engine.findObjectOfType<scr_sceneManager>()) return controller->levelNumber;
  return keys::levelIndex(eng::Saves::store().loadInt(keys::currentLevel));
}

void alignX(eng::GameObject* mover, eng::GameObject* target) {
  if (!mover || !target) return;
  auto* m = mover->getComponent<eng::UiRect>();
  auto* t = target->getComponent<eng::UiRect>();
  if (!m || !t) return;
  float scale = 1;
  // The walk goes on to the root, so the outermost canvas decides the scale. A scale of zero or
  // less counts as 1, which keeps the division below valid.
  for (eng::GameObject* p = mover->parent(); p; p = p->parent())
    if (auto* c = p->getComponent<eng::Canvas>()) scale = c->scaleFactor() > 0 ? c->scaleFactor() : 1;
  // Screen distances are divided by the scale to get anchored units: a target 200 pixels to the
  // right at scale 2 moves the object by 100.
  m->anchoredPosition.x += (t->screenRect().center().x - m->screenRect().center().x) / scale;
}

Segments findSegments(eng::GameObject& root) {
  Segments s{};
  for (size_t i = 0; i < s.size(); ++i) s[i] = scene_ui::findDescendant(root, kSegmentNames[i]);
  return s;
}

void showSegments(const Segments& s, int m) {
  // An excessive value falls to 0, not to the nearest limit: 5 hides all four segments, while 2
  // shows the red and the orange.
  if (m < 0 || m > 4) m = 0;
  for (int i = 0; i < 4; ++i) scene_ui::setActive(s[i], i < m);
}

}  // namespace progress_ui
