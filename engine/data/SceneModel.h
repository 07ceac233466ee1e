#pragma once
// Private to engine/data: the composed form of a scene or prefab, between the JSON files and
// the staged objects. Nothing outside engine/data includes this (it pulls in nlohmann).
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Value.h"

namespace eng {
class Engine;
class Staging;
}  // namespace eng

namespace eng::data {

// Ordered, so that messages and overrides follow the order of the file.
using Json = nlohmann::ordered_json;

struct Node;

// Where a value was written. Messages name the file; relative paths start at relRoot, the
// root of the prefab instance the file describes (null in a scene file: the scene root).
struct Origin {
  std::string file;
  Node* relRoot = nullptr;
};

// A resolved object reference: a node of the tree being built, or (prefabs instantiated at
// run time) an absolute path looked up among the live objects.
struct RefTarget {
  const Node* node = nullptr;
  std::string worldPath;
  std::string text;  // as written
};

struct CallSpec {
  RefTarget target;
  std::string op;
  Value arg;
};

using Plain = std::variant<int, float, bool, std::string, Vec2, Vec3, Color, std::vector<int>,
                           std::vector<float>, std::vector<bool>, std::vector<std::string>, std::vector<Vec2>,
                           std::vector<Vec3>, std::vector<Color>>;

// One field value as written, and after conversion the typed form the binder writes.
struct FieldValue {
  std::string name;  // looked up in the type when used: descriptors may be rebuilt by re-registration
  Json raw;
  Origin origin;
  Plain plain;
  std::vector<std::string> assets;
  std::vector<RefTarget> refs;
  std::vector<CallSpec> calls;
};

struct ComponentNode {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::string file;  // where the component was written, for messages about fields it leaves unset
  std::vector<FieldValue> fields;
  // A later value for the same field replaces the earlier one (overrides).
  void set(const std::string& field, const Json& value, const Origin& origin);
};

struct Node {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{};
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  std::vector<ComponentNode> components;
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;
  std::string path() const;
};

// A scene's roots, or one prefab root. In a prefab instantiated at run time, absolute paths
// name live objects (worldRefs); in a scene they name objects of the scene itself.
struct Tree {
  std::vector<std::unique_ptr<Node>> roots;
  bool worldRefs = false;
  // The files composition read, as "scenes/NAME.json" or "prefabs/NAME.json" under the content
  // folder, each once, in the order first read.
  std::vector<std::string> sources;
};

// Message prefix: `FILE: object "PATH" component "TYPE" field "FIELD": `.
std::string where(const std::string& file, const Node* node, std::string_view component = {},
                  std::string_view field = {});
[[noreturn]] void fail(const std::string& message);
// A JSON value for a message, shortened.
std::string show(const Json& j);

// Walks "a/b/c" down from the children of `from`, or from the roots when `from` is null. Each
// name must match exactly one object; otherwise null, with the reason in `error`.
Node* walkPath(std::string_view path, const Node* from, const std::vector<std::unique_ptr<Node>>* roots,
               std::string& error);

// The file a scene or prefab name maps to, and how messages show it.
std::string shownPath(std::string_view folder, const std::string& name);

// A scene that can be loaded by name: its file exists and it is no "_" part.
bool sceneExists(const std::string& name);

// Reads folder/NAME.json under the content folder; false when there is no such file (or the
// name could escape the folder). Throws SceneLoadError for unreadable files and bad JSON.
bool readDocument(std::string_view folder, const std::string& name, Json& out);
// Parsed prefab files are kept until clearSceneDataCache().
// Null when the prefab does not exist.
const Json* prefabDocument(const std::string& name);
// A scene file: shared parts ("_" names, included by many scenes) are parsed once and kept like
// prefabs; other scenes are read into `scratch`. Null when there is no such file.
const Json* sceneDocument(const std::string& name, Json& scratch);

// Composition: includes, prefab uses and overrides, giving a tree with raw field values.
Tree composeScene(const std::string& name);
Tree composePrefab(const std::string& name);
// "" when an object with components of these types takes the call; otherwise why not.
std::string checkOp(const std::vector<const ComponentType*>& types, const std::string& op, const Value& arg);
// Conversion: every field value typed, every path resolved and checked.
void convertTree(Tree& tree);

struct BuildOptions {
  GameObject* parent = nullptr;
  Engine* world = nullptr;  // where absolute paths of a run-time prefab are looked up; null: left unbound
};
// Staging: objects, components and bound fields; returns the objects made for the roots.
std::vector<GameObject*> buildTree(const Tree& tree, eng::Staging& into, const BuildOptions& options);

}  // namespace eng::data
