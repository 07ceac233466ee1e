#include "game/ui/audio/scr_ui_uiMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"

void scr_ui_uiMusic::describe(eng::TypeBuilder<scr_ui_uiMusic>& b) {
  b.field("audioSource", &scr_ui_uiMusic::audioSource);
}

bool scr_ui_uiMusic::isHomeScene(const std::string& scene) {
  return scene == "01_home" || scene == "03_home_2";
}

// The loading screen keeps the music of the screen before it running, so it is never silent.
bool scr_ui_uiMusic::playsIn(const std::string& scene) { return isHomeScene(scene) || scene == "02_loading"; }

void scr_ui_uiMusic::onCreate() {
  eng::Engine& engine = gameObject().engine();
  if (!audioSource) audioSource = gameObject().getComponent<eng::AudioSource>();
  if (engine.findAllWithTag("uiMusic").size() > 1) {
    // Destroying deactivates at once, so the copy's source never sounds over the survivor.
    duplicate_ = true;
    engine.destroy(gameObject());
    return;
  }
  engine.keepAlive(gameObject());
}

void scr_ui_uiMusic::onFrame() {
  if (duplicate_ || !audioSource) return;
  if (playsIn(gameObject().engine().scenes().activeScene())) {
    if (!audioSource->isPlaying()) audioSource->play();
  } else if (audioSource->isPlaying()) {
    audioSource->stop();
  }
}
