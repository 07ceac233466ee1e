/*
 * Lets callers write, read, switch and look up scene objects without testing for null first: a
 * missing object makes a write do nothing and a read give an empty result.
 */
#include "game/ui/SceneUi.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace scene_ui {

void setText(eng::GameObject* label, const std::string& text) {
  if (!label) return;
  // The interface text comes first. On a label that has both kinds only this one is written, and
  // textOf reads in the same order, so it returns what was set.
  if (auto* t = label->getComponent<eng::Text>())
    t->text = text;
  else if (auto* w = label->getComponent<eng::TextRenderer>())
    w->text = text;
}

// An empty result may mean a null label, a label without a text component or a text that is really
// empty; callers can't tell these apart.
std::string textOf(const eng::GameObject* label) {
  if (!label) return {};
  if (auto* t = label->getComponent<eng::Text>()) return t->text;
  if (auto* w = label->getComponent<eng::TextRenderer>()) return w->text;
  return {};
}

void setActive(eng::GameObject* obj, bool active) {
  if (obj) obj->setActive(active);
}

// The search works on transforms, so the hit is turned back into its object, and a miss is caught
// before it is dereferenced.
eng::GameObject* findDescendant(eng::GameObject& root, std::string_view name) {
  eng::Transform* t = root.transform().findDeep(name);
  return t ? &t->gameObject() : nullptr;
}

eng::Component* componentNamed(eng::GameObject* obj, std::string_view typeName) {
  return obj ? obj->componentNamed(typeName) : nullptr;
}

}  // namespace scene_ui
