/*
 * Plays interface clicks through a single audio source, so each click replaces the clip of the one
 * before. The click methods hand a stored clip to PlaySound, while the operation called
 * "PlaySound" leads to PlaySoundNamed and takes a clip name.
 */
#include "game/ui/audio/scr_ui_buttonSFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void scr_ui_buttonSFX::describe(eng::TypeBuilder<scr_ui_buttonSFX>& b) {
  using T = scr_ui_buttonSFX;
  b.field("normalClick", &T::normalClick)
      .field("commitClick", &T::commitClick)
      .field("fillClick", &T::fillClick)
      .field("spacialClick", &T::spacialClick)
      .field("characterUnlocked", &T::characterUnlocked)
      .field("audioSource", &T::audioSource)
      .op("SetVolume", &T::SetVolume)
      .op("PlaySound", &T::PlaySoundNamed)
      .op("PlayNormalClick", &T::PlayNormalClick)
      .op("PlayCommitClick", &T::PlayCommitClick)
      .op("PlayFillClick", &T::PlayFillClick)
      .op("PlaySpacialClick", &T::PlaySpacialClick)
      .op("PlayCharacterUnlocked", &T::PlayCharacterUnlocked);
}

eng::AudioSource* scr_ui_buttonSFX::source() {
  if (!audioSource) audioSource = gameObject().getComponent<eng::AudioSource>();
  return audioSource;
}

// Without this, a source set to loop or to play on its own could sound before any click.
void scr_ui_buttonSFX::onCreate() {
  if (auto* s = source()) {
    s->setLoop(false);
    s->setPlayOnAwake(false);
    s->stop();
  }
}

void scr_ui_buttonSFX::SetVolume(float v) {
  // The value stays on the source for later clicks, as neither play method sets a volume.
  if (auto* s = source()) s->setVolume(v == 0 ? 1.0f : v);
}

void scr_ui_buttonSFX::PlaySound(const std::shared_ptr<const eng::AudioClip>& clip) {
  auto* s = source();
  if (!s || !clip) return;
  s->setClip(clip);
  s->play();
}

void scr_ui_buttonSFX::PlaySoundNamed(std::string clipName) {
  auto* s = source();
  if (!s) return;
  // A name that makes setClip throw is logged and the click is dropped, so the exception does not
  // reach the button's call. Returning also avoids playing whatever clip the source still holds.
  try {
    s->setClip(clipName);
  } catch (const std::exception& e) {
    eng::Log::error(std::string("scr_ui_buttonSFX: ") + e.what());
    return;
  }
  s->play();
}
