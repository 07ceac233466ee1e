/*
 * Sound, label and field helpers that accept missing objects: a null source, label or clip makes
 * the call do nothing. The label functions work as a pair around the localising component, which
 * one of them feeds with a key and the other switches off. The field setters report by their
 * result whether the name was found.
 */
#include "game/powerups/PowerUpUi.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"
#include "game/ui/scr_ui_allText.h"

namespace powerup_ui {

bool shown(const eng::GameObject* obj) { return obj && obj->activeInHierarchy(); }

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
    // The looped clip becomes the source's own clip, so a later stop() on that source ends it.
    source->setClip(c);
    source->setLoop(true);
    source->play();
  } else {
    source->playOneShot(c, 1);
  }
}

bool setBoolField(eng::Component* c, std::string_view field, bool value) {
  bool* f = eng::fieldByName<bool>(c, field);
  if (f) *f = value;
  return f != nullptr;
}
bool setFloatField(eng::Component* c, std::string_view field, float value) {
  float* f = eng::fieldByName<float>(c, field);
  if (f) *f = value;
  return f != nullptr;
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
  // The localiser goes off first, so that it cannot replace the plain text with its own on a later
  // enable.
  if (auto* loc = label->getComponent<scr_ui_allText>()) loc->setEnabled(false);
  if (auto* t = label->getComponent<eng::Text>()) t->text = text;
}

}  // namespace powerup_ui
