#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/StrictJson.h"
#include "engine/core/Time.h"
#include "engine/data/Composed.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneModel.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// Bounds on what a content file may ask of the loader: far above any real scene, far below a stack
// overflow or an allocation failure.
constexpr std::uintmax_t kMaxDocumentBytes = 16u << 20;
constexpr int kMaxJsonDepth = 128;

struct Caches {
  std::map<std::string, std::unique_ptr<data::Json>> prefabDocs;    // by file path
  std::map<std::string, std::unique_ptr<data::Json>> partDocs;      // scene parts, by file path
  std::map<std::string, std::unique_ptr<data::Tree>> prefabs;       // by file path, converted
  std::set<std::string> checkedPrefabs;                             // built once, with everything they name
  std::map<std::string, std::vector<struct KeyUse>> prefabKeyUses;  // by prefab name, with what they name
};

// A key a field names, and where (the message prefix up to the field).
struct KeyUse {
  std::string kind;
  std::string key;
  std::string at;
};

Caches& caches() {
  static Caches c;
  return c;
}

bool validName(const std::string& name) { return isContentName(name); }

fs::path fileOf(std::string_view folder, const std::string& name) {
  return Assets::instance().contentDir() / folder / (name + ".json");
}

std::vector<std::string> listFolder(std::string_view folder, bool skipParts) {
  std::vector<std::string> out;
  fs::path dir = Assets::instance().contentDir() / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    if (skipParts && it->path().filename().string().front() == '_') continue;
    fs::path rel = it->path().lexically_relative(dir);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

const data::Tree& prefabTree(const std::string& name) {
  std::string key = fileOf("prefabs", name).string();
  auto& cache = caches().prefabs;
  if (auto it = cache.find(key); it != cache.end()) return *it->second;
  auto tree = std::make_unique<data::Tree>();
  if (!data::loadComposed("prefabs", name, *tree)) {
    *tree = data::composePrefab(name);
    data::convertTree(*tree);
  }
  return *cache.emplace(key, std::move(tree)).first->second;
}

// Validation builds real objects, which need an engine; with none running, a scratch one is
// made and the clock it resets is put back.
template <class F>
void withThrowawayStaging(F&& f) {
  if (Engine::hasCurrent()) {
    Staging st(Engine::current());
    f(st);
    return;
  }
  struct RestoreClock {
    Time::State saved = Time::state();
    ~RestoreClock() { Time::state() = saved; }
  } restore;
  Engine scratch;
  Staging st(scratch);
  f(st);
}

GameObject& instantiate(Engine& engine, const std::string& name, GameObject* parent, const Vec3* position,
                        float rotation) {
  const data::Tree& tree = prefabTree(name);
  Staging st(engine);
  GameObject& root = *data::buildTree(tree, st, {parent, &engine}).front();
  if (position) {
    root.transform().setPosition(*position);
    root.transform().setRotation(rotation);
  }
  engine.commit(st);
  return root;
}

// Prefabs named by fields marked namesPrefabs (pools and the like instantiate them later, in play):
// each is composed, converted and built once into a throw-away staging, which loads its sprites,
// clips and animators, and the prefabs it names in turn are checked the same way. A failure names
// the field that reached the prefab and then the prefab's own problem.
void checkNamedPrefabs(const data::Tree& tree);

void checkNamedPrefabs(const data::Node& n) {
  for (auto& c : n.components)
    for (auto& f : c.fields) {
      const FieldDesc* d = c.type->field(f.name);
      if (!d || !d->namesPrefabs) continue;
      std::vector<std::string> names;
      if (auto* one = std::get_if<std::string>(&f.plain))
        names.push_back(*one);
      else if (auto* many = std::get_if<std::vector<std::string>>(&f.plain))
        names = *many;
      for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.empty() || caches().checkedPrefabs.count(name)) continue;
        std::string at = data::where(f.origin.file, &n, c.type->name, f.name);
        if (names.size() > 1 || std::holds_alternative<std::vector<std::string>>(f.plain))
          at = at.substr(0, at.size() - 2) + "[" + std::to_string(i) + "]: ";
        if (!prefabExists(name))
          data::fail(at + "unknown prefab \"" + name + "\" (no file " + data::shownPath("prefabs", name) +
                     ")");
        caches().checkedPrefabs.insert(name);  // first, so prefabs naming each other end
        try {
          const data::Tree& prefab = prefabTree(name);
          withThrowawayStaging([&](Staging& st) { data::buildTree(prefab, st, {}); });
          checkNamedPrefabs(prefab);
        } catch (const SceneLoadError& e) {
          caches().checkedPrefabs.erase(name);
          data::fail(at + "prefab \"" + name + "\": " + e.what());
        }
      }
    }
  for (auto& ch : n.children) checkNamedPrefabs(*ch);
}

