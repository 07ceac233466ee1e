/*
 * Supplies a component that logs its lifecycle hooks, and a helper to attach it, so that tests can
 * compare hook order as a list of strings.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

// Records every hook into a shared journal as "name:hook".
struct Probe : eng::Component {
  Probe(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
  // Not owned. It must outlive the component, because onDestroy still writes to it.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  void note(const char* hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onStart() override { note("start"); }
  void onPhysicsStep() override { note("step"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDestroy() override { note("destroy"); }
};

// On a live, active object the create and enable entries are in the journal before this returns.
inline Probe& addProbe(eng::GameObject& o, std::vector<std::string>& j, std::string label) {
  return o.addComponent<Probe>(&j, std::move(label));
}
