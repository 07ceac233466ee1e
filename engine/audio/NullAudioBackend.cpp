/*
 * Keeps the books of an audio device without making any sound. A clip is reduced to its length in
 * seconds; play() turns that length into a countdown on a channel, and update() runs the countdown
 * and frees the channel when it reaches zero. A handle pairs a channel index with a serial number,
 * and the calls that take one go through live(), so a handle whose sound has ended or been
 * replaced has no effect. play() needs open() first, while clips may be created earlier and
 * survive close().
 */
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Patch.h"

namespace eng {
namespace {

// No device: nothing is heard, but every play lasts as long as its clip (at its pitch) on the
// clock that update() advances, so game logic waiting for a sound to end behaves as with sound.
class NullAudioBackend final : public AudioBackend {
 public:
  // Zero or negative counts still give one channel, so pickChannel() has a valid index to return.
  explicit NullAudioBackend(int channels) : channels_(std::max(1, channels)) {}

  std::string_view name() const override { return "null"; }
  bool open() override {
    open_ = true;
    return true;
  }
  void close() override {
    stopAll();
    open_ = false;
  }
  bool isOpen() const override { return open_; }
  int channelCount() const override { return static_cast<int>(channels_.size()); }

  ClipHandle createClip(std::span<const float> samples) override {
    return createClipOfLength(samples.size());
  }
  bool needsSamples() const override { return false; }
  ClipHandle createClipOfLength(std::size_t frames) override {
    const ClipHandle h = nextClip_++;
    clips_[h] = static_cast<double>(frames) / kAudioSampleRate;
    return h;
  }

  void destroyClip(ClipHandle clip) override {
    // Stop the channels using the clip before it goes, so no handle reports a sound whose clip is
    // gone.
    for (auto& c : channels_)
      if (c.active && c.clip == clip) c.active = false;
    clips_.erase(clip);
  }

  PlayHandle play(ClipHandle clip, const PlayParams& p) override {
    auto it = clips_.find(clip);
    if (!open_ || it == clips_.end() || it->second <= 0.0) return {};
    const int ch = pickChannel(p.channel);
    Channel& c = channels_[ch];
    c.active = true;
    c.paused = false;
    c.loop = p.loop;
    c.clip = clip;
    c.volume = std::clamp(p.volume, 0.0f, 1.0f);
    // Seconds left at this pitch: 44100 frames are 1.0 second, and a pitch of 2, if the limits
    // allow it, leaves 0.5.
    c.remaining = it->second / std::clamp(p.pitch, kMinPitch, kMaxPitch);
    c.serial = ++serial_;
    return {ch, c.serial};
  }

  void stop(PlayHandle h) override {
    if (Channel* c = live(h)) c->active = false;
  }
  void pause(PlayHandle h) override {
    if (Channel* c = live(h)) c->paused = true;
  }
  void resume(PlayHandle h) override {
    if (Channel* c = live(h)) c->paused = false;
  }
  void setVolume(PlayHandle h, float volume) override {
    if (Channel* c = live(h)) c->volume = std::clamp(volume, 0.0f, 1.0f);
  }
  bool isPlaying(PlayHandle h) const override {
    const Channel* c = live(h);
    return c && !c->paused;
  }
  bool isPaused(PlayHandle h) const override {
    const Channel* c = live(h);
    return c && c->paused;
  }
  void stopAll() override {
    for (auto& c : channels_) c.active = false;
  }

  void setMasterVolume(float v) override { master_ = std::clamp(v, 0.0f, 1.0f); }
  float masterVolume() const override { return master_; }

  void update(double seconds) override {
    if (seconds <= 0) return;
    for (auto& c : channels_) {
      // A paused channel keeps its remaining time. A looping one has no natural end: it runs until
      // it is stopped, its clip is destroyed or another play takes the channel.
      if (!c.active || c.paused || c.loop) continue;
      c.remaining -= seconds;
      if (c.remaining <= 0) c.active = false;
    }
  }

 private:
  struct Channel {
    bool active = false, paused = false, loop = false;
    ClipHandle clip = 0;
    float volume = 1.0f;
    double remaining = 0.0;
    std::uint32_t serial = 0;
  };

  const Channel* live(PlayHandle h) const {
    if (h.channel < 0 || h.channel >= static_cast<int>(channels_.size())) return nullptr;
    const Channel& c = channels_[h.channel];
    return c.active && c.serial == h.serial ? &c : nullptr;
  }
  // The cast is sound because this overload runs only on a non-const backend, whose channels are
  // writable.
  Channel* live(PlayHandle h) { return const_cast<Channel*>(std::as_const(*this).live(h)); }

  int pickChannel(int wanted) const {
    const int n = static_cast<int>(channels_.size());
    // A channel asked for by number is taken even when busy; play() then gives it a new serial,
    // which kills the earlier handle.
    if (wanted >= 0 && wanted < n) return wanted;
    // Paused sounds are still active, so their channels do not count as free.
    for (int i = 0; i < n; ++i)
      if (!channels_[i].active) return i;
    // All busy: the oldest play gives way, as SDL_mixer's oldest channel would.
    int oldest = 0;
    for (int i = 1; i < n; ++i)
      if (channels_[i].serial < channels_[oldest].serial) oldest = i;
    return oldest;
  }

  std::vector<Channel> channels_;
  std::unordered_map<ClipHandle, double> clips_;
  ClipHandle nextClip_ = 1;
  std::uint32_t serial_ = 0;
  float master_ = 1.0f;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend(int channels) {
  return std::make_unique<NullAudioBackend>(channels);
}

}  // namespace eng
