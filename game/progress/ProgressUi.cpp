#include "game/progress/ProgressUi.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

namespace progress_ui {

namespace {

eng::Component* searchTree(eng::GameObject& o, std::string_view typeName) {
  if (o.isDestroyed()) return nullptr;
  if (auto* c = o.componentNamed(typeName)) return c;
  for (eng::Transform* ch : o.transform().children())
    if (auto* c = searchTree(ch->gameObject(), typeName)) return c;
  return nullptr;
}

}  // namespace

eng::Component* findComponentNamed(eng::Engine& engine, std::string_view typeName) {
  for (eng::GameObject* r : engine.roots())
    if (auto* c = searchTree(*r, typeName)) return c;
  return nullptr;
}

void setBoolField(eng::Component* c, std::string_view field, bool v) {
  if (bool* p = eng::fieldByName<bool>(c, field)) *p = v;
}
int intField(eng::Component* c, std::string_view field, int def) {
  int* p = eng::fieldByName<int>(c, field);
  return p ? *p : def;
}
void setIntField(eng::Component* c, std::string_view field, int v) {
  if (int* p = eng::fieldByName<int>(c, field)) *p = v;
}

eng::Component* animatorOf(eng::GameObject* obj) { return componentNamed(obj, "scr_ui_animate"); }

void enableAnimator(eng::GameObject* obj, bool on) {
  if (auto* a = animatorOf(obj)) a->setEnabled(on);
}

int sceneLevelNumber(eng::Engine& engine) {
  if (auto* controller = engine.findObjectOfType<scr_sceneManager>()) return controller->levelNumber;
  return keys::levelIndex(eng::Saves::store().loadInt(keys::currentLevel));
}

Segments findSegments(eng::GameObject& root) {
  Segments s{};
  for (size_t i = 0; i < s.size(); ++i) s[i] = scene_ui::findDescendant(root, kSegmentNames[i]);
  return s;
}

void showSegments(const Segments& s, int m) {
  if (m < 0 || m > 4) m = 0;
  for (int i = 0; i < 4; ++i) scene_ui::setActive(s[i], i < m);
}

}  // namespace progress_ui
