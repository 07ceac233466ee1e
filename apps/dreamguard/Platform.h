#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Options.h"
#include "engine/services/Settings.h"

namespace eng {
class Engine;
class RenderSystem;
class InputSystem;
class UiSystem;
class PhysicsWorld;
class AudioSystem;
class RewardedVideo;
class TestAdOverlay;
class CameraShake;
class EngineSystem;
}  // namespace eng

namespace dreamguard {

// The window (or off-screen target) could not be made.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every platform piece the game runs on, plugged into one engine: drawing, input, interface,
// physics, sound, rewarded videos, analytics and settings. Built in the order the frame needs
// and torn down in reverse.
class Platform {
 public:
  Platform(const Options& options, eng::Engine& engine, const std::filesystem::path& dataDir);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  eng::RenderSystem& render() { return *render_; }
  eng::InputSystem& input() { return *input_; }
  eng::UiSystem& ui() { return *ui_; }
  const eng::Settings& settings() const { return settings_; }
  bool windowed() const { return windowed_; }
  // Ends when the player closes the window or every scripted input has been played.
  bool quitRequested() const;
  // Real seconds of the --input script's last line; 0 without a script.
  double scriptEnd() const { return scriptEnd_; }

 private:
  eng::Engine& engine_;
  bool windowed_;
  double scriptEnd_ = 0;
  eng::Settings settings_;
  std::filesystem::path settingsFile_;
  std::unique_ptr<eng::RenderSystem> render_;
  std::unique_ptr<eng::InputSystem> input_;
  std::unique_ptr<eng::UiSystem> ui_;
  std::unique_ptr<eng::PhysicsWorld> physics_;
  std::unique_ptr<eng::AudioSystem> audio_;
  std::unique_ptr<eng::RewardedVideo> ads_;
  std::unique_ptr<eng::TestAdOverlay> adOverlay_;
  std::unique_ptr<eng::EngineSystem> adPresses_;
  std::unique_ptr<eng::CameraShake> shake_;
};

// Registers every component type of the engine and the game.
void registerAllTypes();

}  // namespace dreamguard
