/*
 * Holds the run-time registry of component types and the texts that describe their fields. A type
 * is entered once under its name, which owns it, and is also indexed by its C++ type through a
 * plain pointer. Lookups return null for anything unknown, leaving the caller to report it.
 */
#include "engine/core/ComponentType.h"

namespace eng {

const char* fieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Int:
      return "an integer";
    case FieldKind::Float:
      return "a number";
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vec2:
      return "[x, y]";
    case FieldKind::Vec3:
      return "[x, y, z]";
    case FieldKind::Color:
      return "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
    case FieldKind::IntList:
      return "a list of integers";
    case FieldKind::FloatList:
      return "a list of numbers";
    case FieldKind::BoolList:
      return "a list of true/false";
    case FieldKind::StringList:
      return "a list of strings";
    case FieldKind::Vec2List:
      return "a list of [x, y]";
    case FieldKind::Vec3List:
      return "a list of [x, y, z]";
    case FieldKind::ColorList:
      return "a list of colours";
    case FieldKind::Asset:
      return "an asset name";
    case FieldKind::AssetList:
      return "a list of asset names";
    case FieldKind::ObjectRef:
      return "an object path";
    case FieldKind::ObjectRefList:
      return "a list of object paths";
    case FieldKind::Calls:
      return "a list of {\"target\": path, \"op\": name, \"arg\": value}";
  }
  return "?";
}

std::string FloatRange::text() const {
  auto show = [](double v) {
    std::string s = std::to_string(v);
    // std::to_string prints six decimals, so 0.5 arrives as "0.500000" and becomes "0.5". For 10
    // the trimming stops at the point, leaving "10.", and the next line removes the point.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return show(min) + " to " + show(max);
}

// The pointer leads into the fields vector, so it holds only until another field is declared or
// the list is cleared.
const FieldDesc* ComponentType::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpDesc* ComponentType::op(std::string_view n) const {
  auto it = ops.find(n);
  return it == ops.end() ? nullptr : &it->second;
}

ComponentTypes& ComponentTypes::global() {
  static ComponentTypes t;
  return t;
}

ComponentType& ComponentTypes::insert(std::unique_ptr<ComponentType> t) {
  auto it = byName_.find(t->name);
  if (it != byName_.end()) return *it->second;  // registering twice keeps the first
  // Taken before ownership moves into byName_; the object itself stays put, so the pointer in
  // byCpp_ remains valid.
  ComponentType* raw = t.get();
  byCpp_[raw->cppType] = raw;
  byName_.emplace(raw->name, std::move(t));
  return *raw;
}

const ComponentType* ComponentTypes::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentTypes::find(std::type_index cpp) const {
  auto it = byCpp_.find(cpp);
  return it == byCpp_.end() ? nullptr : it->second;
}

std::string componentTypeNameOf(std::type_index t) {
  if (auto* ct = ComponentTypes::global().find(t)) return ct->name;
  // Used when the type is not registered yet. Reference fields ask for this name while being
  // described, so a type registered later shows up in their messages under this general wording.
  return "component of the required type";
}

}  // namespace eng
