#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

// The home scene's click library on the object tagged "uiSfx", played through that object's
// audio source.
class scr_ui_buttonSFX final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_buttonSFX>& b);

  std::shared_ptr<const eng::AudioClip> normalClick, commitClick, fillClick, spacialClick, characterUnlocked;
  eng::AudioSource* audioSource = nullptr;  // this object's own when not set

  // 0 means "no preference" to the callers, so it gives full volume rather than silence.
  void SetVolume(float v);
  void PlaySound(const std::shared_ptr<const eng::AudioClip>& clip);
  void PlaySoundNamed(std::string clipName);
  void PlayNormalClick() { PlaySound(normalClick); }
  void PlayCommitClick() { PlaySound(commitClick); }
  void PlayFillClick() { PlaySound(fillClick); }
  void PlaySpacialClick() { PlaySound(spacialClick); }
  void PlayCharacterUnlocked() { PlaySound(characterUnlocked); }

  void onCreate() override;

 private:
  eng::AudioSource* source();
};
