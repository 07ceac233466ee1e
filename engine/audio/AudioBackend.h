#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>
#include <string>
#include <string_view>

namespace eng {

// A clip uploaded to a backend; 0 is none.
using ClipHandle = std::uint32_t;

// One play of a clip. Channels are reused, so a handle also carries the play's serial: once
// another sound takes the channel, the old handle reports not playing and its calls do nothing.
struct PlayHandle {
  int channel = -1;
  std::uint32_t serial = 0;
  bool valid() const { return channel >= 0 && serial != 0; }
  explicit operator bool() const { return valid(); }
  bool operator==(const PlayHandle&) const = default;
};

inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 4.0f;

struct PlayParams {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed factor, clamped to [kMinPitch, kMaxPitch]
  bool loop = false;
  int channel = -1;  // -1: any free channel (the oldest sound is cut if none is free)
};

// Sound output. Clips are mono float samples at kAudioSampleRate.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // False if no device could be had; openError() says why.
  virtual bool open() = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual std::string openError() const { return {}; }
  virtual int channelCount() const = 0;

  virtual ClipHandle createClip(std::span<const float> samples) = 0;
  // A backend that never sounds needs only a clip's length, which spares synthesizing it.
  virtual bool needsSamples() const { return true; }
  virtual ClipHandle createClipOfLength(std::size_t frames) { return createClip(std::vector<float>(frames)); }
  // Stops any play of the clip first.
  virtual void destroyClip(ClipHandle clip) = 0;

  // Invalid handle if the clip is unknown or empty, or the backend is closed.
  virtual PlayHandle play(ClipHandle clip, const PlayParams& params) = 0;
  virtual void stop(PlayHandle h) = 0;
  virtual void pause(PlayHandle h) = 0;
  virtual void resume(PlayHandle h) = 0;
  virtual void setVolume(PlayHandle h, float volume) = 0;
  // Sounding now: started, not finished or stopped, and not paused.
  virtual bool isPlaying(PlayHandle h) const = 0;
  virtual bool isPaused(PlayHandle h) const = 0;
  virtual void stopAll() = 0;

  virtual void setMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;

  // Called once per frame with real (unscaled) seconds. Backends with a device ignore it; the
  // null backend uses it as its clock, so headless runs see sounds end on simulated time.
  virtual void update(double /*realSeconds*/) {}
};

enum class AudioBackendKind {
  Auto,  // SDL_mixer, or the null backend if no device opens
  Sdl,   // SDL_mixer only; may come back closed
  Null,
};

struct AudioBackendOptions {
  AudioBackendKind kind = AudioBackendKind::Auto;
  int channels = 32;
  int bufferFrames = 1024;
};

std::unique_ptr<AudioBackend> makeNullAudioBackend(int channels = 32);
std::unique_ptr<AudioBackend> makeSdlMixerBackend(int channels = 32, int bufferFrames = 1024);

// Returns an opened backend. With Auto, a device that fails to open is no error: the null
// backend stands in and one info line says so.
std::unique_ptr<AudioBackend> openAudioBackend(const AudioBackendOptions& options = {});

}  // namespace eng
