// The game in a browser page: the same engine, platform assembly and content as the desktop
// build, with the page's canvas, events, Web Audio and local storage behind the engine's
// backends. The page address's query gives the command-line flags (?scene=level_1&seed=3).
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "../Options.h"
#include "../Platform.h"
#include "../World.h"
#include "WebProbe.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/SceneLoader.h"
#include "engine/services/Analytics.h"
#include "engine/services/OpenAddress.h"
#include "engine/store/Store.h"
#include "engine/store/web/BrowserFolder.h"
#include "game/RegisterGame.h"

namespace dreamguard {

namespace {

constexpr const char* kTitleScene = "01_home";
constexpr const char* kContentDir = "/content";  // packed into the build's data file
constexpr const char* kSaveDir = "/save";        // kept in local storage

// clang-format off
EM_JS(void, dg_show_error, (const char* text), { Module.dg.showStatus(UTF8ToString(text), true); });
EM_JS(void, dg_open_window, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
// Set by the page when the game must stop (another tab took the save over).
EM_JS(int, dg_halted, (), { return Module.dg.halted ? 1 : 0; });
// clang-format on

void fail(const std::string& message) {
  std::fprintf(stderr, "dreamguard: %s\n", message.c_str());
  dg_show_error(message.c_str());
}

void storeWarning(const std::string& line) { eng::Log::warn("save store: " + line); }

// The folder outlives the world, whose engine syncs it to local storage at every frame's end.
struct Game {
  std::unique_ptr<eng::BrowserFolder> folder;
  std::unique_ptr<World> world;
  double lastMs = 0;
};
Game* g_game = nullptr;

void frame() {
  if (dg_halted()) {
    emscripten_cancel_main_loop();
    return;
  }
  Game& g = *g_game;
  double now = emscripten_get_now();
  double dt = g.lastMs > 0 ? (now - g.lastMs) / 1000.0 : 1.0 / 60;
  g.lastMs = now;
  g.world->engine().tick(dt);
  WebProbe::frameDone(emscripten_get_now() - now);
}

bool sceneExists(const std::string& name) {
  for (auto& s : eng::listScenes())
    if (s == name) return true;
  return false;
}

int start(const Options& o) {
  if (o.headless || o.printSave || o.screenshot || o.inputFile || o.saveDir || o.frames || o.seconds) {
    fail("this flag belongs to the desktop build; the page takes scene, seed, autoplay, nights and offline");
    return 2;
  }
  eng::Assets::instance().setContentDir(kContentDir);
  eng::setComposedDir(eng::composedDirBeside(kContentDir));
  try {
    loadGameData();
  } catch (const std::exception& e) {
    fail(e.what());
    return 1;
  }
  auto g = std::make_unique<Game>();
  g->folder = std::make_unique<eng::BrowserFolder>(kSaveDir, storeWarning);
  std::unique_ptr<eng::Store> store;
  try {
    store = eng::Store::open(std::string(kSaveDir) + "/save.db", storeWarning);
  } catch (const std::exception& e) {
    fail(std::string("save store: ") + e.what());
    return 1;
  }
  const std::string startScene = o.scene.value_or(kTitleScene);
  if (!sceneExists(startScene)) {
    fail("scene: no scene named \"" + startScene + "\"");
    return 2;
  }
  eng::Random::seed(o.seed ? *o.seed : std::random_device{}());
  registerAllTypes();
  g->world = std::make_unique<World>(std::move(store));
  eng::Engine& engine = g->world->engine();
  engine.addSystem(g->folder.get());
  try {
    g->world->openPlatform(o, kSaveDir);
  } catch (const std::exception& e) {
    fail(e.what());
    return 1;
  }
  // Events go to the browser's console, not into the kept folder.
  eng::Analytics::setFile("/dev/stdout");
  eng::setSpawnFunction([](const std::vector<std::string>& argv) -> std::string {
    if (argv.size() < 2) return "no address";
    dg_open_window(argv[1].c_str());
    return "";
  });
  engine.scenes().setBuilder(eng::makeSceneBuilder());
  try {
    engine.scenes().loadNow(startScene);
  } catch (const std::exception& e) {
    fail(e.what());
    return 1;
  }
  WebProbe::attach(engine, g->world->store(), g->world->platform().ui());
  g_game = g.release();  // lives as long as the page
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}

}  // namespace

}  // namespace dreamguard

int main(int argc, char** argv) {
  dreamguard::Options options;
  try {
    options = dreamguard::parseOptions(argc, argv);
  } catch (const dreamguard::UsageError& e) {
    dreamguard::fail("page address: " + e.message);
    return 2;
  }
  return dreamguard::start(options);
}
