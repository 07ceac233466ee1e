/*
 * Sets up what one run needs around the engine: drawing, input, interface, physics, sound, test
 * advertisements and camera shake. Platform owns these objects and lends the engine and the
 * renderer plain pointers to them, so the destructor has to take the pointers back before the
 * objects go. Settings are read first because the window depends on them. The game reaches
 * settings, advertisements and analytics through the shared ServiceHooks, some of which hold this
 * Platform and are therefore cleared first at the end.
 */
#include "Platform.h"

#include "SystemLanguage.h"
#include "Version.h"

#include <cstdlib>
#include <random>

#include "autoplay/Autoplay.h"
#include "autoplay/LockstepInput.h"
#include "demo/DemoComponents.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RegisterInput.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/WindowEventSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/services/CameraShake.h"
#include "engine/services/OpenAddress.h"
#include "engine/services/Network.h"
#include "engine/services/RegisterServices.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/TestAdOverlay.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UiSystem.h"
#include "game/RegisterGame.h"
#include "game/state/ServiceHooks.h"
#include "game/state/scr_gameData.h"

namespace dreamguard {

namespace {
// Looks only at the environment, where an empty variable counts as unset. A display that is named
// but does not answer shows up later, when the window is made.
bool haveDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page is the display
#endif
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

// Without a sound card or sound server, asking SDL for a device only makes ALSA print noise.
bool soundOutputLikely() {
#ifdef __EMSCRIPTEN__
  return true;  // Web Audio; it starts on the first touch
#endif
  // Here a variable counts as soon as it is set, even to an empty value, unlike in haveDisplay.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  // Looks for the sockets of PulseAudio and PipeWire, for a sound server that is reachable without
  // /dev/snd. With /run/user/1000 these are /run/user/1000/pulse/native and
  // /run/user/1000/pipewire-0. The error code turns an unreadable folder into "no" instead of an
  // exception.
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
    return std::filesystem::exists(std::filesystem::path(run) / "pulse" / "native", ec) ||
           std::filesystem::exists(std::filesystem::path(run) / "pipewire-0", ec);
  return false;
}

// While a test advertisement covers the screen it takes every new touch (its skip control),
// and the touch counts as on the interface so no shot is fired through it.
class AdPresses : public eng::EngineSystem {
 public:
  // Keeps references only, so it must leave the engine before any of the three objects is
  // destroyed.
  AdPresses(eng::RewardedVideo& ads, eng::TestAdOverlay& view, eng::InputSystem& input)
      : ads_(ads), view_(view), input_(input) {}
  // Set relative to the input system because frameBegin works on that system's touches; the two
  // must keep their order.
  int priority() const override { return eng::InputSystem::kPriority + 50; }
  void frameBegin() override {
    if (!ads_.screen()) return;
    for (auto& t : input_.touches())
      if (t.phase == eng::TouchPhase::Began) {
        // Only touches that begin under the advertisement are claimed; one already held down when
        // it appeared is left as it was.
        input_.markOverInterface(t.id);
        view_.press(t.position, eng::Screen::size());
      }
  }

