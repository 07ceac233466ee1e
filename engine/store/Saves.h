#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/store/Store.h"

namespace eng {

// The save store the running game reads and writes, and the system that commits it at the
// end of every frame (so a frame is on disk whole or not at all).
class Saves : public EngineSystem {
 public:
  explicit Saves(Store& store);
  ~Saves() override;
  Saves(const Saves&) = delete;
  Saves& operator=(const Saves&) = delete;

  // The attached store. Without one it throws: a write to a store nobody keeps would be lost
  // without a word (a test that wants one makes an in-memory store and attaches it). A front-end
  // for the game's components, which read and write the save from any hook; the app's world
  // owns the store and this system, and the newest one alive is the attached one.
  static Store& store();
  int priority() const override { return 1000; }
  void frameEnd() override { store_.commit(); }

 private:
  Store& store_;
  Saves* previous_;
};

}  // namespace eng
