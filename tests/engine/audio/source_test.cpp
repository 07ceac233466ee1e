/*
 * Drives AudioSource components through a real engine and checks what reaches the audio backend.
 * The fixture writes three patches to a temporary folder, points the shared asset store at it, and
 * hands Audio a backend that records calls before passing them to the null backend. Tests then
 * create sources, advance time in fixed ticks, and compare the source's own state with the
 * recorded plays and volumes. Assets, Audio and the time scale are global, so whatever a test
 * changes there has to be put back.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The null backend, with a record of what sources asked of it.
class RecordingBackend final : public AudioBackend {
 public:
  // One entry per play call in order, so size() counts the starts and back() is the latest. The
  // values are those the source sent, with its volume and bus already multiplied in.
  std::vector<PlayParams> plays;
  std::vector<float> volumes;  // setVolume calls
  // Handle from the latest play, so a test can ask the backend about a sound directly instead of
  // trusting the source's answer.
  PlayHandle last;

  std::string_view name() const override { return "recording"; }
  bool open() override { return inner_->open(); }
  void close() override { inner_->close(); }
  bool isOpen() const override { return inner_->isOpen(); }
  int channelCount() const override { return inner_->channelCount(); }
  ClipHandle createClip(std::span<const float> s) override { return inner_->createClip(s); }
  void destroyClip(ClipHandle c) override { inner_->destroyClip(c); }
  PlayHandle play(ClipHandle c, const PlayParams& p) override {
    plays.push_back(p);
    return last = inner_->play(c, p);
  }
  void stop(PlayHandle h) override { inner_->stop(h); }
  void pause(PlayHandle h) override { inner_->pause(h); }
  void resume(PlayHandle h) override { inner_->resume(h); }
  void setVolume(PlayHandle h, float v) override {
    volumes.push_back(v);
    inner_->setVolume(h, v);
  }
  bool isPlaying(PlayHandle h) const override { return inner_->isPlaying(h); }
  bool isPaused(PlayHandle h) const override { return inner_->isPaused(h); }
  void stopAll() override { inner_->stopAll(); }
  void setMasterVolume(float v) override { inner_->setMasterVolume(v); }
  float masterVolume() const override { return inner_->masterVolume(); }
  void update(double s) override { inner_->update(s); }

 private:
  // Does the actual timekeeping: whether a sound is still playing or paused is answered here, not
  // by the recorder.
  std::unique_ptr<AudioBackend> inner_ = makeNullAudioBackend();
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerAudioTypes();
    dir_ = fs::temp_directory_path() /
           ("audio_source_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_ / "audio");
    std::ofstream(dir_ / "audio" / "beep.json")
        << R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.5}]})";
    std::ofstream(dir_ / "audio" / "hum.json")
        << R"({"loop": true, "voices": [{"wave": "sine", "freq": 110, "duration": 0.2}]})";
    std::ofstream(dir_ / "audio" / "tune.json")
        << R"({"bus": "music", "loop": true, "voices": [{"wave": "sine", "freq": 220, "duration": 0.5}]})";
    Assets::instance().setContentDir(dir_);
    // The asset store outlives a test, and tests reuse names like beep, so clips from an earlier
    // folder must not be found again.
    Assets::instance().clearCache();
    auto b = std::make_unique<RecordingBackend>();
    b->open();
    // The pointer is taken before ownership moves to Audio, and it is valid only while Audio keeps
    // this backend.
    rec_ = b.get();
    Audio::init(std::move(b));
    // The engine gets a pointer to a fixture member, so the system must outlast the engine's use
    // of it; TearDown shuts the engine down first.
    engine_.addSystem(&system_);
  }
  void TearDown() override {
    // The engine goes first, while there is still a backend for its sources to stop their sounds
    // on. The volumes are reset because Audio::init keeps the master volume, which would otherwise
    // carry into the next test.
    engine_.shutdown();
    Audio::setMasterVolume(1.0f);
    Audio::setBusVolumes(1.0f, 1.0f);
    Audio::shutdown();
    Assets::instance().clearCache();
    Assets::instance().setContentDir("content");
    fs::remove_all(dir_);
  }

  // Configured while its object is inactive, the way a scene load binds fields first.
  AudioSource& source(const std::string& clip = "beep", bool playOnAwake = true) {
    GameObject& o = engine_.createObject("speaker");
    o.setActive(false);
    auto& s = o.addComponent<AudioSource>();
    s.setClip(clip);
    s.setPlayOnAwake(playOnAwake);
    // Activation triggers the play on awake, so the clip and the flag have to be set by now.
    o.setActive(true);
    return s;
  }

  void run(double seconds) {
    // Time moves in ticks of 0.05 s. The small slack stops a sum that rounds to just under the
    // target from adding one more tick, so run(0.2) is four ticks.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine_.tick(0.05);
  }

  fs::path dir_;
  Engine engine_;
  AudioSystem system_;
  RecordingBackend* rec_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysOnAwakeForTheClipsLengthInRealTime) {
  AudioSource& s = source();
  EXPECT_TRUE(s.isPlaying());
  ASSERT_EQ(rec_->plays.size(), 1u);
  EXPECT_FALSE(rec_->plays[0].loop);
  // Sound ignores the time scale: a paused game still hears a sound end.
  Time::setScale(0.0f);
  // Nine ticks reach 0.45 s of the 0.5 s clip; the next two pass its end although the time scale
  // is 0.
  run(0.45);
  EXPECT_TRUE(s.isPlaying());
  run(0.1);
  EXPECT_FALSE(s.isPlaying());
  // TearDown does not reset the time scale, so it is restored here for the tests that follow.
  Time::setScale(1.0f);
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrDestroyed) {
  AudioSource& s = source();
  GameObject& o = s.gameObject();
  o.setActive(false);
  EXPECT_FALSE(rec_->isPlaying(rec_->last));
  EXPECT_FALSE(s.isPlaying());
  s.play();  // a disabled source stays silent
  EXPECT_EQ(rec_->plays.size(), 1u);

  o.setActive(true);  // playOnAwake plays again on each enable
  EXPECT_EQ(rec_->plays.size(), 2u);
  s.setEnabled(false);
  EXPECT_FALSE(rec_->isPlaying(rec_->last));
  s.setEnabled(true);

  // Copied because s refers to a component that is gone once the destroy has run; the later checks
  // need only the handle.
  const PlayHandle h = rec_->last;
  ASSERT_TRUE(rec_->isPlaying(h));
  engine_.destroy(o);
  EXPECT_FALSE(rec_->isPlaying(h));
  run(0.05);  // and after the deferred destroy has run
  EXPECT_FALSE(rec_->isPlaying(h));

  AudioSource& quiet = source("beep", false);
  EXPECT_FALSE(quiet.isPlaying());
  // The three plays are creation, reactivating the object and enabling the component; the quiet
  // source adds none.
  EXPECT_EQ(rec_->plays.size(), 3u);
}

TEST_F(AudioSourceTest, PauseHoldsTheSoundAndAppPauseResumesOnlyItsOwn) {
  AudioSource& s = source();
  // Running time adds up to 0.2 + 0.25 = 0.45 s of the 0.5 s clip. The two pauses of 1.0 s don't
  // count, and the final 0.1 s takes it past the end.
  run(0.2);
  s.pause();
  EXPECT_TRUE(s.isPaused());
  run(1.0);  // paused time does not use up the clip
  s.resume();
  run(0.25);
  EXPECT_TRUE(s.isPlaying());

  AudioSource& held = source();
  held.pause();
  engine_.appPause(true);
  EXPECT_TRUE(s.isPaused());
  run(1.0);
  engine_.appPause(false);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(held.isPaused());  // the game paused it; coming back must not resume it
  run(0.1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopFieldAndLoopingClips) {
  AudioSource& looped = source("beep", false);
  looped.setLoop(true);
  looped.play();
  AudioSource& hum = source("hum");  // the patch says loop
  // Four times the length of beep and ten times that of hum, so without looping both would have
  // ended.
  run(2.0);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_TRUE(hum.isPlaying());
  // The latest play is hum's, whose loop field was left alone, so the flag comes from the patch.
  EXPECT_TRUE(rec_->plays.back().loop);
  looped.stop();
  EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioSourceTest, VolumePitchOneShotsAndMasterVolume) {
  AudioSource& s = source("beep", false);
  s.setVolume(0.5f);
  s.setPitch(1.5f);
  s.play();
  EXPECT_FLOAT_EQ(rec_->plays.back().volume, 0.5f);
  EXPECT_FLOAT_EQ(rec_->plays.back().pitch, 1.5f);

  s.playOneShot(Audio::clips().load("hum"), 0.5f);
  // The source's volume times the one-shot's scale: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(rec_->plays.back().volume, 0.25f);
  EXPECT_FALSE(rec_->plays.back().loop);  // a one-shot plays once whatever the patch says
  s.setVolume(0.8f);                      // reaches both sounds, the one-shot at its scale
  // The main sound gets 0.8 and the one-shot 0.8 * 0.5 = 0.4, in that order. There are only two
  // entries because the first setVolume came before anything was playing.
  EXPECT_EQ(rec_->volumes, (std::vector<float>{0.8f, 0.4f}));

  run(0.4);  // main done at 0.5 / 1.5 s; the 0.2 s one-shot long before
  EXPECT_FALSE(s.isPlaying());
  s.play();
  s.playOneShot(Audio::clips().load("beep"));
  s.stop();
  EXPECT_FALSE(s.isPlaying());

  Audio::setMasterVolume(0.3f);
  EXPECT_FLOAT_EQ(rec_->masterVolume(), 0.3f);
  // This replaces the recording backend, so rec_ must not be used from here on and the check asks
  // Audio instead.
  Audio::init(makeNullAudioBackend());  // a new backend keeps the master volume
  EXPECT_FLOAT_EQ(Audio::backend().masterVolume(), 0.3f);
}

// The music and sound volumes of the settings: each bus scales only its own clips, and a change
// reaches what is already playing.
TEST_F(AudioSourceTest, BusVolumesScaleMusicAndSoundApart) {
  AudioSource& music = source("tune", false);
  AudioSource& sound = source("beep", false);
  music.setVolume(0.5f);
  // Music comes first, then sound. The tune is sent at 0.5 * 0.4 = 0.2, while beep, whose patch
  // names no bus, counts as sound and stays at 1.
  Audio::setBusVolumes(0.4f, 1.0f);
  music.play();
  EXPECT_FLOAT_EQ(rec_->plays.back().volume, 0.2f);
  sound.play();
  EXPECT_FLOAT_EQ(rec_->plays.back().volume, 1.0f);
  rec_->volumes.clear();
  Audio::setBusVolumes(0.0f, 0.5f);
  // Searched for rather than compared in order, since the order in which sources are updated is
  // not part of the rule.
  EXPECT_NE(std::find(rec_->volumes.begin(), rec_->volumes.end(), 0.0f), rec_->volumes.end());
  EXPECT_NE(std::find(rec_->volumes.begin(), rec_->volumes.end(), 0.5f), rec_->volumes.end());
  sound.playOneShot(Audio::clips().load("tune"), 0.5f);  // a one-shot follows its own clip's bus
  // Had the sound source's own bus been used, this would be 1 * 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(rec_->plays.back().volume, 0.0f);
}

TEST_F(AudioSourceTest, RegisteredTypeBindsFieldsAndOperations) {
  const ComponentType* t = ComponentTypes::global().find("AudioSource");
  ASSERT_NE(t, nullptr);
  // The first pair is spelled out to give the list its element type; the others can then be plain
  // braces.
  for (auto [name, kind] : {std::pair{"clip", FieldKind::Asset},
                            {"volume", FieldKind::Float},
                            {"pitch", FieldKind::Float},
                            {"loop", FieldKind::Bool},
                            {"playOnAwake", FieldKind::Bool}}) {
    const FieldDesc* f = t->field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->kind, kind) << name;
  }
  EXPECT_EQ(t->field("clip")->detail, "sound");

  // Bind the way a scene load does: fields first, then activation.
  GameObject& o = engine_.createObject("speaker");
  o.setActive(false);
  Component& c = o.addComponent(t->make());
  // setAssets reports failure as text, and an empty string means the clip was bound.
  EXPECT_EQ(t->field("clip")->setAssets(c, {"beep"}), "");
  *static_cast<float*>(t->field("volume")->address(c)) = 0.25f;
  const std::string err = t->field("clip")->setAssets(c, {"nope"});
  EXPECT_NE(err.find((dir_ / "audio" / "nope.json").generic_string() + ": cannot open the patch file"),
            std::string::npos)
      << err;
  // Binding a good name after the failed one must work, and this is the clip that activation
  // plays.
  EXPECT_EQ(t->field("clip")->setAssets(c, {"beep"}), "");
  o.setActive(true);
  auto& s = static_cast<AudioSource&>(c);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(rec_->plays.back().volume, 0.25f);

  for (const char* op : {"Play", "Stop", "Pause", "Resume"}) EXPECT_NE(t->op(op), nullptr) << op;
  // The registered operations can be reached as messages by name, without knowing the component's
  // type.
  EXPECT_EQ(o.sendMessage("Pause"), 1);
  EXPECT_TRUE(s.isPaused());
  o.sendMessage("Stop");
  EXPECT_FALSE(s.isPlaying() || s.isPaused());
}

}  // namespace
}  // namespace eng
