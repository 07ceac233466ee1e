#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/EngineSystem.h"

namespace eng {

// The process's sound output and clip cache. Until init() runs, a null backend stands in, so
// sources work (silently, with real durations) in tests and tools that never set audio up.
//
// Sound is not time-scaled: a time scale of 0 (a pause menu) does not stop or slow sounds;
// callers pause sources themselves. Sending the app to the background pauses every source.
class Audio {
 public:
  // Takes the backend (opened or not; openAudioBackend() gives one) and moves every loaded
  // clip to it. Meant for start-up: plays already running on the old backend are dropped.
  static void init(std::unique_ptr<AudioBackend> backend);
  // Back to the null stand-in; closes the device.
  static void shutdown();

  static AudioBackend& backend();
  // Clips from the asset content directory (<content>/audio/<name>.json).
  static AudioClips& clips();

  // 0..1, applied on top of every source's volume.
  static void setMasterVolume(float volume);
  static float masterVolume();
  // 0..1 per bus (a clip's patch names its bus), on top of the source's volume; sounds already
  // playing follow at once.
  static void setBusVolumes(float music, float sound);
  static float busVolume(bool music);

  // Advances the backend's clock by real seconds (AudioSystem does it each frame).
  static void update(double realSeconds);
};

// Plug into an Engine (engine.addSystem(&system)) so that the null backend's clock follows the
// engine's unscaled frame time: headless runs then hear sounds end on simulated time.
class AudioSystem final : public EngineSystem {
 public:
  int priority() const override { return -50; }
  void frameBegin() override;
};

// Registers the AudioSource component type and the "sound" asset loader. Idempotent.
void registerAudioTypes();

}  // namespace eng
