/*
 * dump writes a short header and then hands each root to dumpNode, which recurses depth first and
 * appends to one shared string. The show overloads and pathOf turn single values into text for
 * both. Each level adds two spaces of indent, and a broken parent link becomes a line of its own
 * instead of stopping the walk. firstDifference works on two finished dumps and needs no tree.
 */
#pragma once
// A composed tree as text, every value it carries spelled out (floats exactly), so that two trees
// compare as strings and a difference shows where it is. Needs engine/data's private model.
#include <cstdio>
#include <string>
#include <variant>

#include "engine/data/SceneModel.h"

namespace composedtest {

// Hexadecimal form loses no bits of a finite float, so neighbouring values that would round to the
// same decimal still differ as text. Widening to double is exact, and the longest finite result
// fits the buffer.
inline std::string exact(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
  return buf;
}

inline std::string show(const eng::Vec2& v) { return std::string("(") + exact(v.x) + " " + exact(v.y) + ")"; }
inline std::string show(const eng::Vec3& v) {
  return std::string("(") + exact(v.x) + " " + exact(v.y) + " " + exact(v.z) + ")";
}
inline std::string show(const eng::Color& c) {
  return std::string("(") + exact(c.r) + " " + exact(c.g) + " " + exact(c.b) + " " + exact(c.a) + ")";
}
inline std::string show(int v) { return std::to_string(v); }
inline std::string show(float v) { return exact(v); }
inline std::string show(bool v) { return v ? "true" : "false"; }
inline std::string show(const std::string& s) { return std::string("\"") + s + "\""; }
template <class T>
std::string show(const std::vector<T>& list) {
  std::string s = "[";
  for (const auto& v : list) s += show(static_cast<const T&>(v)) + ",";
  return s + "]";
}
// vector<bool> packs its elements, so iterating a const one yields bool values, not references. As
// a non-template, this overload wins over the one above.
inline std::string show(const std::vector<bool>& list) {
  std::string s = "[";
  for (bool v : list) s += show(v) + ",";
  return s + "]";
}

// The angle brackets keep a null node, "-", apart from any real path.
inline std::string pathOf(const eng::data::Node* n) { return n ? std::string("<") + n->path() + ">" : "-"; }

inline std::string show(const eng::data::RefTarget& r) {
  return pathOf(r.node) + " world=\"" + r.worldPath + "\" text=\"" + r.text + "\"";
}

inline void dumpNode(const eng::data::Node& n, const std::string& indent, std::string& out) {
  out += indent + "object " + show(n.name) + " tag " + show(n.tag) + " active " + show(n.active) + " at " +
         show(n.position) + " rot " + exact(n.rotation) + " scale " + show(n.scale) + "\n";
  for (const auto& c : n.components) {
    out += indent + "  component " + c.type->name + " enabled " + show(c.enabled) + " file " + c.file + "\n";
    for (const auto& f : c.fields) {
      out += indent + "    " + f.name + " from " + f.origin.file + " rel " + pathOf(f.origin.relRoot) + ": ";
      const eng::FieldKind kind = c.type->field(f.name)->kind;
      // Depends on the enum's order: kinds up to ColorList print their value from plain, later
      // ones print nothing here. A kind inserted before ColorList joins the first group.
      if (static_cast<int>(kind) <= static_cast<int>(eng::FieldKind::ColorList))
        out += std::visit([](const auto& v) { return show(v); }, f.plain);
      out += " assets " + show(f.assets) + " refs [";
      for (const auto& r : f.refs) out += show(r) + ",";
      out += "] calls [";
      for (const auto& call : f.calls) {
        out += show(call.target) + " op " + call.op + " arg ";
        out += std::visit(
            [](const auto& v) -> std::string {
              // monostate has no show overload, so this branch must be discarded at compile time.
              if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return "none";
              else
                return show(v);
            },
            call.arg);
        out += ",";
      }
      out += "]\n";
    }
  }
  for (const auto& ch : n.children) {
    if (ch->parent != &n) out += indent + "  (child with a wrong parent)\n";
    dumpNode(*ch, indent + "  ", out);
  }
}

inline std::string dump(const eng::data::Tree& t) {
  std::string out = std::string("worldRefs ") + show(t.worldRefs) + "\nsources";
  for (const auto& s : t.sources) out += " " + s;
  out += "\n";
  for (const auto& r : t.roots) {
    if (r->parent) out += "(root with a parent)\n";
    dumpNode(*r, "", out);
  }
  return out;
}

// "" when the dumps are equal; otherwise the first line where they part, from each.
inline std::string firstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  size_t at = 0, line = 1;
  while (at < a.size() && at < b.size() && a[at] == b[at]) {
    if (a[at] == '\n') ++line;
    ++at;
  }
  auto lineAround = [&](const std::string& s) {
    // Searching from at - 1 skips a newline at the difference itself. For "x\nab\n" and
    // "x\nabc\n", at is 4 and line is 2; the search finds index 1, so start is 2 and the lines
    // shown are "ab" and "abc".
    size_t start = s.rfind('\n', at == 0 ? 0 : at - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return s.substr(start, s.find('\n', at) - start);
  };
  return std::string("line ") + std::to_string(line) + ":\n  " + lineAround(a) + "\n  " + lineAround(b);
}

}  // namespace composedtest
