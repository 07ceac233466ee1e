#pragma once

namespace eng {
class Engine;
class Store;
class UiSystem;
}  // namespace eng

namespace dreamguard {

// What the page's tests and benchmarks read of the running game, as JSON from the exported
// function dg_probe(): the scene, frame count and mean frame work, the time scale, the touches
// down, whether the app is in the background, the save, and the controls on screen with their
// rectangles in page (CSS) pixels and whether a tap at their middle would reach them. It reads
// only; it never drives the game.
class WebProbe {
 public:
  static void attach(eng::Engine& engine, eng::Store& store, eng::UiSystem& ui);
  static void frameDone(double workMs);
};

}  // namespace dreamguard
