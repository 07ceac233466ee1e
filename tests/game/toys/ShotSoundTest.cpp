// Every gun is heard on every shot, each toy family with its own sound, and rapid fire stays
// under full scale on a real device.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/level/scr_levelStats.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"
#include "support/RecordingAudio.h"

namespace {

class ShotSound : public RealScenes {
 protected:
  eng::PhysicsWorld world{engine};
  ~ShotSound() override { eng::Audio::shutdown(); }

  // The first night with `toy` in play, once its gun can fire.
  eng::GameObject* startNight(int toy) {
    store->saveInt(keys::setting_controller, 1);
    store->saveInt(keys::hero(toy), 1);
    store->saveInt(keys::selectedHero, toy);
    open("level_1");
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    eng::GameObject* gun = nullptr;
    for (int guard = 0; guard < 60 * 10 && !(gun && scr_sceneManager::interactionOn); ++guard) {
      frames(1);
      gun = engine.findWithTag("gun");
    }
    return gun;
  }
  eng::Vec2 target() const { return eng::Camera::main()->worldToScreen({1.0f, 1.5f}); }
  int shotsFired() {
    return engine.findWithTag("GameController")->getComponent<scr_levelStats>()->shotsFired;
  }
};

// The main gun and the four special guns: 0 bear, 1 boomerang, 9 bombs, 10 laser, 11 magic.
TEST_F(ShotSound, EveryGunSoundsOnItsShotsAndNoTwoGunsSoundAlike) {
  std::map<int, eng::ClipHandle> firstShot;
  for (int toy : {0, 1, 9, 10, 11}) {
    SCOPED_TRACE(toy);
    auto owned = std::make_unique<RecordingAudio>();
    RecordingAudio* recorder = owned.get();
    recorder->open();
    eng::Audio::init(std::move(owned));
    ASSERT_NE(startNight(toy), nullptr);
    recorder->plays.clear();
    input->push(eng::RawEvent::down(0, target()));
    frames(20);
    input->push(eng::RawEvent::up(0, target()));
    frames(1);
    ASSERT_FALSE(recorder->plays.empty()) << "no sound while firing";
    firstShot[toy] = recorder->plays.front().clip;
    if (toy == 0) {
      const auto shot = firstShot[toy];
      int heard = 0;
      for (const auto& p : recorder->plays) heard += p.clip == shot ? 1 : 0;
      EXPECT_GE(shotsFired(), 2);
      EXPECT_EQ(heard, shotsFired()) << "one pop per shot";
    }
    eng::Audio::shutdown();
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  std::set<eng::ClipHandle> distinct;
  for (const auto& [toy, clip] : firstShot) distinct.insert(clip);
  EXPECT_EQ(distinct.size(), firstShot.size()) << "two guns share a shot sound";
}

// Six shots of the main gun through SDL's disk driver: heard, and the mix of six overlapping
// pops never reaches full scale. Only the shots' source is left audible.
TEST_F(ShotSound, SixMainGunShotsAreHeardOnADeviceWithoutClipping) {
  const auto file =
      std::filesystem::temp_directory_path() / ("shot_sound_" + std::to_string(::getpid()) + ".raw");
  ASSERT_NE(startNight(0), nullptr);
  // No monster comes to be hit (its cry shares the shots' source): only the pops are mixed.
  for (const char* waves : {"waveScript", "ghostPapa"})
    if (eng::GameObject* o = engine.find(waves)) o->setActive(false);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  auto device = std::make_unique<RecordingAudio>(eng::makeSdlMixerBackend());
  ASSERT_TRUE(device->open()) << "no disk audio device";
  RecordingAudio* recorder = device.get();
  eng::Audio::init(std::move(device));
  auto* shots = engine.findWithTag("music_player2")->getComponent<eng::AudioSource>();
  for (eng::AudioSource* other : engine.findObjectsOfType<eng::AudioSource>())
    if (other != shots) other->setEnabled(false);

  input->push(eng::RawEvent::down(0, target()));
  for (int guard = 0; guard < 60 * 5 && shotsFired() < 6; ++guard) frames(1);
  input->push(eng::RawEvent::up(0, target()));
  frames(1);
  ASSERT_EQ(shotsFired(), 6);
  // The device's thread plays the pops out; closing it (below) writes what it mixed.
  for (int guard = 0; guard < 2000 && shots->isPlaying(); ++guard)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(shots->isPlaying()) << "the pops never finished playing";
  EXPECT_EQ(recorder->plays.size(), 6u) << "one pop per shot, and nothing else";
  eng::Audio::shutdown();

  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  std::filesystem::remove(file);
  std::vector<std::int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  int peak = 0;
  std::size_t loud = 0;
  for (std::int16_t v : pcm) {
    peak = std::max(peak, std::abs(int(v)));
    loud += std::abs(int(v)) > 3000 ? 1 : 0;
  }
  EXPECT_GT(peak, 32768 / 4) << "the shots are silent";
  EXPECT_GT(loud, 1000u);
  EXPECT_LT(peak, 32767) << "the shots clip";
}

}  // namespace
