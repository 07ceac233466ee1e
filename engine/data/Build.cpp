// A converted tree to staged objects. Every object and component exists before any field is
// bound, so references may point anywhere in the tree, forwards or backwards.
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/data/SceneModel.h"

namespace eng::data {
namespace {

// Absolute path among live roots; inactive objects count (a reference is not a find).
GameObject* findLive(Engine& e, std::string_view path) {
  // Roots may share a name: when the rest of the path is not found under one, the next root of
  // that name is tried. A path without a slash is the root itself.
  size_t slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  for (GameObject* r : e.roots()) {
    if (r->name() != root) continue;
    if (slash == std::string_view::npos) return r;
    if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// What one node became. The components stand in the order of node->components, which lets bindAll
// pair them by index.
struct Made {
  const Node* node;
  GameObject* object;
  std::vector<Component*> components;
};

// Works in two passes over one tree: create fills made_ and byNode_, bindAll reads them. It keeps
// pointers to the nodes, so the tree must stay alive and unmoved until binding ends.
class Builder {
 public:
  Builder(Staging& st, const BuildOptions& o) : staging_(st), options_(o) {}

  GameObject& create(const Node& n, GameObject* parent) {
    GameObject& obj = staging_.create(n.name, parent);
    obj.setTag(n.tag);
    obj.transform().setLocalPosition(n.position);
    obj.transform().setLocalRotation(n.rotation);
    obj.transform().setLocalScale(n.scale);
    obj.setActive(n.active);
    Made m{&n, &obj, {}};
    for (auto& c : n.components) {
      auto comp = c.type->make();
      comp->setEnabled(c.enabled);
      m.components.push_back(&obj.addComponent(std::move(comp)));
    }
    byNode_[&n] = &obj;
    // Recorded before the children are created, so a parent's fields are bound before its
    // children's.
    made_.push_back(std::move(m));
    for (auto& ch : n.children) create(*ch, &obj);
    return obj;
  }

  void bindAll() {
    for (auto& m : made_)
      for (size_t i = 0; i < m.components.size(); ++i) {
        const ComponentNode& cn = m.node->components[i];
        for (auto& f : cn.fields) bind(*m.node, cn, *m.components[i], f);
      }
  }

 private:
  // Messages are built only on failure: copies of a prefab bind many fields.
  template <class At>
  GameObject* target(const RefTarget& r, At&& at) {
    // Throws if the node was not created by this Builder, so all roots must be created before
    // bindAll.
    if (r.node) return byNode_.at(r.node);
    // An empty path, or options without a world, gives a null reference and not an error.
    if (r.worldPath.empty() || !options_.world) return nullptr;
    GameObject* o = findLive(*options_.world, r.worldPath);
    if (!o) fail(at() + "\"" + r.text + "\": no live object at that path");
    return o;
  }

  void bind(const Node& n, const ComponentNode& cn, Component& c, const FieldValue& f) {
    // Dereferenced without a check: composition refuses field names the type does not have.
    const FieldDesc& d = *cn.type->field(f.name);
    auto at = [&] { return where(f.origin.file, &n, cn.type->name, f.name); };
    switch (d.kind) {
      case FieldKind::Asset:
      case FieldKind::AssetList:
        if (auto err = d.setAssets(c, f.assets); !err.empty()) fail(at() + err);
        return;
      case FieldKind::ObjectRef:
      case FieldKind::ObjectRefList: {
        std::vector<GameObject*> objs;
        for (auto& r : f.refs) objs.push_back(target(r, at));
        if (auto err = d.setRefs(c, objs); !err.empty()) fail(at() + err);
        return;
      }
      case FieldKind::Calls: {
        // Gathered aside and assigned at the end, so the component's list is replaced as a whole,
        // and not at all when a call fails.
        OpCalls calls;
        for (size_t i = 0; i < f.calls.size(); ++i) {
          const CallSpec& s = f.calls[i];
          auto item = [&] {
            std::string a = at();
            // Cuts the closing ": " that where() adds, to put the index before it: field "x":
            // becomes field "x"[1]: for the second call.
            return a.substr(0, a.size() - 2) + "[" + std::to_string(i) + "]: ";
          };
          GameObject* t = target(s.target, item);
          if (t && !s.target.node) {  // live target: checked now, as the tree's were in conversion
            std::vector<const ComponentType*> types;
            for (auto& comp : t->components()) types.push_back(comp->type());
            if (auto err = checkOp(types, s.op, s.arg); !err.empty())
              fail(item() + "object \"" + t->path() + "\" " + err);
          }
          // A call with a null target is kept too; it has skipped the check above.
          calls.push_back({t, s.op, s.arg});
        }
        *static_cast<OpCalls*>(d.address(c)) = std::move(calls);
        return;
      }
      default:
        // The converter produced exactly the member's type for this kind.
        std::visit([&](const auto& v) { *static_cast<std::decay_t<decltype(v)>*>(d.address(c)) = v; },
                   f.plain);
        return;
    }
  }

  Staging& staging_;
  const BuildOptions& options_;
  std::vector<Made> made_;
  std::unordered_map<const Node*, GameObject*> byNode_;
};

}  // namespace

// Returns the roots in the tree's order, each created under options.parent. Binding can throw
// after the objects were made, so on failure the staging already holds them.
std::vector<GameObject*> buildTree(const Tree& tree, Staging& into, const BuildOptions& options) {
  Builder b(into, options);
  std::vector<GameObject*> roots;
  for (auto& r : tree.roots) roots.push_back(&b.create(*r, options.parent));
  b.bindAll();
  return roots;
}

}  // namespace eng::data
