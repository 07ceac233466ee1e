#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"

namespace eng {

template <class T>
class TypeBuilder;

// Plays a clip through Audio::backend(). Fields: clip, volume, pitch, loop, playOnAwake;
// operations Play, Stop, Pause, Resume.
//
// Plays only while active and enabled: disabling the object (or the scene leaving) or
// destroying it stops the sound; with playOnAwake it starts again each time it is enabled.
// A clip whose patch is marked loop always loops. Volume changes reach a sound already
// playing; pitch takes effect at the next play.
class AudioSource : public Component {
 public:
  static void describe(TypeBuilder<AudioSource>& b);
  AudioSource();
  ~AudioSource() override;
  // Re-applies the bus volumes to everything every source has sounding. Sources list
  // themselves while they exist, so a volume setting reaches sounds it never made.
  static void refreshAllVolumes();

  // Starts the clip from the beginning (restarting it if playing).
  void play();
  void stop();
  void pause();
  void resume();
  // Sounding now (not paused), the clip or any one-shot.
  bool isPlaying() const;
  bool isPaused() const;
  // Plays another clip alongside, at volume × scale; Stop, Pause and disabling reach it too.
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops the current sound.
  void setClip(std::shared_ptr<const AudioClip> clip);
  // By name through the asset cache; throws the asset error if it cannot load.
  void setClip(std::string_view name);
  float volume() const { return volume_; }
  void setVolume(float v);
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p; }
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool p) { playOnAwake_ = p; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onAppPause(bool paused) override;

 private:
  bool canPlay() const;
  void forget();  // drops finished one-shots
  template <class F>
  void forEachPlay(F&& f);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;

  struct Play {
    PlayHandle handle;
    float volumeScale = 1.0f;
    bool music = false;
  };
  float busVolume() const;  // of the main clip
  PlayHandle main_;
  std::vector<Play> oneShots_;
  std::vector<PlayHandle> pausedByApp_;
};

}  // namespace eng
