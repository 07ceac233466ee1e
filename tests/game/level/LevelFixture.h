/*
 * This fixture lets tests play a level without content scenes, a display or real sound. Its
 * constructor registers build() as the scene builder, and load() then stages a complete scene from
 * the values a test has set on the fixture. After that the test changes the controller or stats
 * directly, advances time in fixed steps of a sixtieth of a second, and reads results from the
 * store or by looking up objects by path. Store and engine last for the whole test, while the
 * pointers to scene parts are replaced on each load.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/services/CameraShake.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/scr_badDream.h"
#include "game/level/scr_gameReward.h"
#include "game/level/scr_healthDisplay.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/level/scr_sleepingBaby_main.h"
#include "game/level/scr_starMgmt.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"
#include "game/state/scr_DontDestroy.h"
#include "game/state/scr_gameData.h"
#include "game/ui/Translations.h"
#include "game/ui/audio/scr_level_musicLibrary.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

// A level scene made in code with every partner the run controller and the child look for,
// over an in-memory store, a physics world without gravity and the silent audio backend.
class LevelTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // Scene values, set before load().
  int levelNumber = 3;
  float beforShoot = 1;
  float afterShoot = 1;
  // x and y are the two thresholds of remaining sleep for more stars. A test that wants all three
  // stars leaves remainingHealth at 3, above both.
  eng::Vec3 starDistribution{1, 2, 0};
  // Adds the tutor_powerUp object to the canvas when the scene is built.
  bool withTutorial = false;
  // Runs on the staged controller's object before the scene goes live.
  std::function<void(eng::Staging&)> extra;

  // All members, including those declared further down, exist by the time this body runs, so it
  // can already use engine and world.
  LevelTest() {
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);  // the medal table
    // The hooks and the time scale are shared by the whole process, so they are reset here and
    // again in the destructor to keep tests from affecting each other.
    ServiceHooks::get() = ServiceHooks{};
    eng::Time::setScale(1);
    eng::RunReport::clear();
    engine.addSystem(&audioSystem);
    world.setGravity({0, 0});
    // The scene name is ignored. Since build() reads the fixture's fields at each load, a test may
    // change levelNumber and load again to play another night.
    engine.scenes().setBuilder([this](const std::string&, eng::Staging& st) { build(st); });
    auto& clips = eng::Audio::clips();
    // Lengths in seconds of the silent backend's plays.
    startClip = clips.add("t_levelStart", std::vector<float>(eng::kAudioSampleRate * 2), false);
    levelClip = clips.add("t_level", std::vector<float>(eng::kAudioSampleRate * 2), false);
    wonTada = clips.add("t_wonTada", std::vector<float>(eng::kAudioSampleRate / 2), false);
    wonMusic = clips.add("t_wonMusic", std::vector<float>(eng::kAudioSampleRate * 2), false);
    lostTada = clips.add("t_lostTada", std::vector<float>(eng::kAudioSampleRate / 2), false);
    lostMusic = clips.add("t_lostMusic", std::vector<float>(eng::kAudioSampleRate * 2), false);
    hitSound = clips.add("t_hit", std::vector<float>(eng::kAudioSampleRate / 4), false);
  }
  ~LevelTest() override {
    eng::Time::setScale(1);
    ServiceHooks::get() = ServiceHooks{};
  }

  // The one frame after loading lets the new scene run once before the test touches it. Objects
  // from the previous load must not be used after this call.
  void load() {
    engine.scenes().loadNow("level_test");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }
  // Adding half a frame rounds to the nearest whole number, so a quotient that falls just below it
  // doesn't lose a frame. 1.1 s gives 66 frames.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  eng::Store& saved() { return *store; }
  // Splits the path at the first slash: for Canvas/Reward/object name it looks for a root called
  // Canvas and then for Reward/object name below it. Returns null if nothing matches.
  eng::GameObject* obj(const std::string& path) {
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (auto* r : engine.roots()) {
      // Destroyed roots are skipped, as one from an earlier load may carry the same name.
      if (r->name() != root || r->isDestroyed()) continue;
      if (slash == std::string::npos) return r;
      if (auto* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }
  // A missing object counts as not shown, so a misspelt path would make an EXPECT_FALSE on this
  // pass.
  bool shown(const std::string& path) {
    auto* o = obj(path);
    return o && o->activeInHierarchy();
  }
  // Ends the run as another part would, with interaction closing.
  void declareWon() {
    scr_sceneManager::won = true;
    scr_sceneManager::interactionOn = false;
  }
  // A monster body touching the child on the next physics step.
  eng::GameObject& touchChild(const std::string& tag = "ghost") {
    auto& m = engine.createObject("monster");
    m.setTag(tag);
    // The child's trigger has a radius of 1 and this one 0.3, so placing the monster at the
    // child's height makes the circles overlap at once.
    m.transform().setPosition({0, child->transform().position().y, 0});
    auto& rb = m.addComponent<eng::Rigidbody2D>();
    rb.gravityScale = 0;
    auto& c = m.addComponent<eng::CircleCollider2D>();
    c.isTrigger = true;
    c.radius = 0.3f;
    return m;
  }
  void hitChild(const std::string& tag = "ghost") {
    // Lets a running hit slow motion end first, so the touch comes on the next frame's step.
    for (int guard = 0; guard < 120 && eng::Time::scale() != 1; ++guard) frames(1);
    // The touching monster is removed again before returning, so that the next hit comes from a
    // new contact.
    auto& m = touchChild(tag);
    frames(2);
    engine.destroy(m);
    frames(1);
  }

  // These are null until the first load() and are set anew by each build().
  scr_sceneManager* controller = nullptr;
  scr_levelStats* stats = nullptr;
  scr_gameReward* reward = nullptr;
  scr_healthDisplay* display = nullptr;
  eng::GameObject* child = nullptr;
  std::shared_ptr<const eng::AudioClip> startClip, levelClip, wonTada, wonMusic, lostTada, lostMusic,
      hitSound;

  // The order of these members matters: saves refers to the store, and world and shake are
  // constructed with the engine. Members are destroyed in reverse, so audioSystem, whose address
  // the engine was given, outlives the engine.
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::AudioSystem audioSystem;
  eng::Engine engine;
  eng::PhysicsWorld world{engine};
  eng::CameraShake shake{engine};

 private:
  eng::GameObject& panel(eng::Staging& st, const std::string& name, const std::string& tag,
                         eng::GameObject* parent) {
    auto& o = st.create(name, parent);
    o.setTag(tag);
    return o;
  }

  // Runs while the scene is being staged. The controller gets its values and object references
  // here, before the scene goes live.
  void build(eng::Staging& st) {
    auto& gd = st.create("GameData");
    gd.setTag("gameData");
    gd.addComponent<scr_DontDestroy>();
    gd.addComponent<scr_gameData>();

    auto& lib = st.create("MusicLibrary");
    lib.setTag("music_library");
    auto& ml = lib.addComponent<scr_level_musicLibrary>();
    ml.levelStart = startClip;
    ml.levelMusic = levelClip;
    ml.GameWonTada = wonTada;
    ml.GamewonMusic = wonMusic;
    ml.GameLostTada = lostTada;
    ml.GameLostMusic = lostMusic;
    auto& general = lib.addComponent<scr_music_libraryGeneral>();
    // Slot 1 is the only one with a clip; the other nine stay null.
    general.soundClip.assign(10, nullptr);
    general.soundClip[1] = hitSound;
    // Keeps the source from starting on its own when the scene goes live.
    lib.addComponent<eng::AudioSource>().setPlayOnAwake(false);

    auto& gc = st.create("GameController");
    gc.setTag("GameController");
    controller = &gc.addComponent<scr_sceneManager>();
    controller->levelNumber = levelNumber;
    controller->beforShoot = beforShoot;
    controller->afterShoot = afterShoot;
    controller->starDistribution = starDistribution;
    stats = &gc.addComponent<scr_levelStats>();
    gc.addComponent<Translations>();
    gc.addComponent<eng::AudioSource>().setPlayOnAwake(false);

    auto& canvas = st.create("Canvas");
    auto& title = st.create("Title", &canvas);
    controller->levelNameDisplay = &title;
    auto& pointsText = st.create("Points", &canvas);
    pointsText.addComponent<eng::Text>();
    controller->points = &pointsText;
    controller->uiCanvas = &canvas;

    auto& won = panel(st, "Won", "ui_gameWon", &canvas);
    auto& stars = won.addComponent<scr_starMgmt>();
    stars.star1 = &st.create("star1", &won);
    stars.star2 = &st.create("star2", &won);
    stars.star3 = &st.create("star3", &won);
    panel(st, "Lost", "ui_gameLost", &canvas);
    panel(st, "GameOver", "ui_gameOver", &canvas);
    auto& unl = panel(st, "Reward", "ui_unlockables", &canvas);
    reward = &unl.addComponent<scr_gameReward>();
    st.create("ObjectPlacer", &unl).addComponent<eng::Image>();
    // Tests read the reward text from this object by its path, so its name, including the space,
    // must stay as it is.
    st.create("object name", &unl).addComponent<eng::Text>();
    st.create("popUpBg", &canvas);
    panel(st, "Rate", "rateGameMessageBox", &canvas);
    if (withTutorial) st.create("tutor_powerUp", &canvas);

    auto& baby = st.create("Child");
    baby.setTag("sleepingBaby");
    baby.addComponent<scr_sleepingBaby_main>();
    auto& body = baby.addComponent<eng::Rigidbody2D>();
    // A kinematic body isn't pushed by forces or contacts, so the child stays in place when a
    // monster touches it.
    body.bodyType = "kinematic";
    auto& col = baby.addComponent<eng::CircleCollider2D>();
    col.isTrigger = true;
    col.radius = 1;
    child = &baby;

    auto& hz = st.create("HealthZ");
    hz.setTag("healthZ");
    display = &hz.addComponent<scr_healthDisplay>();
    display->z1 = &st.create("z1", &hz);
    display->z2 = &st.create("z2", &hz);
    display->z3 = &st.create("z3", &hz);

    auto& cloud = st.create("BadDream");
    cloud.setTag("badDream");
    cloud.addComponent<scr_badDream>();
    st.create("ExtraZ").setTag("extraZ");

    // Comes last, so the callback finds all the objects above in place and the fixture's pointers
    // already set.
    if (extra) extra(st);
  }
};
