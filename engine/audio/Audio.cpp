/*
 * Keeps one backend, one clip cache and the volumes in a static that the Audio functions share.
 * Backend and cache are made on first use, so callers need not run init() first. The volumes are
 * stored here, not just in the backend, and so outlast a change of backend.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct State {
  // Declared before clips so that it is destroyed after it: the cache's destructor still calls
  // destroyClip() on this backend.
  std::unique_ptr<AudioBackend> backend;
  std::unique_ptr<AudioClips> clips;
  float master = 1.0f;
  float music = 1.0f, sound = 1.0f;
};

State& state() {
  static State s;
  return s;
}

std::unique_ptr<AudioBackend> standIn() {
  auto b = makeNullAudioBackend();
  b->open();
  return b;
}

}  // namespace

void Audio::init(std::unique_ptr<AudioBackend> backend) {
  State& s = state();
  if (!backend) backend = standIn();
  backend->setMasterVolume(s.master);
  // The clips move while the old backend is still alive, because setBackend() frees their handles
  // on it; the assignment below then destroys it.
  if (s.clips) s.clips->setBackend(backend.get());
  s.backend = std::move(backend);
}

void Audio::shutdown() { init(nullptr); }

AudioBackend& Audio::backend() {
  State& s = state();
  if (!s.backend) init(nullptr);
  return *s.backend;
}

// A changed content directory discards the cache, so a reference from an earlier call must not be
// kept across such a change.
AudioClips& Audio::clips() {
  State& s = state();
  const auto& dir = Assets::instance().contentDir();
  if (!s.clips || s.clips->contentDir() != dir) {
    s.clips.reset();  // detaches the old clips from the backend before the new cache attaches
    s.clips = std::make_unique<AudioClips>(dir, &backend());
  }
  return *s.clips;
}

void Audio::setMasterVolume(float volume) {
  state().master = std::clamp(volume, 0.0f, 1.0f);
  backend().setMasterVolume(state().master);
}

float Audio::masterVolume() { return state().master; }

void Audio::setBusVolumes(float music, float sound) {
  state().music = std::clamp(music, 0.0f, 1.0f);
  state().sound = std::clamp(sound, 0.0f, 1.0f);
  AudioSource::refreshAllVolumes();
}

float Audio::busVolume(bool music) { return music ? state().music : state().sound; }

void Audio::update(double realSeconds) { backend().update(realSeconds); }

void AudioSystem::frameBegin() { Audio::update(Time::unscaledDelta()); }

void registerAudioTypes() {
  ComponentType& t = ComponentTypes::global().add<AudioSource>("AudioSource");
  if (!t.field("clip")) {
    FieldDesc clip;
    clip.name = "clip";
    clip.kind = FieldKind::Asset;
    clip.detail = AudioClip::kAssetKind;
    clip.setAssets = [](Component& c, const std::vector<std::string>& names) {
      std::shared_ptr<const AudioClip> loaded;
      std::string error = detail::loadAsset<AudioClip>(loaded, names.empty() ? "" : names[0]);
      if (error.empty()) static_cast<AudioSource&>(c).setClip(std::move(loaded));
      return error;
    };
    t.fields.insert(t.fields.begin(), std::move(clip));
  }
  // Audio::clips() is looked up at each load, so the loader follows a changed content directory.
  Assets::instance().registerLoader<AudioClip>(
      [](const std::string& name) { return std::const_pointer_cast<AudioClip>(Audio::clips().load(name)); });
}

}  // namespace eng
