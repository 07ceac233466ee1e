#include "game/progress/ProgressUi.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

namespace progress_ui {

namespace {

template <class T>
T* fieldPtr(eng::Component* c, std::string_view field, eng::FieldKind kind) {
  if (!c || !c->type()) return nullptr;
  const eng::FieldDesc* f = c->type()->field(field);
  if (!f || f->kind != kind || !f->address) return nullptr;
  return static_cast<T*>(f->address(*c));
}

eng::Component* searchTree(eng::GameObject& o, std::string_view typeName) {
  if (o.isDestroyed()) return nullptr;
  if (auto* c = componentNamed(&o, typeName)) return c;
  for (eng::Transform* ch : o.transform().children())
    if (auto* c = searchTree(ch->gameObject(), typeName)) return c;
  return nullptr;
}

}  // namespace

eng::Component* componentNamed(eng::GameObject* obj, std::string_view typeName) {
  if (!obj) return nullptr;
  for (auto& c : obj->components())
    if (c->type() && c->typeName() == typeName) return c.get();
  return nullptr;
}

eng::Component* findComponentNamed(eng::Engine& engine, std::string_view typeName) {
  for (eng::GameObject* r : engine.roots())
    if (auto* c = searchTree(*r, typeName)) return c;
  return nullptr;
}

bool boolField(eng::Component* c, std::string_view field, bool def) {
  bool* p = fieldPtr<bool>(c, field, eng::FieldKind::Bool);
  return p ? *p : def;
}
void setBoolField(eng::Component* c, std::string_view field, bool v) {
  if (bool* p = fieldPtr<bool>(c, field, eng::FieldKind::Bool)) *p = v;
}
int intField(eng::Component* c, std::string_view field, int def) {
  int* p = fieldPtr<int>(c, field, eng::FieldKind::Int);
  return p ? *p : def;
}
void setIntField(eng::Component* c, std::string_view field, int v) {
  if (int* p = fieldPtr<int>(c, field, eng::FieldKind::Int)) *p = v;
}

eng::Component* animatorOf(eng::GameObject* obj) { return componentNamed(obj, "scr_ui_animate"); }

void enableAnimator(eng::GameObject* obj, bool on) {
  if (auto* a = animatorOf(obj)) a->setEnabled(on);
}

int sceneLevelNumber(eng::Engine& engine) {
  if (auto* controller = engine.findObjectOfType<scr_sceneManager>()) return controller->levelNumber;
  return eng::Saves::store().loadInt(keys::currentLevel);
}

Segments findSegments(eng::GameObject& root) {
  Segments s{};
  for (size_t i = 0; i < s.size(); ++i) s[i] = level_ui::findDescendant(root, kSegmentNames[i]);
  return s;
}

void showSegments(const Segments& s, int m) {
  if (m < 0 || m > 4) m = 0;
  for (int i = 0; i < 4; ++i) level_ui::setActive(s[i], i < m);
}

}  // namespace progress_ui
