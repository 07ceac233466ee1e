/*
 * Checks the audio backends at three levels. A shared set of tests runs against both the null
 * backend and the SDL_mixer one on SDL's dummy driver, so both keep the same rules for handles,
 * channels and volume. Further tests cover the null backend's own clock and how openAudioBackend
 * chooses and falls back. The last ones let SDL's disk driver write the mixed sound to a file and
 * measure its loudness and length. The driver is picked through the environment, so it must be set
 * before a backend is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Patch.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Generated clips have a known length and peak, which the capture tests compare with what comes
// out. The length is cut down to whole samples.
std::vector<float> sine(double seconds, double freq = 440.0, float amp = 0.9f) {
  std::vector<float> x(std::size_t(seconds * kAudioSampleRate));
  for (std::size_t i = 0; i < x.size(); ++i)
    x[i] = amp * float(std::sin(2 * 3.141592653589793 * freq * i / kAudioSampleRate));
  return x;
}

// Waits (bounded) for a device-driven play to finish; the device consumes audio on its own thread.
bool waitUntilDone(const AudioBackend& b, PlayHandle h) {
  // The limit keeps a stuck device from hanging the test run; reaching it returns false. A paused
  // sound does not count as playing, so waiting on one returns true at once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (b.isPlaying(h))
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return true;
}

// The variable belongs to the whole process and stays set after a test ends, so a test that
// depends on a driver sets it itself. The last argument replaces an existing value.
void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

// What every backend must do alike, whether or not a device is behind it.
struct BackendCase {
  // Becomes part of the test name, so googletest accepts only letters, digits and underscores
  // here.
  const char* name;
  // Only builds the backend; opening it is left to the fixture.
  std::function<std::unique_ptr<AudioBackend>(int channels)> make;
};

class BackendContract : public ::testing::TestWithParam<BackendCase> {
 protected:
  std::unique_ptr<AudioBackend> open(int channels = 8) {
    // SDL reads the driver name when audio is opened, so this has to come first. The dummy driver
    // needs no sound hardware.
    useDriver("dummy");
    auto b = GetParam().make(channels);
    EXPECT_TRUE(b->open()) << b->openError();
    return b;
  }
};

TEST_P(BackendContract, PlayStopPauseResume) {
  auto b = open();
  // Five seconds is far longer than the test takes, so the sound cannot run out between the checks
  // on the SDL backend, where real time passes.
  const ClipHandle clip = b->createClip(sine(5.0));
  const PlayHandle h = b->play(clip, {});
  ASSERT_TRUE(h);
  EXPECT_TRUE(b->isPlaying(h));
  EXPECT_FALSE(b->isPaused(h));

  b->pause(h);
  // Playing and paused exclude each other, and after a stop neither is true.
  EXPECT_FALSE(b->isPlaying(h));
  EXPECT_TRUE(b->isPaused(h));
  b->resume(h);
  EXPECT_TRUE(b->isPlaying(h));

  b->stop(h);
  EXPECT_FALSE(b->isPlaying(h));
  EXPECT_FALSE(b->isPaused(h));
}

TEST_P(BackendContract, ReusedChannelLeavesOldHandleDead) {
  // A single channel forces the second play to take over the first one's place.
  auto b = open(1);
  const ClipHandle clip = b->createClip(sine(5.0));
  const PlayHandle first = b->play(clip, {});
  const PlayHandle second = b->play(clip, {});  // no free channel: the oldest gives way
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Both handles name the same channel, yet only one is alive, so a handle must identify the play
  // and not just its channel.
  EXPECT_EQ(first.channel, second.channel);
  EXPECT_FALSE(b->isPlaying(first));
  b->stop(first);  // must not reach the new sound
  b->pause(first);
  EXPECT_TRUE(b->isPlaying(second));
}

TEST_P(BackendContract, RefusesWhatItCannotPlay) {
  auto b = open();
  EXPECT_FALSE(b->play(12345, {}));
  // A clip without samples can be created, but playing it yields an empty handle.
  EXPECT_FALSE(b->play(b->createClip({}), {}));
  const ClipHandle clip = b->createClip(sine(5.0));
  const PlayHandle h = b->play(clip, {});
  // Destroying a clip also ends the sounds that are playing it.
  b->destroyClip(clip);
  EXPECT_FALSE(b->isPlaying(h));
  EXPECT_FALSE(b->play(clip, {}));
  b->close();
  EXPECT_FALSE(b->play(b->createClip(sine(1.0)), {}));
}

TEST_P(BackendContract, ExplicitChannelAndMasterVolume) {
  auto b = open();
  const PlayHandle h =
      b->play(b->createClip(sine(5.0)), {.volume = 0.3f, .pitch = 1.5f, .loop = true, .channel = 5});
  // The fixture opens 8 channels, so channel 5 exists and the request is met exactly.
  EXPECT_EQ(h.channel, 5);
  EXPECT_TRUE(b->isPlaying(h));
  b->setMasterVolume(0.25f);
  EXPECT_FLOAT_EQ(b->masterVolume(), 0.25f);
  // Values above 1 are cut to 1, so the master volume can turn sound down but never boost it.
  b->setMasterVolume(3.0f);
  EXPECT_FLOAT_EQ(b->masterVolume(), 1.0f);
  b->stopAll();
  EXPECT_FALSE(b->isPlaying(h));
}

// Runs the contract tests once per backend. A new backend joins by adding a case here, and the
// last function turns its name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Audio, BackendContract,
                         ::testing::Values(BackendCase{"null", [](int n) { return makeNullAudioBackend(n); }},
                                           BackendCase{"sdl_dummy",
                                                       [](int n) { return makeSdlMixerBackend(n); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NullBackend, PlaysForTheClipsDurationAtItsPitch) {
  auto b = makeNullAudioBackend();
  ASSERT_TRUE(b->open());
  const ClipHandle clip = b->createClip(sine(0.5));
  const PlayHandle normal = b->play(clip, {});
  const PlayHandle fast = b->play(clip, {.pitch = 2.0f});
  const PlayHandle looped = b->play(clip, {.loop = true});
  const PlayHandle paused = b->play(clip, {});
  b->pause(paused);

  // The null backend's time moves only by what update() is given, so no waiting is needed. The 0.5
  // s clip ends after 0.25 s at pitch 2 and after 0.5 s at pitch 1.
  b->update(0.2);
  EXPECT_TRUE(b->isPlaying(normal));
  EXPECT_TRUE(b->isPlaying(fast));
  b->update(0.1);  // 0.3 s: past the fast one's 0.25 s
  EXPECT_TRUE(b->isPlaying(normal));
  EXPECT_FALSE(b->isPlaying(fast));
  b->update(0.25);  // 0.55 s
  EXPECT_FALSE(b->isPlaying(normal));
  b->update(10.0);
  EXPECT_TRUE(b->isPlaying(looped));

  // Paused time does not count.
  EXPECT_TRUE(b->isPaused(paused));
  // It was paused before any time passed, so its full 0.5 s is still to come: 0.45 s is not
  // enough, a further 0.1 s is.
  b->resume(paused);
  b->update(0.45);
  EXPECT_TRUE(b->isPlaying(paused));
  b->update(0.1);
  EXPECT_FALSE(b->isPlaying(paused));
}

TEST(OpenAudioBackend, FallsBackToNullWithOneInfoLine) {
  useDriver("no_such_driver");
  LogCapture log;
  auto b = openAudioBackend({});
  EXPECT_EQ(b->name(), "null");
  EXPECT_TRUE(b->isOpen());
  // Counted before the second backend is requested, so the number covers the fallback alone.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("running without sound"));

  // Asking for SDL by name turns the fallback off: the caller gets the SDL backend back, not open,
  // with the reason in openError().
  auto sdl = openAudioBackend({.kind = AudioBackendKind::Sdl});
  EXPECT_EQ(sdl->name(), "sdl_mixer");
  EXPECT_FALSE(sdl->isOpen());
  EXPECT_FALSE(sdl->openError().empty());
}

TEST(SdlMixerBackend, OpensOnTheDummyDriverAndFinishesPlays) {
  useDriver("dummy");
  auto b = openAudioBackend({});
  ASSERT_EQ(b->name(), "sdl_mixer");
  // At pitch 0.8 the 0.05 s clip takes about 0.0625 s, far below the limit of the wait.
  const PlayHandle h = b->play(b->createClip(sine(0.05)), {.pitch = 0.8f});
  ASSERT_TRUE(h);
  EXPECT_TRUE(waitUntilDone(*b, h));
  // Only one mixer exists; a second backend must say so instead of stealing it.
  auto other = makeSdlMixerBackend();
  EXPECT_FALSE(other->open());
  // Closing hands the mixer back, so the backend that was just refused can now open.
  b->close();
  EXPECT_TRUE(other->open()) << other->openError();
}

// Runs of non-silent frames in a 16-bit stereo capture: (first frame, frame count, peak).
struct Burst {
  std::size_t begin = 0, frames = 0;
  double peak = 0;
};

// A sine passes through zero all the time, so one quiet frame must not end a burst; only more than
// kGap quiet frames do. Quiet frames inside a burst count towards its length.
std::vector<Burst> bursts(const std::vector<std::int16_t>& pcm) {
  std::vector<Burst> out;
  constexpr std::size_t kGap = 2000;  // frames of silence that separate two plays
  bool in = false;
  std::size_t last = 0;
  for (std::size_t f = 0; f * 2 + 1 < pcm.size(); ++f) {
    // The samples alternate left and right, so frame f sits at 2f and 2f + 1, and the louder side
    // decides.
    const int v = std::max(std::abs(int(pcm[f * 2])), std::abs(int(pcm[f * 2 + 1])));
    if (v < 200) continue;
    // The first sound needs the extra flag: last starts at 0, so a sound beginning at frame 100
    // would not look like a gap, and there would be no burst to extend.
    if (!in || f - last > kGap) {
      out.push_back({f, 0, 0});
      in = true;
    }
    last = f;
    // Both ends count: loud frames from 10 to 19 make a length of 10.
    out.back().frames = f - out.back().begin + 1;
    out.back().peak = std::max(out.back().peak, v / 32768.0);
  }
  return out;
}

// Removes the file once it is read, so a capture can be fetched only once. An odd byte at the end
// is dropped.
std::vector<std::int16_t> readCapture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  std::filesystem::remove(file);
  std::vector<std::int16_t> frames(bytes.size() / 2);
  std::memcpy(frames.data(), bytes.data(), frames.size() * 2);
  return frames;
}

// Many loud sounds at once, as at the start of a night (music, bell, arrivals, shots): the
// sum is turned down as a whole and never reaches full scale; alone, a sound keeps its level.
TEST(SdlMixerBackend, DiskDriverMixNeverClips) {
  // The process id keeps test runs going on at the same time from writing to the same file.
  const auto file =
      std::filesystem::temp_directory_path() / ("audio_mix_" + std::to_string(::getpid()) + ".raw");
  useDriver("disk");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  // Sixteen channels hold the ten crowd sounds and the music together, so none has to give way to
  // another.
  auto b = makeSdlMixerBackend(16);
  ASSERT_TRUE(b->open()) << b->openError();
  const ClipHandle loud = b->createClip(sine(0.3, 220.0, 1.0f));
  const ClipHandle click = b->createClip(sine(0.1, 660.0, 0.9f));
  std::vector<PlayHandle> crowd;
  // Even numbers play the loud clip and odd ones the click, at pitches from 1.0 to 1.9, so the
  // waves drift against each other and their peaks meet at varying moments.
  for (int i = 0; i < 10; ++i) crowd.push_back(b->play(i % 2 ? click : loud, {.pitch = 1.0f + 0.1f * i}));
  const PlayHandle music = b->play(loud, {.volume = 0.8f, .loop = true});
  ASSERT_TRUE(music);
  for (const PlayHandle& h : crowd) ASSERT_TRUE(h && waitUntilDone(*b, h));
  // The music loops and would never finish by itself; while it plays, the last sound would not be
  // alone.
  b->stop(music);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  b->update(0);
  const PlayHandle alone = b->play(loud, {});
  ASSERT_TRUE(waitUntilDone(*b, alone));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Closed before reading, so that the driver is done writing the file.
  b->close();

  const auto pcm = readCapture(file);
  std::size_t atFullScale = 0;
  for (std::int16_t v : pcm) atFullScale += v >= 32767 || v <= -32767 ? 1 : 0;
  EXPECT_EQ(atFullScale, 0u);
  const auto got = bursts(pcm);
  // The first burst is the crowd and the last is the lone sound. With only one, both checks below
  // would look at the same burst.
  ASSERT_GE(got.size(), 2u);
  EXPECT_GT(got.front().peak, 0.5);          // turned down, not silenced
  EXPECT_NEAR(got.back().peak, 0.98, 0.03);  // alone again: back to its own level
}

TEST(SdlMixerBackend, DiskDriverHearsPitchAndVolume) {
  const auto file =
      std::filesystem::temp_directory_path() / ("audio_disk_" + std::to_string(::getpid()) + ".raw");
  useDriver("disk");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);  // about 20x real time
  auto b = makeSdlMixerBackend();
  ASSERT_TRUE(b->open()) << b->openError();
  const ClipHandle clip = b->createClip(sine(0.2, 440.0, 0.9f));
  // The ASSERT macros return from the enclosing function, so this must return nothing, and a
  // failure ends only this call and not the whole test.
  auto playAndWait = [&](PlayParams p) {
    const PlayHandle h = b->play(clip, p);
    ASSERT_TRUE(h);
    ASSERT_TRUE(waitUntilDone(*b, h));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // leave a gap of silence
  };
  playAndWait({});
  playAndWait({.pitch = 2.0f});
  // Set after the first two plays, so only the third is affected by it.
  b->setMasterVolume(0.5f);
  playAndWait({.volume = 0.5f});
  b->close();

  // The device runs in the format asked for: native 16-bit stereo.
  const auto frames = readCapture(file);

  const auto got = bursts(frames);
  ASSERT_EQ(got.size(), 3u);
  const double clipFrames = 0.2 * kAudioSampleRate;
  // Lengths may be off by 3 percent of the clip, because the threshold trims the quiet edges of a
  // sound.
  EXPECT_NEAR(got[0].frames, clipFrames, clipFrames * 0.03);
  EXPECT_NEAR(got[0].peak, 0.9, 0.02);
  EXPECT_NEAR(got[1].frames, clipFrames / 2, clipFrames * 0.03);  // twice the speed
  EXPECT_NEAR(got[1].peak, 0.9, 0.03);
  EXPECT_NEAR(got[2].frames, clipFrames, clipFrames * 0.03);
  // 0.9 * 0.5 * 0.5 gives 0.225; with only one of the two volumes applied it would be 0.45.
  EXPECT_NEAR(got[2].peak, 0.9 * 0.25, 0.02);  // channel and master volume both apply
}

}  // namespace
}  // namespace eng
