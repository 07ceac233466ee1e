// Sound in the browser through Web Audio (Module.dg.audio in the web runtime). Which plays are
// sounding is kept by a null backend on the frame clock, so the game sees sounds end on time
// even before the first touch lets the browser start its audio; the page mirrors every play on
// the same channel numbers.
#include <emscripten.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Patch.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// clang-format off
EM_JS(int, dg_audio_open, (), { return Module.dg.audio.open(); });
EM_JS(void, dg_audio_close, (), { Module.dg.audio.close(); });
// The samples pointer reaches JavaScript as a byte offset into the wasm heap, with frames giving
// the number of floats that follow it.
EM_JS(void, dg_audio_buffer, (int id, const float* samples, int frames, int rate),
      { Module.dg.audio.createBuffer(id, samples, frames, rate); });
EM_JS(void, dg_audio_destroy, (int id), { Module.dg.audio.destroyBuffer(id); });
EM_JS(void, dg_audio_play, (int channel, int clip, float volume, float rate, int loop),
      { Module.dg.audio.play(channel, clip, volume, rate, loop); });
EM_JS(void, dg_audio_stop, (int channel), { Module.dg.audio.stop(channel); });
EM_JS(void, dg_audio_pause, (int channel), { Module.dg.audio.pause(channel); });
EM_JS(void, dg_audio_resume, (int channel), { Module.dg.audio.resume(channel); });
EM_JS(void, dg_audio_volume, (int channel, float volume), { Module.dg.audio.setVolume(channel, volume); });
EM_JS(void, dg_audio_master, (float volume), { Module.dg.audio.setMaster(volume); });
EM_JS(void, dg_audio_stop_all, (), { Module.dg.audio.stopAll(); });
// clang-format on

class WebAudioBackend final : public AudioBackend {
 public:
  // The clock exists before open(), so channel count and master volume can be asked for at any
  // time.
  explicit WebAudioBackend(int channels) : clock_(makeNullAudioBackend(channels)) {}
  ~WebAudioBackend() override { close(); }

  std::string_view name() const override { return "web audio"; }
  bool open() override {
    if (open_) return true;
    // The page's audio is opened before the clock; if the browser refuses, the clock stays closed
    // and the reason is kept for openError().
    if (!dg_audio_open()) {
      error_ = "the browser offers no Web Audio";
      return false;
    }
    open_ = clock_->open();
    return open_;
  }
  void close() override {
    // Makes a second close harmless, which matters because the destructor closes too.
    if (!open_) return;
    clock_->close();
    dg_audio_close();
    open_ = false;
  }
  bool isOpen() const override { return open_; }
  std::string openError() const override { return error_; }
  int channelCount() const override { return clock_->channelCount(); }

  ClipHandle createClip(std::span<const float> samples) override {
    // The clock needs only the length to know when a clip ends. Its handle, cast to int, also
    // names the page's buffer, so play and destroyClip reach the same clip on both sides.
    ClipHandle h = clock_->createClipOfLength(samples.size());
    if (open_ && !samples.empty())
      dg_audio_buffer(static_cast<int>(h), samples.data(), static_cast<int>(samples.size()),
                      kAudioSampleRate);
    return h;
  }
  void destroyClip(ClipHandle clip) override {
    clock_->destroyClip(clip);
    if (open_) dg_audio_destroy(static_cast<int>(clip));
  }

  PlayHandle play(ClipHandle clip, const PlayParams& p) override {
    // The clock picks the channel, and the page is told only if it returned a usable handle. The
    // page gets clamped values, so a volume of 1.5 is sent as 1.
    PlayHandle h = clock_->play(clip, p);
    if (h)
      dg_audio_play(h.channel, static_cast<int>(clip), std::clamp(p.volume, 0.f, 1.f),
                    std::clamp(p.pitch, kMinPitch, kMaxPitch), p.loop);
    return h;
  }
  void stop(PlayHandle h) override {
    // The page knows only channel numbers, so a handle the clock no longer counts as live must be
    // dropped here, or it would silence whatever now uses that channel. The test has to come
    // before the clock's own stop, which ends the play.
    if (!live(h)) return;
    clock_->stop(h);
    dg_audio_stop(h.channel);
  }
  void pause(PlayHandle h) override {
    // Only a play the clock reports as playing is paused, so the two sides change state together;
    // resume mirrors this with isPaused.
    if (!clock_->isPlaying(h)) return;
    clock_->pause(h);
    dg_audio_pause(h.channel);
  }
  void resume(PlayHandle h) override {
    if (!clock_->isPaused(h)) return;
    clock_->resume(h);
    dg_audio_resume(h.channel);
  }
  void setVolume(PlayHandle h, float v) override {
    if (!live(h)) return;
    clock_->setVolume(h, v);
    dg_audio_volume(h.channel, std::clamp(v, 0.f, 1.f));
  }
  bool isPlaying(PlayHandle h) const override { return clock_->isPlaying(h); }
  bool isPaused(PlayHandle h) const override { return clock_->isPaused(h); }
  void stopAll() override {
    clock_->stopAll();
    if (open_) dg_audio_stop_all();
  }
  void setMasterVolume(float v) override {
    clock_->setMasterVolume(v);
    // Reads the volume back from the clock, so the page gets the value the clock actually kept
    // rather than the raw argument.
    if (open_) dg_audio_master(clock_->masterVolume());
  }
  float masterVolume() const override { return clock_->masterVolume(); }
  // Only the clock is advanced by frame time; the page plays on its own.
  void update(double seconds) override { clock_->update(seconds); }

 private:
  // A paused play still holds its channel, so it counts as live for stop and setVolume.
  bool live(PlayHandle h) const { return clock_->isPlaying(h) || clock_->isPaused(h); }

  std::unique_ptr<AudioBackend> clock_;
  bool open_ = false;
  std::string error_;
};

}  // namespace

// Any kind except Null tries the browser first. If that fails, the reason is logged and a null
// backend is returned, so the caller gets a working object and the game runs on in silence.
std::unique_ptr<AudioBackend> openAudioBackend(const AudioBackendOptions& options) {
  if (options.kind != AudioBackendKind::Null) {
    auto web = std::make_unique<WebAudioBackend>(options.channels);
    if (web->open()) return web;
    Log::info("audio: " + web->openError() + "; running without sound");
  }
  auto null = makeNullAudioBackend(options.channels);
  null->open();
  return null;
}

}  // namespace eng
