#pragma once
// Prefabs: content/prefabs/NAME.json, one object tree (see engine/data/FORMAT.md).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;

// Builds a copy of the prefab and adds it to the world at once: an active copy has had
// onCreate and onEnable when this returns. The first use parses and checks the prefab; later
// uses reuse that. Absolute paths ("/Root/Child") in the prefab name live objects. Throws
// SceneLoadError, leaving the world untouched, when the prefab is broken.
GameObject& instantiatePrefab(Engine& engine, const std::string& prefabName, GameObject* parent = nullptr);
// The same, placed at a world position and z rotation (degrees).
GameObject& instantiatePrefab(Engine& engine, const std::string& prefabName, GameObject* parent,
                              Vec3 position, float rotation = 0);

bool prefabExists(const std::string& prefabName);
// Every check of instantiatePrefab except references to live objects, which need a world.
void validatePrefab(const std::string& prefabName);
// Names of the prefabs in content/prefabs/, sorted.
std::vector<std::string> listPrefabs();

}  // namespace eng
