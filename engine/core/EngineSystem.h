#pragma once

namespace eng {

class GameObject;

// A platform piece plugged into the frame loop (input, physics world, audio, store, drawing).
// Systems run in the order of their priority, lower first.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int priority() const { return 0; }
  virtual void frameBegin() {}                      // before any component runs: input
  virtual void afterPhysicsStep(float /*step*/) {}  // after onPhysicsStep of all: world step, contacts
  virtual void frameEnd() {}                        // after the scene switch: store commit
  virtual void render() {}                          // last
  virtual void sceneWillUnload() {}
  virtual void sceneLoaded() {}
};

}  // namespace eng
