#pragma once
// Scene files: content/scenes/NAME.json under Assets::instance().contentDir(). The format is
// described in engine/data/FORMAT.md.
#include <filesystem>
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

// Composed forms: each scene and prefab composed and converted at build time (writeComposedForms),
// so that a load reads one compact file instead of parsing and composing its JSON. A load uses the
// composed form from this folder while its sources and component types are as they were when it
// was made, and the JSON otherwise; empty (the default): always the JSON.
void setComposedDir(std::filesystem::path dir);
const std::filesystem::path& composedDir();
// Where the build keeps a content folder's composed forms: the folder "composed" beside it.
std::filesystem::path composedDirBeside(const std::filesystem::path& contentDir);
// Composes every scene and prefab of the content folder into `dir` (its older composed files
// removed first). Returns the
// errors of those that do not compose: they are left out, and load from their sources, which
// report the same error.
std::vector<std::string> writeComposedForms(const std::filesystem::path& dir);

}  // namespace eng
