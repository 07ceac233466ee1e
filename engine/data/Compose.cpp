// Scene and prefab files to one node tree: includes first, prefab uses expanded in place,
// overrides applied outermost last. Field values stay raw JSON here (Convert.cpp types them).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/data/SceneModel.h"

namespace eng::data {

// Names from the root down, joined by slashes, as walkPath reads them for scene roots.
std::string Node::path() const {
  std::string p = name;
  for (const Node* n = parent; n; n = n->parent) p = n->name + "/" + p;
  return p;
}

// Writing a field again replaces the value in its place, so a name occurs once and the last writer
// wins. The origin moves with the value: error messages then name the file that wrote it.
void ComponentNode::set(const std::string& field, const Json& value, const Origin& origin) {
  for (auto& f : fields)
    if (f.name == field) {
      f.raw = value;
      f.origin = origin;
      return;
    }
  FieldValue f;
  f.name = field;
  f.raw = value;
  f.origin = origin;
  fields.push_back(std::move(f));
}

// Prefix for error messages; parts that are null or empty are left out. A node at tank/gun with
// component Gun in file f gives f: object "tank/gun" component "Gun": with a closing space.
// Build.cpp cuts the last two characters, so the ending must stay as it is.
std::string where(const std::string& file, const Node* node, std::string_view component,
                  std::string_view field) {
  std::string s = file + ":";
  if (node) s += " object \"" + node->path() + "\"";
  if (!component.empty()) s += " component \"" + std::string(component) + "\"";
  if (!field.empty()) s += " field \"" + std::string(field) + "\"";
  return s + ": ";
}

void fail(const std::string& message) { throw SceneLoadError(message); }

std::string show(const Json& j) {
  std::string s = j.dump();
  // Keeps messages short: longer text is cut to 57 characters plus three dots, 60 in all.
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

// Follows a path by exact names, from the children of from, or from the roots when from is null;
// roots must then be given. Unlike Transform::find it refuses a step that several siblings match,
// since an override must not pick one silently. On failure it returns null and fills error.
Node* walkPath(std::string_view path, const Node* from, const std::vector<std::unique_ptr<Node>>* roots,
               std::string& error) {
  Node* cur = nullptr;
  while (true) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Also catches a doubled or a closing slash: "a/" leaves an empty second part.
    if (part.empty()) {
      error = "empty name in the path";
      return nullptr;
    }
    const auto& candidates = from ? from->children : *roots;
    Node* found = nullptr;
    int matches = 0;
    for (auto& c : candidates)
      if (c->name == part) {
        if (!found) found = c.get();
        ++matches;
      }
    std::string under = from ? " under \"" + from->path() + "\"" : " at the root";
    if (matches == 0) {
      error = "no object \"" + std::string(part) + "\"" + under;
      return nullptr;
    }
    if (matches > 1) {
      error = std::to_string(matches) + " objects named \"" + std::string(part) + "\"" + under +
              ": the path is ambiguous";
      return nullptr;
    }
    cur = found;
    from = found;
    if (slash == std::string_view::npos) return cur;
    path = path.substr(slash + 1);
  }
}

namespace {

using Keys = std::initializer_list<std::string_view>;
const Keys kObjectKeys = {"name", "tag", "active", "position", "rotation", "scale", "components", "children"};
const Keys kUseKeys = {"prefab",   "name",  "tag",        "active",   "position",
                       "rotation", "scale", "components", "children", "overrides"};
const Keys kSceneKeys = {"include", "objects", "overrides"};
const Keys kComponentKeys = {"type", "enabled", "fields"};
// In an override entry, a key outside this list is taken for a component type, so a type with one
// of these names could not be reached there.
const Keys kPropertyKeys = {"name",     "tag",   "active",     "position",
                            "rotation", "scale", "components", "children"};

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? std::string(sep) : "") + parts[i];
  return s;
}

bool allowed(Keys keys, std::string_view k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

void checkKeys(const Json& j, Keys keys, const std::string& prefix) {
  for (auto& [k, v] : j.items())
    if (!allowed(keys, k)) {
      std::vector<std::string> names(keys.begin(), keys.end());
      fail(prefix + "unknown key \"" + k + "\"; expected one of: " + join(names, ", "));
    }
}

// Writes only as many numbers as the list has, so the caller's defaults stay in the rest. out
// needs room for maxN floats and may be partly written when the result is false.
bool readVec(const Json& j, size_t minN, size_t maxN, float* out) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
    if (!std::isfinite(out[i])) return false;  // beyond a float (1e308): physics would assert on it
  }
  return true;
}

