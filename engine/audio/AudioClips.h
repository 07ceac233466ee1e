#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include <optional>

#include "engine/audio/Patch.h"

namespace eng {

struct AudioClip {
  static constexpr const char* kAssetKind = "sound";
  std::string name;
  std::vector<float> samples;        // mono, kAudioSampleRate; empty until a backend needs them
  std::size_t frames = 0;            // the clip's length, known before (or without) its samples
  bool loop = false;                 // the patch's loop flag: how the clip is meant to be played
  bool music = false;                // on the music bus rather than the sound bus
  ClipHandle handle = 0;             // in the attached backend; 0 without one
  std::optional<PatchDesc> pending;  // not yet synthesized: the attached backend never sounds
  double seconds() const { return static_cast<double>(frames) / kAudioSampleRate; }
};

// Clips by name, synthesized once from <content>/audio/<name>.json. Clips are shared: one kept
// past the cache still has its samples but no backend handle. An attached backend must outlive
// the cache (or be detached first).
class AudioClips {
 public:
  explicit AudioClips(std::filesystem::path contentDir, AudioBackend* backend = nullptr);
  ~AudioClips();
  AudioClips(const AudioClips&) = delete;
  AudioClips& operator=(const AudioClips&) = delete;

  // Loads on first use. Throws PatchError naming the file (or the bad name).
  std::shared_ptr<const AudioClip> load(std::string_view name);
  const AudioClip& get(std::string_view name) { return *load(name); }
  // Already loaded (or added) only; null otherwise.
  const AudioClip* find(std::string_view name) const;
  double seconds(std::string_view name) { return get(name).seconds(); }
  // A clip made in code; replaces one of the same name.
  std::shared_ptr<const AudioClip> add(std::string name, std::vector<float> samples, bool loop = false);

  // Names of every patch file under <content>/audio, sorted ("bell", "ui/click").
  std::vector<std::string> available() const;
  std::filesystem::path patchPath(std::string_view name) const;
  const std::filesystem::path& contentDir() const { return contentDir_; }

  // Moves every loaded clip to the new backend (null detaches).
  void setBackend(AudioBackend* backend);
  AudioBackend* backend() const { return backend_; }

 private:
  std::shared_ptr<const AudioClip> store(std::shared_ptr<AudioClip> clip);
  static ClipHandle upload(AudioBackend& backend, AudioClip& clip);

  std::filesystem::path contentDir_;
  AudioBackend* backend_ = nullptr;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace eng
