#include "game/level/flow/FlowHelpers.h"

#include "engine/core/Engine.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace flow {

namespace {
eng::GameObject* findBelow(eng::GameObject& root, std::string_view name) {
  if (root.isDestroyed()) return nullptr;
  if (root.name() == name) return &root;
  for (eng::Transform* ch : root.transform().children())
    if (auto* hit = findBelow(ch->gameObject(), name)) return hit;
  return nullptr;
}
}  // namespace

eng::GameObject* findNamed(eng::GameObject& near, std::string_view name) {
  for (eng::Transform* ch : near.transform().children())
    if (auto* hit = findBelow(ch->gameObject(), name)) return hit;
  eng::Engine& engine = near.engine();
  if (auto* hit = engine.find(name)) return hit;
  for (eng::GameObject* root : engine.roots())
    if (auto* hit = findBelow(*root, name)) return hit;
  return nullptr;
}

void setText(eng::GameObject* label, const std::string& text) {
  if (!label) return;
  if (auto* t = label->getComponent<eng::Text>()) t->text = text;
  if (auto* t = label->getComponent<eng::TextRenderer>()) t->text = text;
}

std::string textOf(const eng::GameObject* label) {
  if (!label) return {};
  if (auto* t = label->getComponent<eng::Text>()) return t->text;
  if (auto* t = label->getComponent<eng::TextRenderer>()) return t->text;
  return {};
}

void setActive(eng::GameObject* obj, bool active) {
  if (obj) obj->setActive(active);
}

void playGeneralClip(const eng::Engine& engine, int index) {
  if (auto* lib = scr_music_libraryGeneral::find(engine))
    lib->PlayOn(scr_music_libraryGeneral::findUiSource(engine), index);
}

void loadAsync(eng::Engine& engine, const std::string& scene) { engine.scenes().loadAsync(scene); }

}  // namespace flow