std::string fieldList(const ComponentType& t) {
  std::vector<std::string> names;
  for (auto& f : t.fields) names.push_back(f.name);
  return names.empty() ? t.name + " has no fields" : t.name + " has: " + join(names, ", ");
}

// Builds one tree. body writes a node; for a prefab use it goes through expandPrefab, which calls
// body again on the same node, while object makes a new node for each child. The stacks hold the
// names being read at the moment and serve to find cycles. An instance is for one call: sources_
// is moved out at the end, and a failure leaves the stacks as they were.
class Composer {
 public:
  Tree scene(const std::string& name) {
    Tree t;
    includeScene(name, "", t);
    t.sources = std::move(sources_);
    return t;
  }

  Tree prefab(const std::string& name) {
    Tree t;
    t.worldRefs = true;
    auto root = std::make_unique<Node>();
    // Serves messages until body reads the file; keepName is false, so the name found there
    // replaces it.
    root->name = name;
    expandPrefab(*root, name, "", false);
    t.roots.push_back(std::move(root));
    t.sources = std::move(sources_);
    return t;
  }

 private:
  // Lists each file once, in the order of first reading, however often a prefab is used.
  void readFrom(std::string_view folder, const std::string& name) {
    std::string file = std::string(folder) + "/" + name + ".json";
    if (std::find(sources_.begin(), sources_.end(), file) == sources_.end())
      sources_.push_back(std::move(file));
  }

  void includeScene(const std::string& name, const std::string& fromFile, Tree& tree) {
    std::string file = shownPath("scenes", name);
    // Only scenes still open count, so two branches may include the same scene, and its objects
    // are then added twice. With a including b and b including a, the message shows a -> b -> a.
    if (std::find(sceneStack_.begin(), sceneStack_.end(), name) != sceneStack_.end()) {
      std::vector<std::string> cycle(std::find(sceneStack_.begin(), sceneStack_.end(), name),
                                     sceneStack_.end());
      cycle.push_back(name);
      fail(fromFile + ": include cycle: " + join(cycle, " -> "));
    }
    Json scratch;
    const Json* found = name.empty() ? nullptr : sceneDocument(name, scratch);
    if (!found) {
      // An empty fromFile marks the scene asked for by the caller, which no include led to.
      if (fromFile.empty()) fail(file + ": no such scene file");
      fail(fromFile + ": include \"" + name + "\": no scene file " + file);
    }
    readFrom("scenes", name);
    const Json& doc = *found;
    if (!doc.is_object()) fail(file + ": expected a scene {\"objects\": [...]}, got " + show(doc));
    checkKeys(doc, kSceneKeys, file + ": ");
    sceneStack_.push_back(name);
    if (doc.contains("include")) {
      const Json& inc = doc["include"];
      std::vector<std::string> names;
      if (inc.is_string())
        names.push_back(inc.get<std::string>());
      else if (inc.is_array())
        for (auto& n : inc) {
          if (!n.is_string()) fail(file + ": \"include\": expected scene names, got " + show(n));
          names.push_back(n.get<std::string>());
        }
      else
        fail(file + ": \"include\": expected a scene name or a list of them, got " + show(inc));
      // Included objects join the same tree before this scene's own, which puts their roots first
      // and lets the overrides below reach them.
      for (auto& n : names) includeScene(n, file, tree);
    }
    Origin origin{file, nullptr};
    if (doc.contains("objects")) {
      const Json& objs = doc["objects"];
      if (!objs.is_array()) fail(file + ": \"objects\": expected a list of objects, got " + show(objs));
      for (size_t i = 0; i < objs.size(); ++i)
        tree.roots.push_back(
            object(objs[i], nullptr, origin, file + ": objects[" + std::to_string(i) + "]: "));
    }
    // Paths are looked up among all roots gathered so far, including those of scenes included
    // earlier beside this one; a root name used twice makes the path ambiguous.
    if (doc.contains("overrides")) overrides(doc["overrides"], nullptr, &tree.roots, origin);
    sceneStack_.pop_back();
  }

