/*
 * Runs the clip cache against small patch files written to a temporary content folder. The fixture
 * writes the files before a test and removes them afterwards, and each fixture test builds its own
 * AudioClips, so loaded clips are not shared between tests. A last test needs no fixture: it loads
 * what the project's content folder holds and measures the resulting samples.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio_test_util.h"
#include "engine/audio/AudioClips.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class AudioClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path keeps two tests of this fixture out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("audio_clips_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    write("beep", R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.5}]})");
    write("ui/tick", R"({"loop": true, "voices": [{"wave": "square", "tempo": 240, "notes": ["C6", "-"]}]})");
    // Valid JSON without a duration: available() lists it, but get() must fail on it.
    write("broken", R"({"voices": [{"wave": "sine", "freq": 440}]})");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& json) {
    const auto p = dir_ / "audio" / (name + ".json");
    // A name may hold a slash, as ui/tick does, and ofstream does not create missing folders.
    fs::create_directories(p.parent_path());
    std::ofstream(p) << json;
  }

  fs::path dir_;
};

TEST_F(AudioClipsTest, LoadsByNameOnceAndReportsLength) {
  AudioClips clips(dir_);
  // find() only reports what is already loaded, so it gives null until get() has synthesized the
  // clip.
  EXPECT_EQ(clips.find("beep"), nullptr);
  const AudioClip& beep = clips.get("beep");
  EXPECT_EQ(&clips.get("beep"), &beep);  // synthesized once
  EXPECT_EQ(clips.find("beep"), &beep);
  EXPECT_DOUBLE_EQ(clips.seconds("beep"), 0.5);
  EXPECT_GT(test::rms(beep.samples), 0.3);
  EXPECT_FALSE(beep.loop);

  const AudioClip& tick = clips.get("ui/tick");
  EXPECT_TRUE(tick.loop);
  EXPECT_DOUBLE_EQ(tick.seconds(), 0.5);  // two beats at 240 bpm

  // The list is sorted and includes broken, because listing does not depend on a file being a
  // valid patch.
  EXPECT_EQ(clips.available(), (std::vector<std::string>{"beep", "broken", "ui/tick"}));
}

TEST_F(AudioClipsTest, ErrorsNameTheFile) {
  AudioClips clips(dir_);
  auto message = [&](const std::string& name) -> std::string {
    try {
      clips.get(name);
    } catch (const PatchError& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(message("broken"), (dir_ / "audio" / "broken.json").generic_string() +
                                   ": voices[0].duration: missing (expected seconds > 0)");
  EXPECT_EQ(message("missing"),
            (dir_ / "audio" / "missing.json").generic_string() + ": cannot open the patch file");
  // These must be refused for the form of the name, with a different message from the one for a
  // file that is absent.
  for (const char* bad : {"", "../beep", "ui/../beep", "/beep", "be ep", "ui/"})
    EXPECT_NE(message(bad).find("expected a name like"), std::string::npos) << bad;
  EXPECT_EQ(clips.find("broken"), nullptr);  // a failed load leaves nothing behind
}

TEST_F(AudioClipsTest, ClipsFollowTheBackend) {
  auto first = makeNullAudioBackend();
  auto second = makeNullAudioBackend();
  first->open();
  second->open();
  AudioClips clips(dir_, first.get());
  const AudioClip& beep = clips.get("beep");
  ASSERT_NE(beep.handle, 0u);
  const PlayHandle h = first->play(beep.handle, {});
  EXPECT_TRUE(first->isPlaying(h));

  clips.setBackend(second.get());
  EXPECT_FALSE(first->isPlaying(h));  // the old backend's copy is gone
  EXPECT_TRUE(second->isPlaying(second->play(beep.handle, {})));

  clips.setBackend(nullptr);
  // The reference was taken before both switches, so handles are updated inside the cached clip;
  // without a backend the handle is 0.
  EXPECT_EQ(beep.handle, 0u);
}

// The shipped patches are the format's examples: each must load and sound.
TEST(ContentPatches, AllLoadAndSound) {
  AudioClips clips(DREAMGUARD_CONTENT_DIR);
  const auto names = clips.available();
  EXPECT_FALSE(names.empty());
  for (const auto& name : names) {
    const AudioClip& c = clips.get(name);
    EXPECT_GT(c.seconds(), 0.0) << name;
    EXPECT_GT(test::rms(c.samples), 0.02) << name;
    EXPECT_LE(test::peak(c.samples), kAudioCeiling) << name;
  }
}

}  // namespace
}  // namespace eng
