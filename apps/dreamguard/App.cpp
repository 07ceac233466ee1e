#include "App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

#include "CrashLine.h"
#include "FrameStats.h"
#include "Platform.h"
#include "StopSignals.h"
#include "Report.h"
#include "Version.h"
#include "World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/DataDir.h"
#include "engine/store/Store.h"
#include "game/RegisterGame.h"

namespace dreamguard {

namespace {
constexpr const char* kTitleScene = "01_home";
constexpr double kHeadlessFrame = 1.0 / 60;
constexpr long kHeadlessDefaultFrames = 600;  // a headless run without a limit ends by itself
// A bot's headless run without a limit: ten simulated minutes per night it is to play.
constexpr long kAutoplayFramesPerNight = 36000;
constexpr long kAutoplayDefaultNights = 50;

// Nights that came to an end, won or lost: booked when their end panel shows, after every
// reward dialog (a night left half-way is booked as "none").
long nightsEnded() {
  const auto& lists = eng::RunReport::lists();
  auto it = lists.find("nights");
  if (it == lists.end()) return 0;
  long n = 0;
  for (const auto& entry : it->second)
    for (const auto& [key, value] : entry)
      if (key == "outcome")
        if (const auto* s = std::get_if<std::string>(&value); s && (*s == "won" || *s == "lost")) ++n;
  return n;
}

// One "memory" report entry per night that ends: resident memory now and the peak so far, so a
// long run shows whether memory grows night over night.
void recordMemoryAtNightEnd(long& nightsSeen) {
  const long ended = nightsEnded();
  if (ended == nightsSeen) return;
  nightsSeen = ended;
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  eng::RunReport::append("memory", {{"night", static_cast<int>(ended)},
                                    {"rssKb", static_cast<int>(resident * (sysconf(_SC_PAGESIZE) / 1024))},
                                    {"peakRssKb", static_cast<int>(peakResidentMb() * 1024.0)}});
}

// The content beside the executable: in a build folder a link "content" next to it, in an
// installed copy the share folder of the same prefix (/usr/games/dreamguard finds
// /usr/share/games/dreamguard/content). DREAMGUARD_CONTENT, when set, wins. Throws naming the
// places looked at when none holds scenes.
std::filesystem::path contentDir() {
  if (const char* env = std::getenv("DREAMGUARD_CONTENT"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::vector<std::filesystem::path> candidates;
  if (!ec) {
    const std::filesystem::path dir = exe.parent_path();
    candidates = {dir / "content", dir.parent_path() / "share" / "games" / "dreamguard" / "content"};
  }
  std::string looked;
  for (const auto& c : candidates) {
    if (std::filesystem::is_directory(c / "scenes", ec)) return c;
    looked += (looked.empty() ? "" : ", ") + c.string();
  }
  throw std::runtime_error(
      "no game content found (looked in " +
      (looked.empty() ? std::string("nothing: the executable's own path is unknown") : looked) +
      "); set DREAMGUARD_CONTENT to the content folder");
}

// Quiet store warnings go to the log, which also prints them on stderr.
void storeWarning(const std::string& line) {
  eng::Log::warn(line.rfind("store: ", 0) == 0 ? "save " + line : "save store: " + line);
}

// Shows an existing store and never makes one: a folder without a save says so.
int printSave(const Options& o) {
  std::filesystem::path file;
  try {
    file = eng::userDataDirPath("dreamguard",
                                o.saveDir ? std::optional<std::filesystem::path>(*o.saveDir) : std::nullopt) /
           "save.db";
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.what());
    return 1;
  }
  std::error_code ec;
  const bool found = std::filesystem::is_regular_file(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    std::fprintf(stderr, "dreamguard: --print-save: cannot look into \"%s\": %s\n",
                 file.parent_path().c_str(), ec.message().c_str());
    return 1;
  }
  if (!found) {
    std::fprintf(stderr, "dreamguard: --print-save: no save store in \"%s\" (nothing was played there yet)\n",
                 file.parent_path().c_str());
    return 1;
  }
  try {
    // Printing only reads: it never creates, repairs or moves a store, and works while a game runs.
    auto store = eng::Store::openReadOnly(file, storeWarning);
    std::printf("%s\n", store->toJson().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: save store: %s\n", e.what());
    return 1;
  }
  return 0;
}

// Where a run without a window or a bot stops on its own, in seconds; none for an open window.
std::optional<double> runEnd(const Options& o, bool windowed, long headlessCap) {
  if (o.seconds) return *o.seconds;
  if (o.frames) return static_cast<double>(*o.frames) * kHeadlessFrame;
  if (!windowed) return static_cast<double>(headlessCap) * kHeadlessFrame;
  return std::nullopt;
}

bool sceneExists(const std::string& name) {
  for (auto& s : eng::listScenes())
    if (s == name) return true;
  return false;
}

// "" when the content folder holds scenes; otherwise what is wrong, naming where it looked.
std::string contentProblem() {
  const std::filesystem::path dir = eng::Assets::instance().contentDir();
  std::error_code ec;
  const std::string shown = std::filesystem::absolute(dir, ec).lexically_normal().string();
  if (!std::filesystem::is_directory(dir, ec))
    return "no content folder at \"" + shown + "\" (set DREAMGUARD_CONTENT to the game's content folder)";
  if (!std::filesystem::is_directory(dir / "scenes", ec))
    return "the content folder \"" + shown +
           "\" has no scenes/ folder (set DREAMGUARD_CONTENT to the game's content folder)";
  return "";
}
}  // namespace

int runApp(const Options& o) {
  using Clock = std::chrono::steady_clock;
  const auto wallStart = Clock::now();

  try {
    eng::Assets::instance().setContentDir(contentDir());
    eng::setComposedDir(eng::composedDirBeside(eng::Assets::instance().contentDir()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.what());
    return 1;
  }
  if (o.screenshot) {
    const std::filesystem::path folder = std::filesystem::path(*o.screenshot).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
      std::fprintf(stderr, "dreamguard: --screenshot: no folder \"%s\" to write \"%s\" in\n", folder.c_str(),
                   o.screenshot->c_str());
      return 2;
    }
  }
  if (o.printSave) return printSave(o);
  // Everything the command line names is checked before the save is opened (which may create or
  // repair it).
  if (std::string why = contentProblem(); !why.empty()) {
    std::fprintf(stderr, "dreamguard: %s\n", why.c_str());
    return 1;
  }
  try {
    loadGameData();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.what());
    return 1;
  }
  const std::string startScene = o.scene.value_or(kTitleScene);
  if (!sceneExists(startScene)) {
    std::fprintf(stderr, "dreamguard: --scene: no scene named \"%s\"\n", startScene.c_str());
    return 2;
  }
  std::filesystem::path dataDir;
  try {
    dataDir = eng::userDataDir("dreamguard",
                               o.saveDir ? std::optional<std::filesystem::path>(*o.saveDir) : std::nullopt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.what());
    return 1;
  }
  std::unique_ptr<eng::Store> store;
  try {
    store = eng::Store::open(dataDir / "save.db", storeWarning);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: save store: %s\n", e.what());
    return 1;
  }
  StopSignals stopSignals;
  installCrashLine(versionText(), dataDir / "crash.log");

  eng::Random::seed(o.seed ? *o.seed : std::random_device{}());
  registerAllTypes();
  World world(std::move(store));
  eng::Engine& engine = world.engine();
  try {
    world.openPlatform(o, dataDir);
  } catch (const NoDisplay& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.what());
    return 1;
  } catch (const eng::ScriptError& e) {
    std::fprintf(stderr, "dreamguard: --input: %s\n", e.what());
    return 2;
  }
  Platform* platform = &world.platform();
  engine.scenes().setBuilder(eng::makeSceneBuilder());
  try {
    engine.scenes().loadNow(startScene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamguard: %s\n", e.what());
    return 1;
  }

  // Headless frames are a fixed 1/60 s; windowed frames are real time, paced to the target rate.
  long frames = 0;
  long headlessCap = kHeadlessDefaultFrames;
  if (o.autoplay || o.nights)
    headlessCap = kAutoplayFramesPerNight * o.nights.value_or(kAutoplayDefaultNights);
  if (auto end = runEnd(o, platform->windowed(), headlessCap); end && platform->scriptEnd() > *end)
    std::fprintf(stderr,
                 "dreamguard: warning: --input: the script runs to %.2f s but this run ends at %.2f s; "
                 "its later lines are never played (give --seconds or --frames)\n",
                 platform->scriptEnd(), *end);
  FrameStats work, whole;
  long nightsSeen = 0;
  bool stoppedByContent = false;
  auto last = Clock::now();
  while (!engine.quitRequested() && !platform->quitRequested() && !StopSignals::received()) {
    if (o.frames && frames >= *o.frames) break;
    if (o.seconds && eng::Time::realtime() + 1e-9 >= *o.seconds) break;
    if (!o.frames && !o.seconds && !platform->windowed() && frames >= headlessCap) break;
    if (o.nights && nightsEnded() >= *o.nights) break;
    double dt = kHeadlessFrame;
    if (platform->windowed()) {
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (o.screenshot && o.frames && frames + 1 == *o.frames) platform->render().requestFrame();
    const eng::RenderStats& drawn = platform->render().stats();
    const int64_t renderedBefore = drawn.framesRendered;
    auto workStart = Clock::now();
    try {
      engine.tick(dt);
    } catch (const std::exception& e) {
      // Content is checked when a scene loads; this is the last line of defence, and the
      // progress committed so far stays.
      reportFatalError(e.what());
      return 1;
    }
    if (const std::string& failed = engine.scenes().unhandledFailure(); !failed.empty()) {
      // The way on goes through a scene that cannot load (its error is logged) and nothing in the
      // game can offer another: end the run rather than leave the player at a control that does
      // nothing.
      std::fprintf(
          stderr,
          "dreamguard: the game cannot go on: scene \"%s\" cannot be loaded (see above); progress saved\n",
          failed.c_str());
      stoppedByContent = true;
      break;
    }
    double workMs = std::chrono::duration<double, std::milli>(Clock::now() - workStart).count();
    whole.add(workMs);
    // Presenting waits for the display's refresh when vsync is on: that wait is not the frame's work.
    if (drawn.framesRendered != renderedBefore) workMs -= drawn.lastPresentSeconds * 1000;
    work.add(std::max(0.0, workMs));
    ++frames;
    recordMemoryAtNightEnd(nightsSeen);
    if (platform->windowed()) {
      auto budget = std::chrono::duration<double>(1.0 / eng::Time::targetFrameRate());
      auto spent = Clock::now() - last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  if (o.screenshot) {
    try {
      platform->render().saveScreenshot(*o.screenshot);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "dreamguard: --screenshot: %s\n", e.what());
      return 1;
    }
  }

  RunSummary summary;
  summary.scene = engine.scenes().activeScene();
  summary.frames = frames;
  summary.frameWorkMs = work.meanMs();
  summary.frameWorkP99Ms = work.percentileMs(0.99);
  summary.frameWorkWorstMs = work.worstMs();
  summary.frameP99Ms = whole.percentileMs(0.99);
  summary.peakTextureMb =
      static_cast<double>(platform->render().backend().peakTextureBytes()) / (1024.0 * 1024.0);
  summary.simulatedSeconds = std::round(eng::Time::realtime() * 1e6) / 1e6;
  // What is still unwritten (a full disk all along) means that run did not save.
  const bool unsaved = !world.close();
  if (int sig = StopSignals::received())
    std::fprintf(stderr, "dreamguard: stopped by %s%s\n", StopSignals::name(sig),
                 unsaved ? "" : "; progress saved");
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
  summary.peakResidentMb = peakResidentMb();
  if (o.reportJson) std::printf("%s\n", reportJson(summary).c_str());
  return unsaved || stoppedByContent ? 1 : 0;
}

}  // namespace dreamguard
