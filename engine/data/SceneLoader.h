#pragma once
// Scene files: content/scenes/NAME.json under Assets::instance().contentDir(). The format is
// described in engine/data/FORMAT.md.
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace eng {

class Staging;

// Reads, checks and builds a scene into `into` without running any hook. Throws SceneLoadError
// naming file, object, component and field on the first problem; the staging is then to be
// discarded (SceneManager does).
void buildScene(const std::string& name, Staging& into);

// For engine.scenes().setBuilder(makeSceneBuilder()).
SceneBuilder makeSceneBuilder();

// Builds the scene into a throw-away staging: every check of a real load, the world untouched.
void validateScene(const std::string& name);

// Names of the scenes in content/scenes/ (subfolders as "dir/name"), sorted. Files whose name
// starts with '_' are parts for "include" only and are not listed.
std::vector<std::string> listScenes();

// Forgets parsed prefab files and prepared prefabs (after content files change). The cache is
// per process, like Assets: content does not change with the engine that reads it.
void clearSceneDataCache();

}  // namespace eng