  // Objects nest through children and prefab uses; everything after composition recurses over that.
  static constexpr int kMaxObjectDepth = 32;
  // Counts a level for as long as it lives. Both object and expandPrefab hold one, so a child that
  // is a prefab use takes two levels, and 16 such uses inside each other reach the limit of 32.
  struct Deeper {
    int& depth;
    Deeper(int& d, const std::string& at) : depth(d) {
      if (++depth > kMaxObjectDepth)
        fail(at + "objects nested deeper than " + std::to_string(kMaxObjectDepth) +
             " levels (children and prefab uses)");
    }
    ~Deeper() { --depth; }
  };

  // Writes the prefab's root into n, a node that already exists. from is the message prefix of the
  // use, empty when the prefab itself was asked for.
  void expandPrefab(Node& n, const std::string& name, const std::string& from, bool keepName) {
    if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
      std::vector<std::string> cycle(std::find(prefabStack_.begin(), prefabStack_.end(), name),
                                     prefabStack_.end());
      cycle.push_back(name);
      fail(from + "prefab cycle: " + join(cycle, " -> "));
    }
    std::string file = shownPath("prefabs", name);
    // The document is still being read while nested prefabs are looked up, so the pointer must
    // stay valid across further calls.
    const Json* doc = prefabDocument(name);
    if (!doc)
      fail((from.empty() ? file + ": " : from) + "unknown prefab \"" + name + "\" (no file " + file + ")");
    readFrom("prefabs", name);
    Deeper deeper(depth_, from.empty() ? file + ": " : from);
    prefabStack_.push_back(name);
    // Values written in the prefab file take their relative paths from this instance's root.
    body(n, *doc, Origin{file, &n}, keepName, file + ": ");
    prefabStack_.pop_back();
  }

  std::unique_ptr<Node> object(const Json& j, Node* parent, const Origin& o, const std::string& label) {
    if (!j.is_object()) fail(label + "expected an object {\"name\": ...}, got " + show(j));
    Deeper deeper(depth_, label);
    auto n = std::make_unique<Node>();
    // Set before body runs, so that messages show the full path. The node is on the heap, so
    // pointers to it from children and origins hold when its owner moves into a list.
    n->parent = parent;
    body(*n, j, o, false, label);
    return n;
  }

  static std::string nameOf(const Json& j, const std::string& prefix) {
    const Json& v = j.at("name");
    if (!v.is_string() || v.get<std::string>().empty())
      fail(prefix + "\"name\": expected a non-empty string, got " + show(v));
    std::string s = v.get<std::string>();
    // Paths are split at slashes, so a name with one could not be reached.
    if (s.find('/') != std::string::npos) fail(prefix + "\"name\": \"" + s + "\" must not contain '/'");
    return s;
  }

  // An object, or a prefab use, written into n. keepName: an enclosing use has named it.
  void body(Node& n, const Json& j, const Origin& o, bool keepName, const std::string& label) {
    if (!j.is_object()) fail(label + "expected an object {\"name\": ...}, got " + show(j));
    if (j.contains("prefab")) {
      const Json& p = j["prefab"];
      if (!p.is_string()) fail(label + "\"prefab\": expected a prefab name, got " + show(p));
      // A name is checked even when an enclosing use has already named the node and it will be
      // dropped.
      bool named = j.contains("name");
      // Named before the expansion, so that messages from inside the prefab show the final path.
      if (!keepName)
        n.name = named ? nameOf(j, label) : p.get<std::string>();
      else if (named)
        nameOf(j, label);
      checkKeys(j, kUseKeys, where(o.file, &n));
      // Expanded before this use's own keys are read, so these write over the prefab's values. The
      // outermost name wins: a use named boss of prefab tank, whose root is hull, is called boss;
      // without a name of its own it ends up as hull.
      expandPrefab(n, p.get<std::string>(), where(o.file, &n), keepName || named);
    } else {
      if (!j.contains("name")) fail(label + "an object needs a \"name\"");
      std::string name = nameOf(j, label);
      if (!keepName) n.name = name;
      checkKeys(j, kObjectKeys, where(o.file, &n));
    }
    for (auto& [k, v] : j.items()) {
      if (k == "name" || k == "prefab") continue;
      if (k == "overrides") continue;  // after the children and components of this use
      entry(n, k, v, o);
    }
    if (j.contains("overrides")) overrides(j["overrides"], &n, nullptr, o);
  }

  // One key of an object, a use or an override entry other than name, prefab and overrides.
  void entry(Node& n, const std::string& k, const Json& v, const Origin& o) {
    std::string at = where(o.file, &n);
    if (k == "tag") {
      if (!v.is_string()) fail(at + "\"tag\": expected a string, got " + show(v));
      n.tag = v.get<std::string>();
    } else if (k == "active") {
      if (!v.is_boolean()) fail(at + "\"active\": expected true or false, got " + show(v));
      n.active = v.get<bool>();
    } else if (k == "position") {
      // Starts from zeros and not from the node's position, so an override of [3, 4] also sets z
      // back to 0.
      float p[3] = {0, 0, 0};
      if (!readVec(v, 2, 3, p)) fail(at + "\"position\": expected [x, y] or [x, y, z], got " + show(v));
      n.position = {p[0], p[1], p[2]};
    } else if (k == "rotation") {
      if (!v.is_number() || !std::isfinite(v.get<float>()))
        fail(at + "\"rotation\": expected degrees (a number), got " + show(v));
      n.rotation = v.get<float>();
    } else if (k == "scale") {
      // One number scales x and y only: 2 gives 2, 2, 1. A number too large for a float falls
      // through to readVec, which refuses it as it is no list.
      float s[3] = {1, 1, 1};
      if (v.is_number() && std::isfinite(v.get<float>()))
        s[0] = s[1] = v.get<float>();
      else if (!readVec(v, 2, 3, s))
        fail(at + "\"scale\": expected a number, [x, y] or [x, y, z], got " + show(v));
      n.scale = {s[0], s[1], s[2]};
    } else if (k == "components") {
      if (!v.is_array()) fail(at + "\"components\": expected a list of components, got " + show(v));
      for (size_t i = 0; i < v.size(); ++i) n.components.push_back(component(v[i], n, o, i));
    } else if (k == "children") {
      if (!v.is_array()) fail(at + "\"children\": expected a list of objects, got " + show(v));
      for (size_t i = 0; i < v.size(); ++i)
        n.children.push_back(object(v[i], &n, o, at + "children[" + std::to_string(i) + "]: "));
    }
  }

  ComponentNode component(const Json& j, Node& n, const Origin& o, size_t index) {
    std::string at = where(o.file, &n) + "components[" + std::to_string(index) + "]: ";
    if (!j.is_object()) fail(at + "expected {\"type\": ..., \"fields\": {...}}, got " + show(j));
    checkKeys(j, kComponentKeys, at);
    if (!j.contains("type") || !j["type"].is_string())
      fail(at + "\"type\": expected a component type name, got " + show(j.value("type", Json())));
    std::string typeName = j["type"].get<std::string>();
    ComponentNode c;
    // Remains the file that declared the component; a later override changes only the origin of
    // the fields it writes.
    c.file = o.file;
    // Looked up while composing, so component types must be registered before a scene or prefab is
    // read.
    c.type = ComponentTypes::global().find(typeName);
    if (!c.type) fail(where(o.file, &n) + "unknown component type \"" + typeName + "\"");
    std::string atType = where(o.file, &n, typeName);
    if (j.contains("enabled")) {
      if (!j["enabled"].is_boolean())
        fail(atType + "\"enabled\": expected true or false, got " + show(j["enabled"]));
      c.enabled = j["enabled"].get<bool>();
    }
    if (j.contains("fields")) {
      const Json& fields = j["fields"];
      if (!fields.is_object())
        fail(atType + "\"fields\": expected an object {\"field\": value}, got " + show(fields));
      for (auto& [k, v] : fields.items()) setField(c, n, k, v, o);
    }
    return c;
  }

  // Used for declared and overridden fields alike, so a name the type lacks is refused here.
  // Build.cpp relies on that when it looks the field up again. The value itself is not checked
  // yet.
  static void setField(ComponentNode& c, const Node& n, const std::string& k, const Json& v,
                       const Origin& o) {
    if (!c.type->field(k)) fail(where(o.file, &n, c.type->name, k) + "unknown field; " + fieldList(*c.type));
    c.set(k, v, o);
  }

  // Paths are relative to base (a prefab use), or from the scene root when base is null.
  void overrides(const Json& j, Node* base, std::vector<std::unique_ptr<Node>>* roots, const Origin& o) {
    std::string at = base ? where(o.file, base) : o.file + ": ";
    if (!j.is_object()) fail(at + "\"overrides\": expected an object {\"path\": {...}}, got " + show(j));
    for (auto& [path, e] : j.items()) {
      Node* target = nullptr;
      std::string_view p = path;
      // From the scene root, "/tank/gun" and "tank/gun" mean the same. Inside a prefab use the
      // slash stays, and walkPath refuses the empty name before it.
      if (!base && !p.empty() && p.front() == '/') p.remove_prefix(1);
      // Within a use, an empty path or "." is the root of the instance itself.
      if (base && (p.empty() || p == ".")) {
        target = base;
      } else {
        std::string error = p.empty() ? "an empty path names no object" : "";
        // Uses the names as they are now: once an entry has renamed an object, later entries must
        // use the new name.
        if (!p.empty()) target = walkPath(p, base, roots, error);
        if (!target) fail(at + "override \"" + path + "\": " + error);
      }
      overrideEntry(*target, e, o);
    }
  }

  // Sorts the keys of one entry: a new name, a property as in an object, or else a component with
  // its fields. A name given here applies even if an enclosing use had set one.
  void overrideEntry(Node& n, const Json& j, const Origin& o) {
    std::string at = where(o.file, &n);
    if (!j.is_object()) fail(at + "override: expected an object {\"Component\": {...}, ...}, got " + show(j));
    for (auto& [k, v] : j.items()) {
      if (k == "name") {
        n.name = nameOf(j, at);
      } else if (allowed(kPropertyKeys, k)) {
        entry(n, k, v, o);
      } else {
        overrideComponent(n, k, v, o);
      }
    }
  }

  // "Type" names the object's only component of that type; "Type#i" the i-th of several.
  void overrideComponent(Node& n, const std::string& key, const Json& v, const Origin& o) {
    std::string typeName = key;
    // Stays -1 when the key has no '#'; the digit check below keeps a minus sign from producing
    // it.
    int index = -1;
    if (size_t hash = key.find('#'); hash != std::string::npos) {
      typeName = key.substr(0, hash);
      std::string num = key.substr(hash + 1);
      if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos)
        fail(where(o.file, &n) + "override key \"" + key + "\": expected \"Type\" or \"Type#index\"");
      index = std::stoi(num);
    }
    const ComponentType* type = ComponentTypes::global().find(typeName);
    if (!type) fail(where(o.file, &n) + "override: unknown component type \"" + typeName + "\"");
    // Points into n.components, so nothing below may add or remove components. The order is that
    // of the list: a prefab's own components come before those its use adds, so "#0" means the
    // prefab's first.
    std::vector<ComponentNode*> same;
    for (auto& c : n.components)
      if (c.type == type) same.push_back(&c);
    std::string at = where(o.file, &n, key);
    if (same.empty()) fail(at + "the object has no such component to override");
    // Without an index the choice must be clear. For two of type Gun the message offers "Gun#0" to
    // "Gun#1"; for a single one, both "Gun" and "Gun#0" work.
    if (index < 0 && same.size() > 1)
      fail(at + "the object has " + std::to_string(same.size()) + " of these; write \"" + typeName +
           "#0\" to \"" + typeName + "#" + std::to_string(same.size() - 1) + "\"");
    if (index >= static_cast<int>(same.size()))
      fail(at + "the object has only " + std::to_string(same.size()) + " of these");
    ComponentNode& c = *same[index < 0 ? 0 : index];
    if (!v.is_object()) fail(at + "expected an object {\"field\": value}, got " + show(v));
    for (auto& [fk, fv] : v.items()) {
      // Stands beside the fields here, not above them as in a component's declaration, so a field
      // called enabled cannot be set by an override.
      if (fk == "enabled") {
        if (!fv.is_boolean()) fail(at + "\"enabled\": expected true or false, got " + show(fv));
        c.enabled = fv.get<bool>();
      } else {
        setField(c, n, fk, fv, o);
      }
    }
  }

  std::vector<std::string> sources_;
  std::vector<std::string> sceneStack_;
  std::vector<std::string> prefabStack_;
  int depth_ = 0;
};

}  // namespace

// A new Composer for each call, so no stack, depth or source list carries over from an earlier or
// failed one.
Tree composeScene(const std::string& name) { return Composer().scene(name); }
Tree composePrefab(const std::string& name) { return Composer().prefab(name); }

}  // namespace eng::data
