#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/OpCall.h"
#include "engine/core/Value.h"

namespace eng {

enum class FieldKind {
  Int,
  Float,
  Bool,
  String,
  Vec2,
  Vec3,
  Color,
  IntList,
  FloatList,
  BoolList,
  StringList,
  Vec2List,
  Vec3List,
  ColorList,
  Asset,
  AssetList,  // by name; detail = asset kind
  ObjectRef,
  ObjectRefList,  // by path; detail = "" (object), "Transform" or a component type
  Calls,          // list of {target path, op, arg}: written through `address` (OpCalls*)
};
const char* fieldKindName(FieldKind k);

// Whole numbers a field or an operation argument accepts, both ends included.
struct IntRange {
  int min;
  int max;
  bool contains(long long v) const { return v >= min && v <= max; }
  std::string text() const { return std::to_string(min) + " to " + std::to_string(max); }
};

// Numbers a float field accepts, both ends included.
struct FloatRange {
  double min;
  double max;
  bool contains(double v) const { return v >= min && v <= max; }
  std::string text() const;
};

// One bound field of a component type. Plain and list kinds are written through `address`;
// assets and references through their setters, which return an error text or "".
struct FieldDesc {
  std::string name;
  FieldKind kind;
  std::string detail;
  std::function<void*(Component&)> address;
  std::function<std::string(Component&, const std::vector<std::string>&)> setAssets;
  std::function<std::string(Component&, const std::vector<GameObject*>&)> setRefs;
  std::optional<IntRange> range;         // Int and IntList: every value must lie in it (counts, indexes)
  std::optional<FloatRange> floatRange;  // Float and FloatList: every value must lie in it (timings)
  bool namesPrefabs = false;             // String and StringList: prefab names, resolved when the scene loads
  bool namesScene = false;               // String: a scene name, checked when the scene loads
  // String and StringList: keys a scene defines (definesKeys) and keys it must define (namesKey),
  // by the name of their kind ("pool tag"). A scene load checks every key named in the scene, and in
  // the prefabs it names, against those its own objects define.
  std::string definesKeys;
  std::string namesKey;
};

struct OpDesc {
  std::string name;
  ValueKind arg = ValueKind::None;
  std::function<void(Component&, const Value&)> call;
  std::optional<IntRange> range;  // Int arguments outside it are refused with a warning
  bool namesScene = false;        // String argument: a scene name, checked in a scene's call lists
};

struct ComponentType {
  std::string name;
  std::type_index cppType = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldDesc> fields;
  std::map<std::string, OpDesc, std::less<>> ops;
  const FieldDesc* field(std::string_view n) const;
  const OpDesc* op(std::string_view n) const;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {
  using Elem = void;
};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Elem = T;
};
template <class T>
struct IsSharedConst : std::false_type {};
template <class A>
struct IsSharedConst<std::shared_ptr<const A>> : std::true_type {
  using Asset = A;
};

template <class M>
constexpr bool kPlain = std::is_same_v<M, int> || std::is_same_v<M, float> || std::is_same_v<M, bool> ||
                        std::is_same_v<M, std::string> || std::is_same_v<M, Vec2> ||
                        std::is_same_v<M, Vec3> || std::is_same_v<M, Color>;

template <class M>
constexpr FieldKind plainKind() {
  if constexpr (std::is_same_v<M, int>)
    return FieldKind::Int;
  else if constexpr (std::is_same_v<M, float>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<M, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_same_v<M, std::string>)
    return FieldKind::String;
  else if constexpr (std::is_same_v<M, Vec2>)
    return FieldKind::Vec2;
  else if constexpr (std::is_same_v<M, Vec3>)
    return FieldKind::Vec3;
  else
    return FieldKind::Color;
}
constexpr FieldKind listOf(FieldKind k) {
  return static_cast<FieldKind>(static_cast<int>(k) + static_cast<int>(FieldKind::IntList));
}

template <class P>
constexpr bool kRefPointer = std::is_pointer_v<P> &&
                             (std::is_same_v<P, GameObject*> || std::is_same_v<P, Transform*> ||
                              std::is_base_of_v<Component, std::remove_pointer_t<P>>);

template <class P>
P resolveRef(GameObject* o) {
  if (!o) return nullptr;
  if constexpr (std::is_same_v<P, GameObject*>)
    return o;
  else if constexpr (std::is_same_v<P, Transform*>)
    return &o->transform();
  else
    return o->template getComponent<std::remove_pointer_t<P>>();
}

// Built by appends: g++ 12 warns falsely (-Wrestrict) on "[" + std::to_string(i) + ... in Release.
inline std::string indexed(size_t i, const std::string& what) {
  std::string out = "[";
  out += std::to_string(i);
  out += "]: ";
  out += what;
  return out;
}

template <class A>
std::string loadAsset(std::shared_ptr<const A>& out, const std::string& name) {
  if (name.empty()) {
    out.reset();
    return "";
  }
  try {
    out = Assets::instance().get<A>(name);
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace detail

std::string componentTypeNameOf(std::type_index t);

// A registered plain field of `c` by name, when it holds a T; null otherwise (or for a null or
// unregistered component). For reading partners whose headers the caller does not include.
template <class T>
T* fieldByName(Component* c, std::string_view name) {
  static_assert(detail::kPlain<T>, "plain field types only");
  if (!c || !c->type()) return nullptr;
  const FieldDesc* f = c->type()->field(name);
  if (!f || f->kind != detail::plainKind<T>() || !f->address) return nullptr;
  return static_cast<T*>(f->address(*c));
}

// Declares fields and operations of component type T inside T::describe(TypeBuilder<T>&).
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& t) : t_(t) {}

  template <class M>
  TypeBuilder& field(const char* name, M T::*member) {
    lastOp_.clear();
    FieldDesc f;
    f.name = name;
    if constexpr (std::is_same_v<M, OpCalls>) {
      f.kind = FieldKind::Calls;
      f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    } else if constexpr (detail::kPlain<M>) {
      f.kind = detail::plainKind<M>();
      f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    } else if constexpr (detail::IsVector<M>::value && detail::kPlain<typename detail::IsVector<M>::Elem>) {
      f.kind = detail::listOf(detail::plainKind<typename detail::IsVector<M>::Elem>());
      f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    } else if constexpr (detail::IsSharedConst<M>::value) {
      using A = typename detail::IsSharedConst<M>::Asset;
      f.kind = FieldKind::Asset;
      f.detail = A::kAssetKind;
      f.setAssets = [member](Component& c, const std::vector<std::string>& names) {
        return detail::loadAsset<A>(static_cast<T&>(c).*member, names.empty() ? "" : names[0]);
      };
    } else if constexpr (detail::IsVector<M>::value &&
                         detail::IsSharedConst<typename detail::IsVector<M>::Elem>::value) {
      using A = typename detail::IsSharedConst<typename detail::IsVector<M>::Elem>::Asset;
      f.kind = FieldKind::AssetList;
      f.detail = A::kAssetKind;
      f.setAssets = [member](Component& c, const std::vector<std::string>& names) {
        auto& out = static_cast<T&>(c).*member;
        out.assign(names.size(), nullptr);
        for (size_t i = 0; i < names.size(); ++i)
          if (auto err = detail::loadAsset<A>(out[i], names[i]); !err.empty()) return detail::indexed(i, err);
        return std::string();
      };
    } else if constexpr (detail::kRefPointer<M>) {
      f.kind = FieldKind::ObjectRef;
      f.detail = refDetail<M>();
      f.setRefs = [member, detail = f.detail](Component& c, const std::vector<GameObject*>& objs) {
        GameObject* o = objs.empty() ? nullptr : objs[0];
        M r = detail::resolveRef<M>(o);
        if (o && !r) return "object \"" + o->name() + "\" has no " + detail;
        static_cast<T&>(c).*member = r;
        return std::string();
      };
    } else if constexpr (detail::IsVector<M>::value &&
                         detail::kRefPointer<typename detail::IsVector<M>::Elem>) {
      using P = typename detail::IsVector<M>::Elem;
      f.kind = FieldKind::ObjectRefList;
      f.detail = refDetail<P>();
      f.setRefs = [member, detail = f.detail](Component& c, const std::vector<GameObject*>& objs) {
        auto& out = static_cast<T&>(c).*member;
        out.clear();
        for (size_t i = 0; i < objs.size(); ++i) {
          P r = detail::resolveRef<P>(objs[i]);
          if (objs[i] && !r) return detail::indexed(i, "object \"" + objs[i]->name() + "\" has no " + detail);
          out.push_back(r);
        }
        return std::string();
      };
    } else {
      static_assert(sizeof(M) == 0, "unsupported field type");
    }
    t_.fields.push_back(std::move(f));
    return *this;
  }

  // The field just declared accepts only whole numbers in [min, max]: a count that sizes memory or
  // loops, or an index. A value outside is a load error naming the field.
  TypeBuilder& range(int min, int max) {
    FieldDesc& f = last();
    if (f.kind == FieldKind::Float || f.kind == FieldKind::FloatList) return range(double(min), double(max));
    if (f.kind != FieldKind::Int && f.kind != FieldKind::IntList)
      throw std::logic_error("range() on field " + f.name + ", which holds no whole numbers");
    f.range = IntRange{min, max};
    return *this;
  }
  // The float field just declared accepts only numbers in [min, max]: a timing or size that a
  // night waits on or loops over (a spawn interval of 1e308 would never come round).
  TypeBuilder& range(double min, double max) {
    FieldDesc& f = last();
    if (f.kind != FieldKind::Float && f.kind != FieldKind::FloatList)
      throw std::logic_error("range(float, float) on field " + f.name + ", which holds no numbers");
    f.floatRange = FloatRange{min, max};
    return *this;
  }
  // The field (or operation argument) just declared names a scene; the load checks it exists.
  TypeBuilder& namesScene() {
    if (!lastOp_.empty()) {
      OpDesc& d = t_.ops.at(lastOp_);
      if (d.arg != ValueKind::String)
        throw std::logic_error("namesScene() on operation " + d.name + ", which takes no string");
      d.namesScene = true;
      return *this;
    }
    FieldDesc& f = last();
    if (f.kind != FieldKind::String)
      throw std::logic_error("namesScene() on field " + f.name + ", which holds no name");
    f.namesScene = true;
    return *this;
  }
  // The field just declared holds keys of `kind` that its scene defines (a pool's tags).
  TypeBuilder& definesKeys(const char* kind) {
    FieldDesc& f = last();
    if (f.kind != FieldKind::String && f.kind != FieldKind::StringList)
      throw std::logic_error("definesKeys() on field " + f.name + ", which holds no names");
    f.definesKeys = kind;
    return *this;
  }
  // The field just declared names a key of `kind` that the scene must define (a pool tag to spawn).
  TypeBuilder& namesKey(const char* kind) {
    FieldDesc& f = last();
    if (f.kind != FieldKind::String && f.kind != FieldKind::StringList)
      throw std::logic_error("namesKey() on field " + f.name + ", which holds no names");
    f.namesKey = kind;
    return *this;
  }
  // The field just declared names prefabs that the component instantiates later; the scene load
  // resolves and checks each one, so a broken prefab fails the load and never the play.
  TypeBuilder& namesPrefabs() {
    FieldDesc& f = last();
    if (f.kind != FieldKind::String && f.kind != FieldKind::StringList)
      throw std::logic_error("namesPrefabs() on field " + f.name + ", which holds no names");
    f.namesPrefabs = true;
    return *this;
  }

  // A field whose storage the component finds at run time (`at` returns it), for types that keep
  // a table of like values and name each entry. Plain values and object references only.
  template <class M>
  TypeBuilder& slot(const std::string& name, std::function<M&(T&)> at) {
    lastOp_.clear();
    FieldDesc f;
    f.name = name;
    if constexpr (detail::kPlain<M>) {
      f.kind = detail::plainKind<M>();
      f.address = [at](Component& c) -> void* { return &at(static_cast<T&>(c)); };
    } else if constexpr (std::is_same_v<M, GameObject*>) {
      f.kind = FieldKind::ObjectRef;
      f.setRefs = [at](Component& c, const std::vector<GameObject*>& objs) {
        at(static_cast<T&>(c)) = objs.empty() ? nullptr : objs[0];
        return std::string();
      };
    } else {
      static_assert(sizeof(M) == 0, "slots hold plain values or objects");
    }
    t_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilder& op(const char* name, R (T::*fn)()) {
    lastOp_ = name;
    t_.ops[name] =
        OpDesc{name, ValueKind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }

  template <class R, class A>
  TypeBuilder& op(const char* name, R (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    ValueKind k;
    if constexpr (std::is_same_v<Arg, bool>)
      k = ValueKind::Bool;
    else if constexpr (std::is_same_v<Arg, int>)
      k = ValueKind::Int;
    else if constexpr (std::is_same_v<Arg, float>)
      k = ValueKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>)
      k = ValueKind::String;
    else
      static_assert(sizeof(Arg) == 0, "operations take none, bool, int, float or string");
    lastOp_ = name;
    t_.ops[name] =
        OpDesc{name, k, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(std::get<Arg>(v)); }};
    return *this;
  }
  // An operation whose int argument indexes or loops: values outside `range` are refused.
  template <class R>
  TypeBuilder& op(const char* name, R (T::*fn)(int), IntRange range) {
    op<R, int>(name, fn);
    t_.ops[name].range = range;
    return *this;
  }

 private:
  template <class P>
  static std::string refDetail() {
    if constexpr (std::is_same_v<P, GameObject*>)
      return "";
    else if constexpr (std::is_same_v<P, Transform*>)
      return "Transform";
    else
      return componentTypeNameOf(typeid(std::remove_pointer_t<P>));
  }
  FieldDesc& last() {
    if (t_.fields.empty()) throw std::logic_error(t_.name + ": no field declared yet");
    return t_.fields.back();
  }
  ComponentType& t_;
  std::string lastOp_;  // the operation just declared, if the last declaration was one
};

// The process-wide table of component types, filled by each area's register function.
class ComponentTypes {
 public:
  static ComponentTypes& global();

  template <class T>
  ComponentType& add(const std::string& name) {
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->cppType = typeid(T);
    t->make = [] { return std::make_unique<T>(); };
    ComponentType& ref = insert(std::move(t));
    if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
      ref.fields.clear();
      ref.ops.clear();
      TypeBuilder<T> b(ref);
      T::describe(b);
    }
    return ref;
  }

  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index cpp) const;

 private:
  ComponentType& insert(std::unique_ptr<ComponentType> t);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byCpp_;
};

}  // namespace eng