void checkNamedPrefabs(const data::Tree& tree) {
  for (auto& r : tree.roots) checkNamedPrefabs(*r);
}

// The values of a String or StringList field, with the message prefix of each.
std::vector<std::pair<std::string, std::string>> namesIn(const data::FieldValue& f, const data::Node& n,
                                                         const ComponentType& type) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::string at = data::where(f.origin.file, &n, type.name, f.name);
  if (auto* one = std::get_if<std::string>(&f.plain))
    out.emplace_back(*one, at);
  else if (auto* many = std::get_if<std::vector<std::string>>(&f.plain))
    for (size_t i = 0; i < many->size(); ++i)
      out.emplace_back((*many)[i], at.substr(0, at.size() - 2) + "[" + std::to_string(i) + "]: ");
  return out;
}

// Every key named in the tree and in the prefabs it names (those are copied into this scene's
// world later, so what they name must be defined here too).
void collectKeyUses(const data::Node& n, std::vector<KeyUse>& out);

const std::vector<KeyUse>& prefabKeyUses(const std::string& name) {
  auto& cache = caches().prefabKeyUses;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  cache[name];  // empty while being collected, so prefabs naming each other end
  std::vector<KeyUse> found;
  for (auto& r : prefabTree(name).roots) collectKeyUses(*r, found);
  return cache[name] = std::move(found);
}

// Keys a component names by the defaults of fields its file leaves unset (a monster's remains).
void collectDefaultKeyUses(const data::Node& n, const data::ComponentNode& c, std::vector<KeyUse>& out) {
  std::unique_ptr<Component> fresh;
  for (const FieldDesc& d : c.type->fields) {
    if (d.namesKey.empty() || d.kind != FieldKind::String || !d.address) continue;
    bool written = false;
    for (auto& f : c.fields) written = written || f.name == d.name;
    if (written) continue;
    if (!fresh) fresh = c.type->make();
    const std::string& key = *static_cast<const std::string*>(d.address(*fresh));
    std::string at = data::where(c.file, &n, c.type->name, d.name);
    if (!key.empty()) out.push_back({d.namesKey, key, at.substr(0, at.size() - 2) + " (its default): "});
  }
}

void collectKeyUses(const data::Node& n, std::vector<KeyUse>& out) {
  for (auto& c : n.components) collectDefaultKeyUses(n, c, out);
  for (auto& c : n.components)
    for (auto& f : c.fields) {
      const FieldDesc* d = c.type->field(f.name);
      if (!d) continue;
      if (!d->namesKey.empty())
        for (auto& [key, at] : namesIn(f, n, *c.type))
          if (!key.empty()) out.push_back({d->namesKey, key, at});
      if (d->namesPrefabs)
        for (auto& [prefab, at] : namesIn(f, n, *c.type)) {
          if (prefab.empty()) continue;
          for (const KeyUse& u : prefabKeyUses(prefab))
            out.push_back({u.kind, u.key, at + "prefab \"" + prefab + "\": " + u.at});
        }
    }
  for (auto& ch : n.children) collectKeyUses(*ch, out);
}

void collectKeyDefinitions(const data::Node& n, std::map<std::string, std::set<std::string>>& out) {
  for (auto& c : n.components)
    for (auto& f : c.fields) {
      const FieldDesc* d = c.type->field(f.name);
      if (!d || d->definesKeys.empty()) continue;
      std::set<std::string>& keys = out[d->definesKeys];
      std::set<std::string> here;
      for (auto& [key, at] : namesIn(f, n, *c.type)) {
        if (key.empty()) data::fail(at + "an empty " + d->definesKeys);
        if (!here.insert(key).second) data::fail(at + d->definesKeys + " \"" + key + "\" is defined twice");
        keys.insert(key);
      }
    }
  for (auto& ch : n.children) collectKeyDefinitions(*ch, out);
}

// A key named anywhere in the scene (or in a prefab it names) that the scene does not define is a
// load error: a spawn from it would be abandoned in play, and a night waiting for it never ends.
void checkKeys(const data::Tree& tree, const std::string& scene) {
  std::map<std::string, std::set<std::string>> defined;
  for (auto& r : tree.roots) collectKeyDefinitions(*r, defined);
  std::vector<KeyUse> uses;
  for (auto& r : tree.roots) collectKeyUses(*r, uses);
  for (const KeyUse& u : uses) {
    const std::set<std::string>& keys = defined[u.kind];
    if (keys.count(u.key)) continue;
    std::string list;
    for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
    data::fail(u.at + "no " + u.kind + " \"" + u.key + "\" in scene \"" + scene + "\" (" +
               (list.empty() ? "it defines none" : "it has: " + list) + ")");
  }
}

}  // namespace

