// Raw field values to typed ones, and paths to nodes, once the tree is complete (overrides
// may point at objects added later in a file, so nothing is resolved during composition).
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/data/SceneModel.h"

namespace eng::data {
namespace {

// Names the field, or one item of a list field, in messages.
struct Loc {
  // Every member is a reference, so a Loc is only good while the field it names is being
  // converted. The message text is put together only when at() is called.
  const std::string& file;
  const Node& node;
  const std::string& component;
  const std::string& field;
  // The result ends in ": " so that callers can append the problem directly. With index 2 the
  // prefix ends in field "x"[2]: and with the default -1 it names the whole field.
  std::string at(int index = -1) const {
    std::string s =
        file + ": object \"" + node.path() + "\" component \"" + component + "\" field \"" + field + "\"";
    if (index >= 0) {  // appended piecewise: g++ 12 -O2 warns falsely (-Wrestrict) on "[" + string
      s += '[';
      s += std::to_string(index);
      s += ']';
    }
    return s + ": ";
  }
};

// A number that does not fit a float (1e308) would become infinity: refused like a wrong type.
bool toFloat(const Json& j, float& out) {
  // Integers count as numbers too, so 3 is accepted where a float is wanted. When the result is
  // false, out may already have been overwritten, so callers must go by the return value.
  if (!j.is_number()) return false;
  out = j.get<float>();
  return std::isfinite(out);
}

// Accepts any JSON number that is a whole value within int range, so 3 and 3.0 both give 3, while
// 2.5 and 3000000000 are refused.
bool toInt(const Json& j, int& out) {
  if (j.is_number_integer()) {
    // Unsigned values are compared as unsigned first. Read as long long, 18446744073709551615
    // would turn into -1 and pass the range test below.
    if (j.is_number_unsigned()) {
      auto u = j.get<unsigned long long>();
      if (u > static_cast<unsigned long long>(INT_MAX)) return false;
      out = static_cast<int>(u);
      return true;
    }
    auto v = j.get<long long>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // The range is tested before the cast because casting a double that does not fit an int is
    // undefined. A NaN differs from itself, so the first test refuses it.
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

// Reads an array of minN to maxN numbers into out, which must have room for maxN. Elements the
// array does not supply keep what the caller put there, which is how a missing z or alpha gets its
// default. After a failure out may be partly written.
bool toVec(const Json& j, size_t minN, size_t maxN, float* out) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
  for (size_t i = 0; i < j.size(); ++i)
    if (!toFloat(j[i], out[i])) return false;
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast to unsigned char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Takes "#RRGGBB", "#RRGGBBAA" or an array of 3 or 4 numbers from 0 to 1. Alpha is 1 when it is
// not given.
bool toColor(const Json& j, Color& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {0, 0, 0, 1};
    // One pass per pair of digits: 7 characters give i = 0 to 2 and 9 give 0 to 3, so the second
    // digit never lies past the end. "#FF8000" becomes 1, 128/255 (about 0.502), 0, with alpha
    // left at 1.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return false;
      c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  float c[4] = {0, 0, 0, 1};
  if (!toVec(j, 3, 4, c)) return false;
  for (float v : c)
    if (v < 0 || v > 1) return false;  // catches 0..255 values
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// The kind of one item, for messages about a bad item. The subtraction holds only while the single
// kinds start at 0 and stand in the same order as their list kinds from IntList on. AssetList does
// not follow that pattern and is mapped by hand.
FieldKind itemKind(FieldKind list) {
  if (list == FieldKind::AssetList) return FieldKind::Asset;
  return static_cast<FieldKind>(static_cast<int>(list) - static_cast<int>(FieldKind::IntList));
}

// Converts each item with one(item, value), which returns false for a wrong type. A bad item is
// reported here, with its index; a value that is no array returns false instead, and the caller
// reports the field as a whole.
template <class T, class F>
bool toList(const Json& j, const Loc& loc, FieldKind kind, std::vector<T>& out, F&& one) {
  if (!j.is_array()) return false;
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    T v{};
    if (!one(j[i], v))
      fail(loc.at(static_cast<int>(i)) + "expected " + fieldKindName(itemKind(kind)) + ", got " + show(j[i]));
    out.push_back(v);
  }
  return true;
}

// Walks the nodes depth first and replaces raw JSON by typed values, asset names, references and
// calls. Paths are looked up in the same tree, so its nodes must not be added, moved or removed
// meanwhile.
class Converter {
 public:
  explicit Converter(Tree& t) : tree_(t) {}

  void node(Node& n) {
    for (auto& c : n.components)
      for (auto& f : c.fields) field(n, c, f);
    for (auto& ch : n.children) node(*ch);
  }

 private:
  void field(Node& n, ComponentNode& c, FieldValue& f) {
    // Both pointers are followed unchecked: a component without a type, or a field name its type
    // does not know, must be refused before conversion.
    const FieldDesc& d = *c.type->field(f.name);
    // The file shown is the one the value came from, which need not be the file that holds the
    // component.
    Loc loc{f.origin.file, n, c.type->name, f.name};
    const Json& j = f.raw;
    // Turns false when the JSON has the wrong shape, which is reported once after the switch.
    // Range errors and unknown names fail on the spot with their own message.
    bool ok = true;
    auto flt = [](const Json& e, float& v) { return toFloat(e, v); };
    auto vec2 = [](const Json& e, Vec2& v) {
      float p[2];
      if (!toVec(e, 2, 2, p)) return false;
      v = {p[0], p[1]};
      return true;
    };
    auto vec3 = [](const Json& e, Vec3& v) {
      // The zeros matter: [1, 2] is a valid Vec3 and leaves z at 0.
      float p[3] = {0, 0, 0};
      if (!toVec(e, 2, 3, p)) return false;
      v = {p[0], p[1], p[2]};
      return true;
    };
    auto str = [](const Json& e, std::string& v) {
      if (!e.is_string()) return false;
      v = e.get<std::string>();
      return true;
    };
    switch (d.kind) {
      case FieldKind::Int: {
        int v = 0;
        ok = toInt(j, v);
        // Tested only after a successful conversion; otherwise the initial 0 would be judged
        // against the range.
        if (ok && d.range && !d.range->contains(v))
          fail(loc.at() + std::to_string(v) + " is out of range: expected " + d.range->text());
        f.plain = v;
        break;
      }
      case FieldKind::Float: {
        float v = 0;
        ok = toFloat(j, v);
        // A number that toFloat refuses has the right type but does not fit, so it gets a message
        // about size and not "expected a number".
        if (!ok && j.is_number())
          fail(loc.at() + show(j) +
               (d.floatRange ? " is out of range: expected " + d.floatRange->text()
                             : std::string(" is too large for a number here")));
        if (ok && d.floatRange && !d.floatRange->contains(v))
          fail(loc.at() + show(j) + " is out of range: expected " + d.floatRange->text());
        f.plain = v;
        break;
      }
      case FieldKind::Bool:
        ok = j.is_boolean();
        if (ok) f.plain = j.get<bool>();
        break;
      case FieldKind::String: {
        std::string v;
        ok = str(j, v);
        // An empty string is accepted as naming no scene.
        if (ok && d.namesScene && !v.empty() && !sceneExists(v))
          fail(loc.at() + "no scene named \"" + v + "\" (no file " + shownPath("scenes", v) + ")");
        f.plain = v;
        break;
      }
      case FieldKind::Vec2: {
        Vec2 v;
        ok = vec2(j, v);
        f.plain = v;
        break;
      }
      case FieldKind::Vec3: {
        Vec3 v;
        ok = vec3(j, v);
        f.plain = v;
        break;
      }
      case FieldKind::Color: {
        Color v;
        ok = toColor(j, v);
        f.plain = v;
        break;
      }
      case FieldKind::IntList: {
        std::vector<int> v;
        ok = toList(j, loc, d.kind, v, [](const Json& e, int& x) { return toInt(e, x); });
        // If the value was no array, v is empty, so this loop does nothing and the failure after
        // the switch is reported.
        if (d.range)
          for (size_t i = 0; i < v.size(); ++i)
            if (!d.range->contains(v[i]))
              fail(loc.at(static_cast<int>(i)) + std::to_string(v[i]) + " is out of range: expected " +
                   d.range->text());
        f.plain = std::move(v);
        break;
      }
      case FieldKind::FloatList: {
        std::vector<float> v;
        ok = toList(j, loc, d.kind, v, flt);
        // toList adds exactly one value per item, so i finds the same item in v and in j, and the
        // message can show the number as it was written.
        if (d.floatRange)
          for (size_t i = 0; i < v.size(); ++i)
            if (!d.floatRange->contains(v[i]))
              fail(loc.at(static_cast<int>(i)) + show(j[i]) + " is out of range: expected " +
                   d.floatRange->text());
        f.plain = std::move(v);
        break;
      }
      case FieldKind::BoolList: {
        std::vector<char> v;
        ok = toList(j, loc, d.kind, v, [](const Json& e, char& x) {
          if (!e.is_boolean()) return false;
          x = e.get<bool>();
          return true;
        });
        f.plain = std::vector<bool>(v.begin(), v.end());
        break;
      }
      case FieldKind::StringList: {
        std::vector<std::string> v;
        ok = toList(j, loc, d.kind, v, str);
        f.plain = std::move(v);
        break;
      }
      case FieldKind::Vec2List: {
        std::vector<Vec2> v;
        ok = toList(j, loc, d.kind, v, vec2);
        f.plain = std::move(v);
        break;
      }
      case FieldKind::Vec3List: {
        std::vector<Vec3> v;
        ok = toList(j, loc, d.kind, v, vec3);
        f.plain = std::move(v);
        break;
      }
      case FieldKind::ColorList: {
        std::vector<Color> v;
        ok = toList(j, loc, d.kind, v, [](const Json& e, Color& x) { return toColor(e, x); });
        f.plain = std::move(v);
        break;
      }
      case FieldKind::Asset:
        // A single asset is kept as a list of one. null gives one empty name, so after success
        // there is one entry either way.
        f.assets.clear();
        if (j.is_null())
          f.assets.push_back("");
        else if (j.is_string())
          f.assets.push_back(j.get<std::string>());
        else
          ok = false;
        break;
      case FieldKind::AssetList:
        // A null item becomes an empty name instead of being dropped, so later items keep their
        // positions.
        ok = toList(j, loc, d.kind, f.assets, [](const Json& e, std::string& x) {
          if (e.is_null())
            x.clear();
          else if (e.is_string())
            x = e.get<std::string>();
          else
            return false;
          return true;
        });
        break;
      case FieldKind::ObjectRef:
        // As with assets, a single reference is a list of one, and null gives a default RefTarget
        // with no node.
        f.refs.clear();
        if (j.is_null())
          f.refs.push_back({});
        else if (j.is_string())
          f.refs.push_back(ref(j.get<std::string>(), f.origin, loc.at()));
        else
          ok = false;
        break;
      case FieldKind::ObjectRefList:
        f.refs.clear();
        if (!j.is_array()) {
          ok = false;
          break;
        }
        // Done without toList because ref() needs the prefix of the item to report a bad path.
        // Null items stay as empty targets to keep the positions.
        for (size_t i = 0; i < j.size(); ++i) {
          std::string at = loc.at(static_cast<int>(i));
          if (j[i].is_null())
            f.refs.push_back({});
          else if (j[i].is_string())
            f.refs.push_back(ref(j[i].get<std::string>(), f.origin, at));
          else
            fail(at + "expected an object path or null, got " + show(j[i]));
        }
        break;
      case FieldKind::Calls:
        ok = j.is_array();
        if (ok) calls(j, f, loc);
        break;
    }
    if (!ok) fail(loc.at() + "expected " + fieldKindName(d.kind) + ", got " + show(j));
  }

  // Resolves a path to a node. "/A/B" starts at the roots of the tree, or is kept for the world
  // when worldRefs is set; "." is the prefab root; any other path starts at relRoot when the
  // origin has one, else at the roots.
  RefTarget ref(const std::string& text, const Origin& o, const std::string& at) {
    RefTarget r;
    r.text = text;
    std::string error;
    std::string_view p = text;
    // Must come first, since front() on an empty view is undefined.
    if (p.empty()) {
      fail(at + "an empty path names no object (write null for none)");
    } else if (p.front() == '/') {
      p.remove_prefix(1);
      // The path names a live object, which this tree cannot supply, so only its form is checked:
      // "/" and "/A/" are refused. "/A/B" is stored as "A/B" and node stays null, so users of the
      // result must test node.
      if (tree_.worldRefs) {
        std::string probe = std::string(p);
        if (probe.empty() || probe.find("//") != std::string::npos || probe.back() == '/')
          fail(at + "\"" + text + "\": empty name in the path");
        r.worldPath = probe;
        return r;
      }
      r.node = walkPath(p, nullptr, &tree_.roots, error);
    } else if (p == ".") {
      if (!o.relRoot) fail(at + "\".\" names the prefab root and only works inside a prefab file");
      r.node = o.relRoot;
    } else if (o.relRoot) {
      r.node = walkPath(p, o.relRoot, nullptr, error);
    } else {
      r.node = walkPath(p, nullptr, &tree_.roots, error);
    }
    // walkPath returned no node and has put the reason in error.
    if (!r.node) fail(at + "\"" + text + "\": " + error);
    return r;
  }

  // Each item is an object with "target", "op" and an optional "arg". Its form is checked first,
  // then the target is resolved, and then the operation is checked against the target's
  // components.
  void calls(const Json& j, FieldValue& f, const Loc& loc) {
    f.calls.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& e = j[i];
      std::string at = loc.at(static_cast<int>(i));
      if (!e.is_object())
        fail(at + "expected {\"target\": path, \"op\": name, \"arg\": value}, got " + show(e));
      // Checked before the rest so that a misspelt "arg" is reported and not taken for a call
      // without an argument.
      for (auto& [k, v] : e.items())
        if (k != "target" && k != "op" && k != "arg")
          fail(at + "unknown key \"" + k + "\"; expected target, op and arg");
      // contains() has to come before e["target"]: indexing a const JSON object with a missing key
      // is undefined.
      if (!e.contains("target") || !e["target"].is_string())
        fail(at + "\"target\": expected an object path, got " + show(e.value("target", Json())));
      if (!e.contains("op") || !e["op"].is_string() || e["op"].get<std::string>().empty())
        fail(at + "\"op\": expected an operation name, got " + show(e.value("op", Json())));
      CallSpec call;
      call.target = ref(e["target"].get<std::string>(), f.origin, at);
      call.op = e["op"].get<std::string>();
      if (e.contains("arg")) {
        // is_number() is also true for integers, so they are tested for first: 3 becomes an int
        // argument and 3.0 a float.
        const Json& a = e["arg"];
        if (a.is_null())
          call.arg = std::monostate{};
        else if (a.is_boolean())
          call.arg = a.get<bool>();
        else if (a.is_number_integer()) {
          int v = 0;
          if (!toInt(a, v)) fail(at + "\"arg\": " + show(a) + " is out of range");
          call.arg = v;
        } else if (a.is_number())
          call.arg = a.get<float>();
        else if (a.is_string())
          call.arg = a.get<std::string>();
        else
          fail(at + "\"arg\": expected nothing, true/false, a number or a string, got " + show(a));
      }
      // A world path has no node yet, so its operation and argument cannot be checked here.
      if (call.target.node) {
        std::vector<const ComponentType*> types;
        for (auto& c : call.target.node->components) types.push_back(c.type);
        if (auto err = checkOp(types, call.op, call.arg); !err.empty())
          fail(at + "object \"" + call.target.node->path() + "\" " + err);
        const auto* name = std::get_if<std::string>(&call.arg);
        // checkOp has accepted the operation and the kind of its argument; what remains is whether
        // a scene name refers to an existing scene.
        for (const ComponentType* t : types)
          if (const OpDesc* d = t ? t->op(call.op) : nullptr;
              d && d->namesScene && name && !sceneExists(*name))
            fail(at + "\"arg\": no scene named \"" + *name + "\" (no file " + shownPath("scenes", *name) +
                 ")");
      }
      f.calls.push_back(std::move(call));
    }
  }

  Tree& tree_;
};

}  // namespace

// Returns an empty string when the call is acceptable, else text that reads on from the object's
// name. One component offering the operation is enough, but each one that offers it must accept
// the argument.
std::string checkOp(const std::vector<const ComponentType*>& types, const std::string& op, const Value& arg) {
  bool offered = false;
  std::vector<std::string> all;
  for (const ComponentType* t : types) {
    if (!t) continue;
    for (auto& [name, d] : t->ops) all.push_back(name);
    const OpDesc* d = t->op(op);
    if (!d) continue;
    offered = true;
    ValueKind given = kindOf(arg);
    // An int may stand in for a float, but not the reverse: 3.0 is refused by an operation that
    // takes an int, although an Int field accepts it.
    bool fits = given == d->arg || (d->arg == ValueKind::Float && given == ValueKind::Int);
    // Only int arguments are compared with the range, including an int given for a float;
    // std::get<int> would throw on another kind.
    if (fits && d->range && given == ValueKind::Int && !d->range->contains(std::get<int>(arg)))
      return std::string("operation \"") + op + "\" of " + t->name + ": " + describe(arg) +
             " is out of range (" + d->range->text() + ")";
    if (!fits)
      return std::string("operation \"") + op + "\" of " + t->name +
             (d->arg == ValueKind::None ? std::string(" takes no argument")
                                        : std::string(" takes ") + kindName(d->arg)) +
             ", got " + describe(arg);
  }
  if (offered) return "";
  // Lists what was collected from all components, so a misspelt name gives: offers no operation
  // "opne" (it offers: open, close).
  std::string list;
  for (size_t i = 0; i < all.size(); ++i) list += (i ? ", " : "") + all[i];
  return "offers no operation \"" + op + "\"" +
         (all.empty() ? " (it offers none)" : " (it offers: " + list + ")");
}

// Call once per composed tree and before building objects from it. The first problem ends the
// conversion and leaves the tree partly converted, so it must then be discarded.
void convertTree(Tree& tree) {
  Converter c(tree);
  for (auto& r : tree.roots) c.node(*r);
}

}  // namespace eng::data