 private:
  eng::RewardedVideo& ads_;
  eng::TestAdOverlay& view_;
  eng::InputSystem& input_;
};

// Connects the game's hooks to the engine's services. The advertising hooks look up the current
// RewardedVideo on each call and do nothing when there is none.
void wireGameServices(const eng::Settings& settings) {
  ServiceHooks& h = ServiceHooks::get();
  // Answers before it returns: done gets the verdict and the reason, or the status name when no
  // reason was given.
  h.checkAnalyticsDependencies = [](ServiceHooks::AnalyticsResult done) {
    std::string why;
    auto status = eng::Analytics::checkDependencies(&why);
    done(status == eng::Analytics::Status::Available, why.empty() ? eng::Analytics::statusName(status) : why);
  };
  // Captures a copy of the settings, so the hook does not depend on the caller's object and does
  // not see later changes to it.
  h.platformGameId = [settings] { return settings.adGameId("desktop"); };
  h.startAdvertising = [](const std::string& id, bool test, scr_gameData& gd) {
    if (auto* rv = eng::RewardedVideo::current()) {
      rv->initialise(id, test, {"rewardedVideo"});
      rv->setListener(&gd);
    }
  };
  h.stopAdvertising = [](scr_gameData&) {
    // Takes back the plain pointer to the game data that startAdvertising handed over.
    if (auto* rv = eng::RewardedVideo::current()) rv->setListener(nullptr);
  };
  h.networkReachable = [] { return eng::Network::reachableRecently(1.0); };
}

// Muting sends volume 0 but leaves the stored volumes alone: with music at 0.6, muting plays at 0
// and unmuting returns to 0.6. The backend can only toggle full screen, so the current state is
// compared first; otherwise each change of volume would flip the window.
void applyPreferences(const eng::Settings& s, eng::RenderBackend& backend) {
  eng::Audio::setBusVolumes(s.muted ? 0 : s.musicVolume, s.muted ? 0 : s.soundVolume);
  if (backend.isWindow() && backend.fullscreen() != s.fullScreen) backend.toggleFullscreen();
}
}  // namespace

// The game and dreamguard_compose both call this before they work on scenes, so both know the same
// types. Register a new module here and not in one of the two programs.
void registerAllTypes() {
  eng::registerRenderTypes();
  eng::registerPhysicsTypes();
  eng::registerInputTypes();
  eng::registerUiTypes();
  eng::registerAnimTypes();
  eng::registerAudioTypes();
  eng::registerServiceTypes();
  registerGameTypes();
  demo::registerDemoTypes();
}

Platform::Platform(const Options& o, eng::Engine& engine, const std::filesystem::path& dataDir)
    : engine_(engine), windowed_(!o.headless) {
  eng::Settings defaults;
  defaults.adGameIds["default"] = "dreamguard-test";  // the test service accepts any id
  // Must come before the backend is made, since the window opens in the stored full-screen state.
  settings_ = eng::loadSettings(dataDir / "settings.json", defaults);
  eng::setAllowedAddresses(settings_);
  eng::Analytics::setFile(dataDir / "analytics.jsonl");
  eng::Analytics::setAppVersion(versionText());
  eng::Network::setOfflineOverride(o.offline);

  std::unique_ptr<eng::RenderBackend> backend;
  try {
    if (windowed_) {
      // Thrown into the catch below, so a missing display and a window that fails to open end in
      // the same NoDisplay message.
      if (!haveDisplay()) throw std::runtime_error("neither DISPLAY nor WAYLAND_DISPLAY is set");
      eng::WindowOptions w;
      w.title = "dreamguard";
      w.width = o.windowWidth;
      w.height = o.windowHeight;
      w.fullscreen = settings_.fullScreen;
      backend = eng::createWindowBackend(w);
    } else {
      backend = eng::createOffscreenBackend(o.windowWidth, o.windowHeight);
    }
  } catch (const std::exception& e) {
    if (windowed_)
      throw NoDisplay(std::string("no display to open a window on (") + e.what() +
                      "); run without a window with --headless (see --help)");
    throw NoDisplay(std::string("cannot make the off-screen target: ") + e.what());
  }
  render_ = std::make_unique<eng::RenderSystem>(engine, std::move(backend));
  engine.addSystem(render_.get());
  // A headless screenshot needs one frame, not all of them; with --frames, runApp requests the
  // last one just before its tick.
  if (!windowed_ && o.screenshot) render_->setRenderEveryFrame(false);
  engine.setShown(windowed_ || o.screenshot.has_value());

  input_ = std::make_unique<eng::InputSystem>(engine);
  engine.addSystem(input_.get());
  // F11 is remembered like the settings screen's switch.
  if (windowed_)
    input_->addSource(eng::createWindowEventSource([this] {
      // Goes through the hooks instead of toggling the window here, so the new state is stored,
      // applied and saved in one place. The hooks are set only at the end of this constructor and
      // are looked up when the key is pressed.
      ServiceHooks& h = ServiceHooks::get();
      Preferences p = h.preferences();
      p.fullScreen = !render_->backend().fullscreen();
      h.setPreferences(p);
    }));
  if (o.inputFile) {
    auto script = eng::ScriptedInput::load(*o.inputFile);
    // Read before the move, which leaves script empty. runApp compares it with the run's end to
    // warn about lines that would never play.
    scriptEnd_ = script->endTime();
    input_->addSource(std::move(script));
  }

  ui_ = std::make_unique<eng::UiSystem>(engine, input_.get());
  engine.addSystem(ui_.get());
  render_->addOverlay(ui_.get());
  // After the window and the script, so the bot sees the interface the frame will route.
  if (o.autoplay) {
    // The bot's hand draws from the run's seed, so a seeded run plays the same every time.
    const unsigned handSeed = o.seed ? static_cast<unsigned>(*o.seed) : std::random_device{}();
    input_->addSource(
        std::make_unique<Autoplay>(engine, *ui_, *o.autoplay, o.autoplaySkill, o.autoplayToy, handSeed));
  }
  if (o.lockstep) input_->addSource(std::make_unique<LockstepInput>(*render_, *o.lockstep));

  physics_ = std::make_unique<eng::PhysicsWorld>();
  engine.addSystem(physics_.get());

  eng::AudioBackendOptions audio;
  // A headless run gets the silent backend even on a machine with sound.
  audio.kind = windowed_ && soundOutputLikely() ? eng::AudioBackendKind::Auto : eng::AudioBackendKind::Null;
  eng::Audio::init(eng::openAudioBackend(audio));
  audio_ = std::make_unique<eng::AudioSystem>();
  engine.addSystem(audio_.get());

  ads_ = std::make_unique<eng::RewardedVideo>(engine);
  adOverlay_ = std::make_unique<eng::TestAdOverlay>(*ads_);
  render_->addOverlay(adOverlay_.get());
  adPresses_ = std::make_unique<AdPresses>(*ads_, *adOverlay_, *input_);
  engine.addSystem(adPresses_.get());

  shake_ = std::make_unique<eng::CameraShake>(engine);
  // Asks for the main camera on each call instead of keeping a pointer; without one the offset is
  // dropped.
  shake_->setApply([](eng::Vec2 offset, float) {
    if (auto* c = eng::Camera::main()) c->setShakeOffset(offset);
  });
  wireGameServices(settings_);
  settingsFile_ = dataDir / "settings.json";
  // Needs the audio backend opened above. The window already has the stored state, so this mainly
  // sets the volumes.
  applyPreferences(settings_, render_->backend());
  ServiceHooks& h = ServiceHooks::get();
  h.appVersion = versionText();
  h.systemLanguage = systemLanguageCode;
  h.preferences = [this] {
    return Preferences{settings_.musicVolume, settings_.soundVolume, settings_.fullScreen, settings_.muted};
  };
  // Takes effect before it is saved: if the file cannot be written, the error is logged and the
  // run goes on with the new values.
  h.setPreferences = [this](const Preferences& p) {
    settings_.musicVolume = p.musicVolume;
    settings_.soundVolume = p.soundVolume;
    settings_.fullScreen = p.fullScreen;
    settings_.muted = p.muted;
    applyPreferences(settings_, render_->backend());
    if (std::string why = eng::saveSettings(settingsFile_, settings_); !why.empty())
      eng::Log::error("settings not saved: " + why);
  };
}

// Undoes the constructor roughly backwards, so that nothing is destroyed while something still
// registered uses it.
Platform::~Platform() {
  // First, because the preference hooks captured this and would otherwise point to a destroyed
  // Platform.
  ServiceHooks::get() = ServiceHooks{};
  shake_.reset();
  engine_.removeSystem(adPresses_.get());
  // The overlay was built on *ads_ and the renderer holds a pointer to it, so it leaves the
  // renderer, then goes, and only then ads_.
  render_->removeOverlay(adOverlay_.get());
  adOverlay_.reset();
  ads_.reset();
  engine_.removeSystem(audio_.get());
  eng::Audio::shutdown();
  engine_.removeSystem(physics_.get());
  render_->removeOverlay(ui_.get());
  engine_.removeSystem(ui_.get());
  engine_.removeSystem(input_.get());
  // Last, after both overlays have been taken off it. The objects not reset above are freed
  // afterwards with the members.
  engine_.removeSystem(render_.get());
}

bool Platform::quitRequested() const { return input_->quitRequested(); }

}  // namespace dreamguard
