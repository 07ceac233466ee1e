#include "game/powerups/PowerUpUi.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"
#include "game/ui/scr_ui_allText.h"

namespace powerup_ui {

void setActive(eng::GameObject* obj, bool active) {
  if (obj) obj->setActive(active);
}

bool shown(const eng::GameObject* obj) { return obj && obj->activeInHierarchy(); }

void playUi(eng::Engine& engine, int clip) {
  if (auto* lib = scr_music_libraryGeneral::find(engine)) lib->PlayOn(scr_music_libraryGeneral::findUiSource(engine), clip);
}

eng::AudioSource* sourceWithTag(eng::Engine& engine, std::string_view tag) {
  eng::GameObject* o = engine.findWithTag(tag);
  return o ? o->getComponent<eng::AudioSource>() : nullptr;
}

void playOn(eng::Engine& engine, eng::AudioSource* source, int clip, bool loop) {
  auto* lib = scr_music_libraryGeneral::find(engine);
  if (!lib || !source) return;
  auto c = lib->clip(clip);
  if (!c) return;
  source->setVolume(1);
  if (loop) {
    source->setClip(c);
    source->setLoop(true);
    source->play();
  } else {
    source->playOneShot(c, 1);
  }
}

eng::Component* componentNamed(eng::GameObject* obj, std::string_view typeName) {
  if (!obj) return nullptr;
  for (auto& c : obj->components())
    if (c->type() && c->typeName() == typeName) return c.get();
  return nullptr;
}

namespace {
template <class V>
bool setField(eng::Component* c, std::string_view field, eng::FieldKind kind, V value) {
  if (!c || !c->type()) return false;
  const eng::FieldDesc* f = c->type()->field(field);
  if (!f || f->kind != kind) return false;
  *static_cast<V*>(f->address(*c)) = value;
  return true;
}
}  // namespace

bool setBoolField(eng::Component* c, std::string_view field, bool value) {
  return setField(c, field, eng::FieldKind::Bool, value);
}
bool setFloatField(eng::Component* c, std::string_view field, float value) {
  return setField(c, field, eng::FieldKind::Float, value);
}

eng::GameObject* child(eng::GameObject& root, std::string_view name) {
  for (eng::Transform* ch : root.transform().children()) {
    if (ch->gameObject().name() == name) return &ch->gameObject();
    if (auto* deeper = child(ch->gameObject(), name)) return deeper;
  }
  return nullptr;
}

eng::GameObject* findAnywhere(eng::Engine& engine, std::string_view name) {
  for (eng::GameObject* r : engine.roots()) {
    if (r->isDestroyed()) continue;
    if (r->name() == name) return r;
    if (auto* o = child(*r, name)) return o;
  }
  return nullptr;
}

void setLabelKey(eng::GameObject* label, const std::string& key) {
  if (!label) return;
  if (auto* loc = label->getComponent<scr_ui_allText>()) {
    loc->textOnLabel = key;
    // Re-enabling makes the label look its key up again.
    if (loc->enabled() && label->activeInHierarchy()) {
      loc->setEnabled(false);
      loc->setEnabled(true);
    }
    return;
  }
  if (auto* t = label->getComponent<eng::Text>()) t->text = key;
}

void setPlainText(eng::GameObject* label, const std::string& text) {
  if (!label) return;
  if (auto* loc = label->getComponent<scr_ui_allText>()) loc->setEnabled(false);
  if (auto* t = label->getComponent<eng::Text>()) t->text = text;
}

}  // namespace powerup_ui
