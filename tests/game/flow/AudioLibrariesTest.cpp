/*
 * Checks the sound components by what they do to an audio source: whether it plays, which clip it
 * holds, and its volume, pitch and looping. Most tests build objects straight in the fixture's
 * engine and switch them on and off to trigger a sound; the first loads whole scenes to follow the
 * music across them. Those tests use plain tones made in code, while the last one synthesizes the
 * clips in the content folder and measures their samples.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/ui/audio/scr_gameSound_sfx.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"
#include "game/ui/audio/scr_sound_volumeRandomizer.h"
#include "game/ui/audio/scr_ui_buttonSFX.h"
#include "game/ui/audio/scr_ui_uiMusic.h"

namespace {

class AudioLibrariesTest : public FlowTest {
 protected:
  eng::GameObject& liveObject(const char* name) { return engine.createObject(name); }
};

TEST_F(AudioLibrariesTest, HomeMusicPlaysOnThroughHomeAndLoadingStopsInALevelAndResumesWithOneMusicObject) {
  // Looping, so the short tone cannot run out by itself; if it falls silent, something stopped it.
  auto music = tone("flow_home_loop", true);
  // The lambda holds its own share of the clip because it is run later, and again on each load.
  // Every visit to a home scene therefore stages another music object next to the one that
  // survived.
  scenes["03_home_2"] = [music](eng::Staging& st) {
    eng::GameObject& o = st.create("HomeMusic");
    o.setTag("uiMusic");
    o.addComponent<eng::AudioSource>().setClip(music);
    o.addComponent<scr_ui_uiMusic>();
  };
  scenes["01_home"] = scenes["03_home_2"];
  scenes["level_1"] = [](eng::Staging& st) { st.create("Level"); };
  scenes["02_loading"] = [](eng::Staging& st) { st.create("Loading"); };

  engine.scenes().loadNow("01_home");
  frames(1);
  // Kept as an address, so the later comparisons tell the first object from a new copy with the
  // same tag.
  eng::GameObject* survivor = engine.findWithTag("uiMusic");
  ASSERT_NE(survivor, nullptr);
  auto* source = survivor->getComponent<eng::AudioSource>();
  EXPECT_TRUE(source->isPlaying());

  // Title to home to the loading screen: the one music plays on, never stopped in between.
  for (const char* scene : {"03_home_2", "02_loading"}) {
    engine.scenes().load(scene);
    frames(1);
    // Checked on both sides of the switch: after the frame that ends with it, and again after the
    // new scene's first frame.
    EXPECT_TRUE(source->isPlaying()) << scene;
    frames(1);
    EXPECT_EQ(engine.findWithTag("uiMusic"), survivor) << scene;
    EXPECT_TRUE(source->isPlaying()) << scene;
  }

  engine.scenes().load("level_1");
  frames(1);  // the switch happens at the end of this frame
  frames(1);  // the first level frame
  // The object stays through the level and only its sound stops, which is what lets the same one
  // resume at home.
  ASSERT_EQ(engine.findWithTag("uiMusic"), survivor);
  EXPECT_FALSE(source->isPlaying());

  engine.scenes().load("03_home_2");
  frames(2);
  EXPECT_EQ(engine.findAllWithTag("uiMusic").size(), 1u);
  EXPECT_EQ(engine.findWithTag("uiMusic"), survivor);
  EXPECT_TRUE(source->isPlaying());
  frames(1);  // the copy is gone for good, not merely hidden
  size_t named = 0;
  for (auto* root : engine.roots()) named += root->name() == "HomeMusic";
  EXPECT_EQ(named, 1u);
}

TEST_F(AudioLibrariesTest, RandomOccurrenceIsSilentExactlyOnDrawsBelow34) {
  eng::GameObject& effect = liveObject("Effect");
  // Inactive while it is set up, so the first activation already finds the clip and the switches
  // in place.
  effect.setActive(false);
  // Added before the effect component, so a sound starts within setActive itself and the loop
  // below needs no frames.
  auto& source = effect.addComponent<eng::AudioSource>();
  auto& sfx = effect.addComponent<scr_gameSound_sfx>();
  sfx.soundClip = {tone("flow_pop")};
  sfx.randomOccurance = true;

  // The same generator, replayed: one occurrence draw, then the clip pick when it sounds.
  constexpr int kAppearances = 300;
  std::vector<bool> expectSilent;
  bool saw33 = false, saw34 = false;
  // The rehearsal must draw exactly as the component does, in the same order, or the two sequences
  // drift apart.
  eng::Random::seed(99);
  for (int i = 0; i < kAppearances; ++i) {
    int draw = eng::Random::range(0, 100);
    saw33 |= draw == 33;
    saw34 |= draw == 34;
    // Draws 0 to 33 are silent and 34 is the first that sounds.
    expectSilent.push_back(draw < 34);
    // With a single clip there is nothing to choose, yet the pick still uses up a draw; leaving it
    // out would shift all that follow.
    if (draw >= 34) eng::Random::range(0, 1);
  }
  ASSERT_TRUE(saw33 && saw34) << "pick another seed: the boundary draws must occur";

  // Back to the same seed, so the component now meets the draws just rehearsed.
  eng::Random::seed(99);
  int silent = 0;
  for (int i = 0; i < kAppearances; ++i) {
    effect.setActive(true);
    EXPECT_EQ(!source.isPlaying(), expectSilent[static_cast<size_t>(i)]) << "appearance " << i;
    silent += !source.isPlaying();
    // Switching off also ends the sound, so the next appearance is judged on its own.
    effect.setActive(false);
  }
  EXPECT_GT(silent, 0);
  EXPECT_LT(silent, kAppearances);
}

TEST_F(AudioLibrariesTest, EffectVolumeAndPitchFollowTheirSwitches) {
  eng::GameObject& effect = liveObject("Effect");
  effect.setActive(false);
  auto& sfx = effect.addComponent<scr_gameSound_sfx>();  // listed before its source: plays a frame later
  auto& source = effect.addComponent<eng::AudioSource>();
  sfx.soundClip = {tone("flow_pop_a"), tone("flow_pop_b")};
  sfx.randomPitch = true;
  sfx.randomVolume = true;
  sfx.setVolume = true;
  sfx.customVolume = 0.9f;
  for (int i = 0; i < 20; ++i) {
    effect.setActive(true);
    // The source comes after the effect in the list, so its sound can be checked only once a frame
    // has passed.
    frames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.9f);  // the custom volume wins over the random one
    EXPECT_GE(source.pitch(), 1.0f);
    EXPECT_LE(source.pitch(), 2.7f);
    EXPECT_FALSE(source.loop());
    effect.setActive(false);
  }

  sfx.setVolume = false;
  // The volume is set during activation, so unlike the sound above it can be read without stepping
  // a frame.
  effect.setActive(true);
  EXPECT_GE(source.volume(), 0.2f);
  EXPECT_LE(source.volume(), 0.7f);
}

TEST_F(AudioLibrariesTest, ClickVolumeZeroMeansFullVolume) {
  eng::GameObject& o = liveObject("UiSfx");
  auto& source = o.addComponent<eng::AudioSource>();
  // Set on purpose, to show that adding the click component turns looping off.
  source.setLoop(true);
  auto& clicks = o.addComponent<scr_ui_buttonSFX>();
  EXPECT_FALSE(source.loop());
  EXPECT_FALSE(source.playOnAwake());

  for (auto [asked, got] : {std::pair{0.0f, 1.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}}) {
    clicks.SetVolume(asked);
    EXPECT_FLOAT_EQ(source.volume(), got) << "SetVolume(" << asked << ")";
  }
  clicks.normalClick = tone("flow_click");
  clicks.PlayNormalClick();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip(), clicks.normalClick);
}

TEST_F(AudioLibrariesTest, GeneralLibraryPlaysByIndexOnTheInterfaceSource) {
  eng::GameObject& ui = liveObject("UiSfx");
  // The test never hands this source to the library, which sits on another object; the tag is what
  // links them.
  ui.setTag("uiSfx");
  auto& source = ui.addComponent<eng::AudioSource>();
  eng::GameObject& libObj = liveObject("Library");
  libObj.setTag("music_library");
  auto& lib = libObj.addComponent<scr_music_libraryGeneral>();
  // Indices 0 to 9, so 8 is valid and 10 is the first past the end.
  for (int i = 0; i < 10; ++i) lib.soundClip.push_back(tone("flow_general_" + std::to_string(i)));

  // Anything but full volume would do: the check for 1 below then shows that playing a clip resets
  // it.
  source.setVolume(0.3f);
  lib.PlayClip(8);
  EXPECT_EQ(source.clip(), lib.soundClip[8]);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_TRUE(source.isPlaying());
  lib.PlayClip(10);  // outside the library: nothing changes
  EXPECT_EQ(source.clip(), lib.soundClip[8]);
}

TEST_F(AudioLibrariesTest, VolumeRandomizerStaysInItsRanges) {
  eng::GameObject& o = liveObject("Ambience");
  o.setActive(false);
  auto& source = o.addComponent<eng::AudioSource>();
  auto& r = o.addComponent<scr_sound_volumeRandomizer>();
  r.minAudioVolume = 0.3f;
  r.maxAudioVolume = 0.5f;
  r.minPitch = 0.8f;
  r.maxPitch = 1.2f;
  // Repeated because each activation may draw other values; a single pass could land inside the
  // ranges by luck.
  for (int i = 0; i < 20; ++i) {
    o.setActive(true);
    EXPECT_GE(source.volume(), 0.3f);
    EXPECT_LE(source.volume(), 0.5f);
    EXPECT_GE(source.pitch(), 0.8f);
    EXPECT_LE(source.pitch(), 1.2f);
    o.setActive(false);
  }
  r.enableRandomizer = false;
  // 1 lies outside the range of 0.3 to 0.5, so any randomizing would show.
  source.setVolume(1);
  o.setActive(true);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
}

}  // namespace

namespace {

// Every clip the libraries are given in the scenes synthesizes, sounds, and stays below full
// scale.
TEST(LibraryClips, SynthesizeWithoutClipping) {
  eng::AudioClips clips(DREAMGUARD_CONTENT_DIR);
  const char* names[] = {"sfx/reload",     "sfx/child_hit",     "sfx/gun_shot",     "sfx/slot_1",
                         "sfx/slot_2",     "sfx/slot_3",        "sfx/button",       "sfx/accept",
                         "sfx/confirm",    "sfx/refuse",        "sfx/bell",         "sfx/toy_entrance",
                         "sfx/toy_exit",   "music/level_start", "music/level_loop", "music/won_tada",
                         "music/won_loop", "music/lost_tada",   "music/lost_loop",  "music/home_loop"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    auto clip = clips.load(n);
    float peak = 0;
    // Measured on the absolute value, so a deep negative swing counts as much as a positive one.
    for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.98f);
  }
  // The won music must be playable once on the last night, so only the source decides looping.
  EXPECT_FALSE(clips.load("music/won_loop")->loop);
  EXPECT_TRUE(clips.load("music/home_loop")->loop);
}

}  // namespace
