/*
 * Plays one main clip and any number of one-shots through the current backend, remembering a
 * handle for each. The volume sent to the backend is the source's volume times the one-shot's
 * scale times the bus volume, worked out when a sound starts and again in setVolume(). play(),
 * playOneShot() and resume() first ask canPlay(), while onDisable() and onDestroy() call stop(),
 * which drops the handles.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace eng {

void AudioSource::describe(TypeBuilder<AudioSource>& b) {
  // "clip" is bound in registerAudioTypes(): TypeBuilder::field does not compile for a single
  // asset member yet.
  b.field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("loop", &AudioSource::loop_)
      .field("playOnAwake", &AudioSource::playOnAwake_)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop)
      .op("Pause", &AudioSource::pause)
      .op("Resume", &AudioSource::resume);
}

// The engine has normally run onDisable already; only a source dropped without its hooks
// still has something to stop.
namespace {
std::vector<AudioSource*>& liveSources() {
  static std::vector<AudioSource*> all;
  return all;
}
}  // namespace

AudioSource::AudioSource() { liveSources().push_back(this); }

AudioSource::~AudioSource() {
  // The test keeps an idle source from calling Audio::backend(), which would create a backend if
  // none existed.
  if (main_ || !oneShots_.empty()) stop();
  std::erase(liveSources(), this);
}

void AudioSource::refreshAllVolumes() {
  // Setting a source's own volume again makes it recompute with the new bus volumes.
  for (AudioSource* s : liveSources()) s->setVolume(s->volume_);
}

float AudioSource::busVolume() const { return Audio::busVolume(clip_ && clip_->music); }

bool AudioSource::canPlay() const {
  // Also true between the object's activation and this component's own enable hook, so a
  // sibling may start the sound from its onCreate.
  return enabled() && gameObject().activeInHierarchy() && !gameObject().isDestroyed();
}

template <class F>
void AudioSource::forEachPlay(F&& f) {
  AudioBackend& b = Audio::backend();
  if (main_) f(b, main_, 1.0f);
  for (auto& s : oneShots_) f(b, s.handle, s.volumeScale);
}

void AudioSource::forget() {
  AudioBackend& b = Audio::backend();
  // A paused one-shot does not count as playing, so both tests are needed or it would be dropped
  // and could not be resumed.
  std::erase_if(oneShots_, [&](const Play& p) { return !b.isPlaying(p.handle) && !b.isPaused(p.handle); });
}

void AudioSource::play() {
  AudioBackend& b = Audio::backend();
  // The old sound is stopped before the checks, so play() on a source that has no clip or is
  // disabled still silences it. One-shots go on.
  if (main_) b.stop(main_);
  main_ = {};
  if (!clip_ || !canPlay()) return;
  main_ =
      b.play(clip_->handle, {.volume = volume_ * busVolume(), .pitch = pitch_, .loop = loop_ || clip_->loop});
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || !canPlay()) return;
  forget();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const float bus = Audio::busVolume(clip->music);
  // With volume 0.5, scale 0.5 and bus 0.8 the backend gets 0.2. Scale and bus are kept with the
  // handle for setVolume(), since the clip itself is not stored.
  const PlayHandle h =
      Audio::backend().play(clip->handle, {.volume = volume_ * scale * bus, .pitch = pitch_});
  if (h) oneShots_.push_back({h, scale, clip->music});
}

void AudioSource::stop() {
  forEachPlay([](AudioBackend& b, PlayHandle h, float) { b.stop(h); });
  main_ = {};
  oneShots_.clear();
  pausedByApp_.clear();
}

void AudioSource::pause() {
  forEachPlay([](AudioBackend& b, PlayHandle h, float) { b.pause(h); });
}

void AudioSource::resume() {
  if (!canPlay()) return;
  forEachPlay([](AudioBackend& b, PlayHandle h, float) { b.resume(h); });
}

bool AudioSource::isPlaying() const {
  const AudioBackend& b = Audio::backend();
  if (b.isPlaying(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const Play& p) { return b.isPlaying(p.handle); });
}

bool AudioSource::isPaused() const {
  const AudioBackend& b = Audio::backend();
  if (b.isPaused(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Play& p) { return b.isPaused(p.handle); });
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  // Compares pointers: setting the same clip again leaves its sound running, while a new clip
  // object of the same name cuts it. The new clip does not start by itself.
  if (clip == clip_) return;
  if (main_) Audio::backend().stop(main_);
  main_ = {};
  clip_ = std::move(clip);
}

void AudioSource::setClip(std::string_view name) {
  setClip(name.empty() ? nullptr : Assets::instance().get<AudioClip>(std::string(name)));
}

void AudioSource::setVolume(float v) {
  volume_ = v;
  AudioBackend& b = Audio::backend();
  if (main_) b.setVolume(main_, v * busVolume());
  for (auto& s : oneShots_) b.setVolume(s.handle, v * s.volumeScale * Audio::busVolume(s.music));
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

// Only what this source had sounding is resumed; what the game paused itself stays paused.
void AudioSource::onAppPause(bool paused) {
  AudioBackend& b = Audio::backend();
  if (paused) {
    pausedByApp_.clear();
    forEachPlay([this](AudioBackend& be, PlayHandle h, float) {
      if (be.isPlaying(h)) {
        be.pause(h);
        pausedByApp_.push_back(h);
      }
    });
  } else {
    // There is no canPlay() check because disabling runs stop(), which empties this list. A handle
    // whose channel has gone to another sound does nothing.
    for (PlayHandle h : pausedByApp_) b.resume(h);
    pausedByApp_.clear();
  }
}

}  // namespace eng
