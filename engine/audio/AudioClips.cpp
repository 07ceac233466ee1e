/*
 * Turns patch files into shared clips, caches them by name and keeps their handles in step with
 * the attached backend. load() and add() both end in store(), which uploads the clip and files it
 * in the map; setBackend() later re-uploads what the map holds. Synthesis is put off while the
 * attached backend needs no samples, and upload() makes up for it when one that does is attached.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>

#include "engine/audio/Synth.h"
#include "engine/core/Assets.h"

namespace eng {
namespace {

// Names are paths below audio/ without the extension, in letters, digits and _ - . / (the browser
// build keeps them as file names); nothing may step outside the folder.
bool validName(std::string_view name) {
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == '/';
    if (!ok) return false;
  }
  return isContentName(name);
}

}  // namespace

AudioClips::AudioClips(std::filesystem::path contentDir, AudioBackend* backend)
    : contentDir_(std::move(contentDir)) {
  setBackend(backend);
}

AudioClips::~AudioClips() { setBackend(nullptr); }

std::filesystem::path AudioClips::patchPath(std::string_view name) const {
  // Appending the text keeps dots within a name: "v1.2" gives "v1.2.json".
  return contentDir_ / "audio" / (std::string(name) + ".json");
}

std::shared_ptr<const AudioClip> AudioClips::load(std::string_view name) {
  // The cache is asked before the name is checked, so clips put in by add() are found whatever
  // their name.
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!validName(name))
    throw PatchError("audio clip \"" + std::string(name) +
                     "\": expected a name like \"bell\" or \"ui/click\" (letters, digits, _ - . /)");
  const PatchDesc patch = loadPatchFile(patchPath(name));
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  clip->frames = patchSampleCount(patch);
  clip->loop = patch.loop;
  clip->music = patch.music;
  if (backend_ && !backend_->needsSamples())
    clip->pending = patch;
  else
    clip->samples = synthesize(patch);
  return store(std::move(clip));
}

const AudioClip* AudioClips::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const AudioClip> AudioClips::add(std::string name, std::vector<float> samples, bool loop) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->frames = clip->samples.size();
  clip->loop = loop;
  return store(std::move(clip));
}

ClipHandle AudioClips::upload(AudioBackend& backend, AudioClip& clip) {
  if (!backend.needsSamples()) return backend.createClipOfLength(clip.frames);
  // A clip loaded under a backend that needs no samples gets them here; clearing pending makes
  // later moves reuse them.
  if (clip.pending) {
    clip.samples = synthesize(*clip.pending);
    clip.pending.reset();
  }
  return backend.createClip(clip.samples);
}

std::shared_ptr<const AudioClip> AudioClips::store(std::shared_ptr<AudioClip> clip) {
  // Uploading comes first: if it throws, the map still holds the earlier clip with its handle.
  if (backend_) clip->handle = upload(*backend_, *clip);
  auto& slot = clips_[clip->name];
  // Holders of the replaced clip may keep it alive, so its handle is zeroed and not left naming a
  // destroyed backend clip.
  if (slot && backend_ && slot->handle) {
    backend_->destroyClip(slot->handle);
    slot->handle = 0;
  }
  slot = std::move(clip);
  return slot;
}

std::vector<std::string> AudioClips::available() const {
  std::vector<std::string> names;
  const auto root = contentDir_ / "audio";
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    auto rel = entry.path().lexically_relative(root);
    rel.replace_extension();
    names.push_back(rel.generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AudioClips::setBackend(AudioBackend* backend) {
  if (backend == backend_) return;
  for (auto& [name, clip] : clips_) {
    // Needs the old backend alive. A null new backend leaves the clip with handle 0 but with its
    // samples or pending patch intact.
    if (backend_ && clip->handle) backend_->destroyClip(clip->handle);
    clip->handle = backend ? upload(*backend, *clip) : 0;
  }
  backend_ = backend;
}

}  // namespace eng
