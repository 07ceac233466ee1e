#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Patch.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Pitch variants are cached in steps of this many cents: finer than anyone hears on a sound
// effect, coarse enough that random pitch jitter reuses variants.
constexpr double kCentsPerStep = 5.0;
constexpr std::size_t kMaxVariantsPerClip = 48;
// The mix of all channels is kept below this much of full scale (see rebalance()).
constexpr double kHeadroom = 0.98;

int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL_mixer is one global mixer, so only one of these may be open at a time.
bool g_mixerTaken = false;

class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend(int channels, int bufferFrames)
      : wantedChannels_(std::max(1, channels)), bufferFrames_(std::max(256, bufferFrames)) {}
  ~SdlMixerBackend() override { close(); }

  std::string_view name() const override { return "sdl_mixer"; }

  bool open() override {
    if (open_) return true;
    error_.clear();
    if (g_mixerTaken) {
      error_ = "the SDL_mixer device is already open";
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return false;
    }
    if (Mix_OpenAudio(kAudioSampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames_) != 0) {
      error_ = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    channels_ = Mix_AllocateChannels(wantedChannels_);
    serials_.assign(channels_, 0);
    wanted_.assign(channels_, 0.0f);
    applied_.assign(channels_, 0);
    peaks_.assign(channels_, 0.0f);
    gain_ = 1;
    Mix_Volume(-1, 0);  // as applied_ says; each play sets its own
    Mix_MasterVolume(toMixVolume(master_));
    g_mixerTaken = true;
    open_ = true;
    return true;
  }

  void close() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Converted chunks depend on the device format; they are rebuilt after the next open.
    for (auto& [h, clip] : clips_) freeVariants(clip);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixerTaken = false;
    open_ = false;
  }

  bool isOpen() const override { return open_; }
  std::string openError() const override { return error_; }
  int channelCount() const override { return open_ ? channels_ : wantedChannels_; }

  ClipHandle createClip(std::span<const float> samples) override {
    const ClipHandle h = nextClip_++;
    clips_[h].samples.assign(samples.begin(), samples.end());
    return h;
  }

  void destroyClip(ClipHandle clip) override {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    freeVariants(it->second);
    clips_.erase(it);
  }

  PlayHandle play(ClipHandle clip, const PlayParams& p) override {
    if (!open_) return {};
    auto it = clips_.find(clip);
    if (it == clips_.end() || it->second.samples.empty()) return {};
    Mix_Chunk* chunk = variant(it->second, p.pitch);
    if (!chunk) return {};

    int ch = p.channel >= 0 && p.channel < channels_ ? p.channel : freeChannel();
    if (ch < 0) return {};
    // Volumes before start, so the first mixed buffer already has them: the others make room
    // for the newcomer before it sounds.
    Mix_HaltChannel(ch);
    wanted_[ch] = std::clamp(p.volume, 0.0f, 1.0f);
    peaks_[ch] = it->second.variants.at(variantStep(p.pitch)).peak;
    rebalance(ch);
    if (Mix_PlayChannel(ch, chunk, p.loop ? -1 : 0) < 0) return {};
    serials_[ch] = ++serial_;
    return {ch, serials_[ch]};
  }

  void stop(PlayHandle h) override {
    if (current(h)) Mix_HaltChannel(h.channel);
  }
  void pause(PlayHandle h) override {
    if (current(h)) Mix_Pause(h.channel);
  }
  void resume(PlayHandle h) override {
    if (current(h)) Mix_Resume(h.channel);
  }
  void setVolume(PlayHandle h, float volume) override {
    if (!current(h)) return;
    wanted_[h.channel] = std::clamp(volume, 0.0f, 1.0f);
    rebalance();
  }
  bool isPlaying(PlayHandle h) const override {
    return current(h) && Mix_Playing(h.channel) && !Mix_Paused(h.channel);
  }
  bool isPaused(PlayHandle h) const override {
    return current(h) && Mix_Playing(h.channel) && Mix_Paused(h.channel);
  }
  void stopAll() override {
    if (open_) Mix_HaltChannel(-1);
  }

  void setMasterVolume(float v) override {
    master_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(toMixVolume(master_));
  }
  float masterVolume() const override { return master_; }

  // Sounds that ended leave room: the others may come back up.
  void update(double) override {
    if (open_) rebalance();
  }

 private:
  struct Variant {
    std::vector<Uint8> data;  // owned here: Mix_QuickLoad_RAW does not copy
    Mix_Chunk* chunk = nullptr;
    std::uint64_t lastUse = 0;
    float peak = 1;  // largest sample, as a fraction of full scale
  };
  struct Clip {
    std::vector<float> samples;
    std::map<int, Variant> variants;  // by pitch step
  };

  bool current(PlayHandle h) const {
    return open_ && h.channel >= 0 && h.channel < channels_ && h.serial != 0 &&
           serials_[h.channel] == h.serial;
  }

  int freeChannel() const {
    for (int i = 0; i < channels_; ++i)
      if (!Mix_Playing(i)) return i;
    return Mix_GroupOldest(-1);
  }

  static void freeVariants(Clip& clip) {
    // Mix_FreeChunk halts every channel still playing the chunk.
    for (auto& [step, v] : clip.variants) Mix_FreeChunk(v.chunk);
    clip.variants.clear();
  }

  bool chunkPlaying(const Mix_Chunk* chunk) const {
    for (int i = 0; i < channels_; ++i)
      if (Mix_Playing(i) && Mix_GetChunk(i) == chunk) return true;
    return false;
  }

  // SDL_mixer adds the channels up and clips the sum. So the loudest the sum can be — every
  // channel's peak times its volume, paused ones counted, as they may resume — is held under
  // full scale by one gain on all channels: when it would pass, every channel is turned down
  // alike. Volumes that go down are set before those that go up (and a new sound starts only
  // after this), so no mixed buffer ever sees more than the limit.
  void rebalance(int starting = -1) {
    double sum = 0;
    for (int i = 0; i < channels_; ++i)
      if (i == starting || Mix_Playing(i)) sum += static_cast<double>(peaks_[i]) * wanted_[i];
    gain_ = sum > kHeadroom ? kHeadroom / sum : 1.0;
    std::vector<int> target(static_cast<std::size_t>(channels_));
    for (int i = 0; i < channels_; ++i)
      target[i] = static_cast<int>(std::floor(wanted_[i] * gain_ * MIX_MAX_VOLUME + 1e-6));
    for (bool down : {true, false})
      for (int i = 0; i < channels_; ++i)
        if ((target[i] <= applied_[i]) == down && target[i] != applied_[i]) {
          Mix_Volume(i, target[i]);
          applied_[i] = target[i];
        }
  }

  float peakOf(const std::vector<Uint8>& data) const {
    float peak = 0;
    if (deviceFormat_ == AUDIO_S16SYS) {
      for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        Sint16 v;
        std::memcpy(&v, &data[i], 2);
        peak = std::max(peak, std::abs(static_cast<float>(v)) / 32768.0f);
      }
    } else if (deviceFormat_ == AUDIO_F32SYS) {
      for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        float v;
        std::memcpy(&v, &data[i], 4);
        peak = std::max(peak, std::abs(v));
      }
    } else {
      peak = 1;  // a format not read here: assume the worst
    }
    return peak;
  }

  static int variantStep(float pitch) {
    const double p = std::clamp(pitch, kMinPitch, kMaxPitch);
    return static_cast<int>(std::lround(1200.0 / kCentsPerStep * std::log2(p)));
  }

  // The clip resampled for the pitch and converted to the device format. Playing the samples
  // as if they had been recorded at rate*pitch makes them pitch times faster and higher.
  Mix_Chunk* variant(Clip& clip, float pitch) {
    const int step = variantStep(pitch);
    ++useClock_;
    if (auto it = clip.variants.find(step); it != clip.variants.end()) {
      it->second.lastUse = useClock_;
      return it->second.chunk;
    }
    if (clip.variants.size() >= kMaxVariantsPerClip) evictOne(clip);

    const int sourceRate =
        static_cast<int>(std::lround(kAudioSampleRate * std::pow(2.0, step * kCentsPerStep / 1200.0)));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, sourceRate, deviceFormat_,
                                                 static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (!stream) return nullptr;
    // SDL 2.26 streams keep the resampler's last few hundred frames even after a flush, so
    // feed silence behind the clip and cut the output back to the clip's exact length.
    std::vector<float> input(clip.samples);
    input.resize(input.size() + 2048 * static_cast<std::size_t>(1 + sourceRate / deviceRate_), 0.0f);
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(deviceFormat_) / 8 * deviceChannels_;
    const auto frames = static_cast<std::size_t>(
        std::llround(static_cast<double>(clip.samples.size()) * deviceRate_ / sourceRate));
    Variant v;
    const int bytes = static_cast<int>(input.size() * sizeof(float));
    if (SDL_AudioStreamPut(stream, input.data(), bytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
      v.data.resize(static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
      const int got = SDL_AudioStreamGet(stream, v.data.data(), static_cast<int>(v.data.size()));
      v.data.resize(std::min(frames * frameBytes, static_cast<std::size_t>(std::max(0, got))));
    }
    SDL_FreeAudioStream(stream);
    if (v.data.empty()) return nullptr;
    v.chunk = Mix_QuickLoad_RAW(v.data.data(), static_cast<Uint32>(v.data.size()));
    if (!v.chunk) return nullptr;
    v.peak = peakOf(v.data);
    v.lastUse = useClock_;
    return clip.variants.emplace(step, std::move(v)).first->second.chunk;
  }

  void evictOne(Clip& clip) {
    auto victim = clip.variants.end();
    for (auto it = clip.variants.begin(); it != clip.variants.end(); ++it) {
      if (chunkPlaying(it->second.chunk)) continue;
      if (victim == clip.variants.end() || it->second.lastUse < victim->second.lastUse) victim = it;
    }
    if (victim == clip.variants.end()) return;  // all sounding: grow rather than cut one off
    Mix_FreeChunk(victim->second.chunk);
    clip.variants.erase(victim);
  }

  int wantedChannels_;
  int bufferFrames_;
  int channels_ = 0;
  int deviceRate_ = kAudioSampleRate;
  Uint16 deviceFormat_ = AUDIO_S16SYS;
  int deviceChannels_ = 2;
  bool open_ = false;
  std::string error_;
  float master_ = 1.0f;
  std::vector<std::uint32_t> serials_;
  std::vector<float> wanted_;  // per channel: the volume asked for
  std::vector<int> applied_;   // per channel: the mixer volume set (the wanted one times gain_)
  std::vector<float> peaks_;   // per channel: the peak of the sound on it
  double gain_ = 1;
  std::uint32_t serial_ = 0;
  std::unordered_map<ClipHandle, Clip> clips_;
  ClipHandle nextClip_ = 1;
  std::uint64_t useClock_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlMixerBackend(int channels, int bufferFrames) {
  return std::make_unique<SdlMixerBackend>(channels, bufferFrames);
}

std::unique_ptr<AudioBackend> openAudioBackend(const AudioBackendOptions& options) {
  if (options.kind != AudioBackendKind::Null) {
    auto sdl = makeSdlMixerBackend(options.channels, options.bufferFrames);
    if (sdl->open() || options.kind == AudioBackendKind::Sdl) return sdl;
    Log::info("audio: no sound device (" + sdl->openError() + "); running without sound");
  }
  auto null = makeNullAudioBackend(options.channels);
  null->open();
  return null;
}

}  // namespace eng