namespace data {

std::string shownPath(std::string_view folder, const std::string& name) {
  fs::path dir = Assets::instance().contentDir().lexically_normal();
  if (!dir.empty() && dir.filename().empty()) dir = dir.parent_path();
  // Messages show the content folder by its own name, not where this machine keeps it.
  fs::path shown = dir.is_absolute() ? dir.filename() : dir;
  return (shown / folder / (name + ".json")).generic_string();
}

bool readDocument(std::string_view folder, const std::string& name, Json& out) {
  if (!validName(name)) return false;
  fs::path p = fileOf(folder, name);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  std::string shown = shownPath(folder, name);
  if (auto size = fs::file_size(p, ec); !ec && size > kMaxDocumentBytes)
    fail(shown + ": the file is larger than " + std::to_string(kMaxDocumentBytes >> 20) + " MiB");
  std::ifstream in(p, std::ios::binary);
  if (!in) fail(shown + ": cannot read the file");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    out = parseStrictJson<Json>(text, kMaxJsonDepth);
  } catch (const JsonTextError& e) {
    fail(shown + ": invalid JSON: " + e.what());
  }
  return true;
}

bool sceneExists(const std::string& name) {
  std::error_code ec;
  const std::string file = fs::path(name).filename().string();
  return validName(name) && file.front() != '_' && fs::is_regular_file(fileOf("scenes", name), ec);
}

const Json* prefabDocument(const std::string& name) {
  std::string key = fileOf("prefabs", name).string();
  auto& docs = caches().prefabDocs;
  if (auto it = docs.find(key); it != docs.end()) return it->second.get();
  auto doc = std::make_unique<Json>();
  if (!readDocument("prefabs", name, *doc)) return nullptr;
  return docs.emplace(key, std::move(doc)).first->second.get();
}

const Json* sceneDocument(const std::string& name, Json& scratch) {
  const std::string file = fs::path(name).filename().string();
  const bool part = !file.empty() && file.front() == '_';
  if (!part) return readDocument("scenes", name, scratch) ? &scratch : nullptr;
  std::string key = fileOf("scenes", name).string();
  auto& docs = caches().partDocs;
  if (auto it = docs.find(key); it != docs.end()) return it->second.get();
  auto doc = std::make_unique<Json>();
  if (!readDocument("scenes", name, *doc)) return nullptr;
  return docs.emplace(key, std::move(doc)).first->second.get();
}

}  // namespace data

void buildScene(const std::string& name, Staging& into) {
  data::Tree tree;
  if (!data::sceneExists(name) || !data::loadComposed("scenes", name, tree)) {
    tree = data::composeScene(name);
    data::convertTree(tree);
  }
  checkNamedPrefabs(tree);
  checkKeys(tree, name);
  data::buildTree(tree, into, {});
}

SceneBuilder makeSceneBuilder() {
  return [](const std::string& name, Staging& into) { buildScene(name, into); };
}

void validateScene(const std::string& name) {
  withThrowawayStaging([&](Staging& st) { buildScene(name, st); });
}

std::vector<std::string> listScenes() { return listFolder("scenes", true); }

void clearSceneDataCache() {
  caches().prefabs.clear();
  caches().prefabDocs.clear();
  caches().checkedPrefabs.clear();
  caches().prefabKeyUses.clear();
  caches().partDocs.clear();
  data::clearComposedCache();
}

GameObject& instantiatePrefab(Engine& engine, const std::string& prefabName, GameObject* parent) {
  return instantiate(engine, prefabName, parent, nullptr, 0);
}

GameObject& instantiatePrefab(Engine& engine, const std::string& prefabName, GameObject* parent,
                              Vec3 position, float rotation) {
  return instantiate(engine, prefabName, parent, &position, rotation);
}

bool prefabExists(const std::string& prefabName) {
  std::error_code ec;
  return validName(prefabName) && fs::is_regular_file(fileOf("prefabs", prefabName), ec);
}

void validatePrefab(const std::string& prefabName) {
  const data::Tree& tree = prefabTree(prefabName);
  withThrowawayStaging([&](Staging& st) { data::buildTree(tree, st, {}); });
  checkNamedPrefabs(tree);
}

std::vector<std::string> listPrefabs() { return listFolder("prefabs", false); }

}  // namespace eng
