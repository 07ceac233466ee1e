// The composed form's bytes: little-endian; counts, indexes and ints (n, u32, i32) as base-128
// varints (i32 zigzagged); strings through one table.
//   "DGCOMPOSED" fixed u32 version
//   sources: n, (str path, u64 size, u64 hash)*      types: n, (str name, u64 fingerprint)*
//   strings: n, (n length, bytes)*                   files: n, (u8 under content, str)*
//   u8 worldRefs, n nodes, in pre-order:
//     str name, str tag, u8 flags, [f32 x3 position], [f32 rotation], [f32 x3 scale], i32 parent,
//     n components: (u32 type, u8 enabled, u32 file, n fields: (str name, u32 file,
//     i32 relRoot, value as the field's kind))*
//   u64 checksum of everything before it
// "str" inside the tree is an index into the strings; node indexes are pre-order positions.
#include "engine/data/Composed.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"

namespace eng::data {
namespace {

// The ten characters go out without a length in front, so readHeaderStart can compare them one by
// one before it relies on any other part of the format.
constexpr std::string_view kMagic = "DGCOMPOSED";
// Raise this whenever the byte layout changes. readHeaderStart refuses every other number, and
// loadComposed then falls back to the sources, so old files are never read with new rules.
constexpr uint32_t kVersion = 1;
// How deep a composed tree may nest: far above any real scene, far below a stack overflow in
// what recurses over the tree after this.
constexpr int kMaxNesting = 256;

// The content folder as messages show it: file strings under it are stored without it, so a
// composed form made from one checkout reads right in another place.
std::string shownRoot() {
  // Asks shownPath for a made-up scene and cuts the known 14-character tail "/scenes/x.json" off
  // the result, which leaves the folder without a trailing slash. This holds only while shownPath
  // ends scene paths that way.
  std::string probe = shownPath("scenes", "x");
  return probe.substr(0, probe.size() - std::string_view("/scenes/x.json").size());
}

// One hash step: xor the value in, multiply, then fold the high bits back down. Multiplication
// carries a difference only upwards, so without the final shift the low bits would never depend on
// the high ones. The result depends on the order of the calls.
uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v;
  h *= 0x100000001b3ULL;
  return h ^ (h >> 29);
}

// The length goes in first so that neighbouring strings can't run together: "ab" then "c" hashes
// differently from "a" then "bc".
uint64_t hashText(uint64_t h, std::string_view s) {
  h = mix(h, s.size());
  for (char c : s) h = mix(h, static_cast<unsigned char>(c));
  return h;
}

// Appends values to a byte string it owns. Each method has a counterpart of the same name in
// Reader, and the two must change together. Multi-byte numbers are built by shifting, so the
// result doesn't depend on the machine's byte order.
class Writer {
 public:
  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  // Counts, indexes and whole numbers: seven bits a byte, most of them fit one.
  void u32(uint32_t v) {
    // The low seven bits go first, with the top bit set while more follow. 300 becomes 0xAC 0x02:
    // 300 & 0x7f is 0x2C, plus 0x80, and then 300 >> 7 is 2.
    for (; v >= 0x80; v >>= 7) u8(static_cast<uint8_t>(v | 0x80));
    u8(static_cast<uint8_t>(v));
  }
  // Zigzag puts the sign in the lowest bit, so small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. The -1 that stands for "no node" thus takes one byte rather than five.
  void i32(int32_t v) { u32((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)); }
  void fixed32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Copies the bit pattern rather than converting, so that -0 and NaN payloads are carried over as
  // bits.
  void f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    fixed32(bits);
  }
  void raw(std::string_view s) {
    u32(static_cast<uint32_t>(s.size()));
    out_.append(s);
  }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote, from a view it doesn't own: the bytes must outlive the reader and every
// view that raw() returned. Each read checks the remaining length first and throws
// ComposedFormError through bad() when it falls short.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  uint8_t u8() {
    need(1);
    return static_cast<uint8_t>(in_[pos_++]);
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = u8();
      // The fifth byte can add only the top four bits of 32. Anything above 0x0f would overflow or
      // ask for a sixth byte, so this check also ends the loop.
      if (shift == 28 && b > 0x0f) bad("a number too large");
      v |= static_cast<uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  int32_t i32() {
    uint32_t z = u32();
    // Undoes the zigzag: an odd z gives an all-ones mask that flips the halved value. 3 becomes 1
    // ^ 0xFFFFFFFF, which is -2.
    return static_cast<int32_t>((z >> 1) ^ (0u - (z & 1)));
  }
  uint32_t fixed32() {
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return v;
  }
  uint64_t u64() {
    // The low half is read in a statement of its own because the operands of | have no fixed order
    // of evaluation, and both calls move the position.
    uint64_t lo = fixed32();
    return lo | static_cast<uint64_t>(fixed32()) << 32;
  }
  float f32() {
    uint32_t bits = fixed32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  // Returns a view into the input, not a copy. Callers that keep the text build a std::string from
  // it.
  std::string_view raw() {
    uint32_t n = u32();
    need(n);
    std::string_view s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  // A count of items each at least `least` bytes long: a corrupt count fails here, not in an
  // allocation.
  uint32_t count(size_t least = 1) {
    // `least` is the smallest encoded size of one item, so callers can reserve memory for the
    // count without trusting it blindly. The product is taken in 64 bits so that a huge count
    // can't wrap round to a small one.
    uint32_t n = u32();
    if (static_cast<uint64_t>(n) * least > in_.size() - pos_)
      bad("a count of " + std::to_string(n) + " runs past the end");
    return n;
  }
  bool atEnd() const { return pos_ == in_.size(); }
  [[noreturn]] void bad(const std::string& what) const {
    throw ComposedFormError(what + " (at byte " + std::to_string(pos_) + ")");
  }

 private:
  void need(size_t n) const {
    // Subtracting keeps the test free of overflow, which pos_ + n would not be. pos_ never passes
    // the size, so the difference can't wrap.
    if (in_.size() - pos_ < n) bad("the file ends early");
  }
  std::string_view in_;
  size_t pos_ = 0;
};

// Writes the part that loadComposed can judge without decoding the tree. The order of `types`
// matters beyond the header: components refer to their type by its position in this list.
void header(Writer& w, const std::vector<std::pair<std::string, SourceStamp>>& sources,
            const std::vector<std::pair<std::string, uint64_t>>& types) {
  w.bytes().append(kMagic);
  w.fixed32(kVersion);
  w.u32(static_cast<uint32_t>(sources.size()));
  for (auto& [path, stamp] : sources) {
    w.raw(path);
    w.u64(stamp.size);
    w.u64(stamp.hash);
  }
  w.u32(static_cast<uint32_t>(types.size()));
  for (auto& [name, print] : types) {
    w.raw(name);
    w.u64(print);
  }
}

// Shared by checkComposed and readHeader, so the kind and version are tested again when the header
// or the tree is read from a checked body.
void readHeaderStart(Reader& r) {
  for (char c : kMagic)
    if (static_cast<char>(r.u8()) != c) r.bad("not a composed scene file");
  if (uint32_t v = r.fixed32(); v != kVersion)
    r.bad("made for version " + std::to_string(v) + " of the form, this build reads " +
          std::to_string(kVersion));
}

ComposedHeader readHeader(Reader& r) {
  readHeaderStart(r);
  ComposedHeader h;
  // The smallest source takes 17 bytes: one for the length of an empty path and 8 each for size
  // and hash.
  for (uint32_t i = 0, n = r.count(17); i < n; ++i) {
    std::string path(r.raw());
    SourceStamp s;
    s.size = r.u64();
    s.hash = r.u64();
    h.sources.emplace_back(std::move(path), s);
  }
  // The smallest type takes 9 bytes: one length byte and an 8-byte fingerprint.
  for (uint32_t i = 0, n = r.count(9); i < n; ++i) {
    std::string name(r.raw());
    h.types.emplace_back(std::move(name), r.u64());
  }
  return h;
}

// Tree to bytes. Tables are built in a first pass over the tree, then written before the nodes.
class Encoder {
 public:
  // Numbers all nodes first, because a reference may point to a node that comes later. The body is
  // then encoded into a writer of its own, which fills the string, file and type tables as a side
  // effect; only after that can the header and tables be written in front of it. The tables are
  // never reset, so an Encoder serves one tree.
  std::string run(const Tree& tree) {
    root_ = shownRoot() + "/";
    for (auto& r : tree.roots) number(*r);
    Writer body;
    body.u8(tree.worldRefs);
    body.u32(static_cast<uint32_t>(order_.size()));
    for (const Node* n : order_) node(body, *n);

    std::vector<std::pair<std::string, SourceStamp>> sources;
    // The stamps are taken from the files as they are now, at encoding time, not from what the
    // composer read.
    for (const std::string& path : tree.sources) sources.emplace_back(path, stampOfFile(path));
    std::vector<std::pair<std::string, uint64_t>> types;
    for (const ComponentType* t : types_) types.emplace_back(t->name, typeFingerprint(*t));
    Writer w;
    header(w, sources, types);
    w.u32(static_cast<uint32_t>(strings_.size()));
    for (const std::string& s : strings_) w.raw(s);
    w.u32(static_cast<uint32_t>(files_.size()));
    for (const std::string& f : files_) {
      // The flag byte takes the place of the root prefix, and Decoder::run puts its own root back.
      // With a root of "content/", the file "content/scenes/a.json" is stored as 1 and
      // "scenes/a.json".
      bool under = f.compare(0, root_.size(), root_) == 0;
      w.u8(under);
      w.raw(under ? std::string_view(f).substr(root_.size()) : std::string_view(f));
    }
    w.bytes() += body.bytes();
    // The hash is computed before its own eight bytes are appended, so it covers everything from
    // the magic to the last node. checkComposed cuts off the same eight bytes before it compares.
    w.u64(stampOf(w.bytes()).hash);
    return std::move(w.bytes());
  }

 private:
  static SourceStamp stampOfFile(const std::string& path) {
    std::ifstream in(Assets::instance().contentDir() / path, std::ios::binary);
    if (!in) fail(shownRoot() + "/" + path + ": cannot read the file");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return stampOf(text);
  }

  // Visits a parent before its children and the children in order. Decoder::node depends on this:
  // a parent's index must be smaller than its child's, and siblings are attached in the order they
  // are read.
  void number(const Node& n) {
    index_[&n] = static_cast<int32_t>(order_.size());
    order_.push_back(&n);
    for (auto& c : n.children) number(*c);
  }

  // Returns the index of the string, adding it on first use. try_emplace offers the next free
  // index and keeps the old one if the text is already known, so map and vector stay in step.
  uint32_t str(const std::string& s) {
    auto [it, fresh] = stringIndex_.try_emplace(s, static_cast<uint32_t>(strings_.size()));
    if (fresh) strings_.push_back(s);
    return it->second;
  }
  uint32_t file(const std::string& f) {
    auto [it, fresh] = fileIndex_.try_emplace(f, static_cast<uint32_t>(files_.size()));
    if (fresh) files_.push_back(f);
    return it->second;
  }
  // Types are numbered by first use, and run() writes the header's list in that same order. A
  // linear search will do, as the list holds each type once.
  uint32_t type(const ComponentType* t) {
    auto it = std::find(types_.begin(), types_.end(), t);
    if (it != types_.end()) return static_cast<uint32_t>(it - types_.begin());
    types_.push_back(t);
    return static_cast<uint32_t>(types_.size() - 1);
  }
  // A null pointer becomes -1. A pointer to a node outside the encoded tree makes at() throw
  // std::out_of_range.
  int32_t nodeIndex(const Node* n) const { return n ? index_.at(n) : -1; }

  void node(Writer& w, const Node& n) {
    w.u32(str(n.name));
    w.u32(str(n.tag));
    // Bit 0: active; bits 1 to 3: a position, rotation, scale other than the default follows.
    // Compared bit for bit: a -0 is kept as written.
    auto same = [](std::initializer_list<float> a, std::initializer_list<float> b) {
      return std::memcmp(a.begin(), b.begin(), a.size() * sizeof(float)) == 0;
    };
    const bool moved = !same({n.position.x, n.position.y, n.position.z}, {0, 0, 0});
    const bool turned = !same({n.rotation}, {0});
    const bool scaled = !same({n.scale.x, n.scale.y, n.scale.z}, {1, 1, 1});
    // An active node that has moved but isn't turned or scaled gives 1 | 2 = 3, followed by three
    // position floats and nothing for rotation or scale.
    w.u8(static_cast<uint8_t>(n.active | moved << 1 | turned << 2 | scaled << 3));
    if (moved) w.f32(n.position.x), w.f32(n.position.y), w.f32(n.position.z);
    if (turned) w.f32(n.rotation);
    if (scaled) w.f32(n.scale.x), w.f32(n.scale.y), w.f32(n.scale.z);
    w.i32(nodeIndex(n.parent));
    w.u32(static_cast<uint32_t>(n.components.size()));
    for (const ComponentNode& c : n.components) {
      w.u32(type(c.type));
      w.u8(c.enabled);
      w.u32(file(c.file));
      w.u32(static_cast<uint32_t>(c.fields.size()));
      for (const FieldValue& f : c.fields) {
        w.u32(str(f.name));
        w.u32(file(f.origin.file));
        w.i32(nodeIndex(f.origin.relRoot));
        // The kind isn't written: the decoder looks it up from the registered type by field name.
        // Bytes can therefore be read only with the same kinds, which is why loadComposed compares
        // fingerprints first. The field must exist in the type here, since the lookup result is
        // used unchecked.
        value(w, c.type->field(f.name)->kind, f);
      }
    }
  }

  void ref(Writer& w, const RefTarget& r) {
    w.i32(nodeIndex(r.node));
    w.u32(str(r.worldPath));
    w.u32(str(r.text));
  }

  // Must mirror Decoder::value case by case. A difference in order or width shifts every byte that
  // follows. Lists are a count and then the items.
  void value(Writer& w, FieldKind kind, const FieldValue& f) {
    auto vec = [&](const auto& list, auto&& one) {
      w.u32(static_cast<uint32_t>(list.size()));
      for (const auto& v : list) one(v);
    };
    auto v2 = [&](const Vec2& v) { w.f32(v.x), w.f32(v.y); };
    auto v3 = [&](const Vec3& v) { w.f32(v.x), w.f32(v.y), w.f32(v.z); };
    auto col = [&](const Color& c) { w.f32(c.r), w.f32(c.g), w.f32(c.b), w.f32(c.a); };
    auto s = [&](const std::string& v) { w.u32(str(v)); };
    switch (kind) {
      case FieldKind::Int:
        w.i32(std::get<int>(f.plain));
        return;
      case FieldKind::Float:
        w.f32(std::get<float>(f.plain));
        return;
      case FieldKind::Bool:
        w.u8(std::get<bool>(f.plain));
        return;
      case FieldKind::String:
        s(std::get<std::string>(f.plain));
        return;
      case FieldKind::Vec2:
        v2(std::get<Vec2>(f.plain));
        return;
      case FieldKind::Vec3:
        v3(std::get<Vec3>(f.plain));
        return;
      case FieldKind::Color:
        col(std::get<Color>(f.plain));
        return;
      case FieldKind::IntList:
        vec(std::get<std::vector<int>>(f.plain), [&](int v) { w.i32(v); });
        return;
      case FieldKind::FloatList:
        vec(std::get<std::vector<float>>(f.plain), [&](float v) { w.f32(v); });
        return;
      case FieldKind::BoolList:
        vec(std::get<std::vector<bool>>(f.plain), [&](bool v) { w.u8(v); });
        return;
      case FieldKind::StringList:
        vec(std::get<std::vector<std::string>>(f.plain), s);
        return;
      case FieldKind::Vec2List:
        vec(std::get<std::vector<Vec2>>(f.plain), v2);
        return;
      case FieldKind::Vec3List:
        vec(std::get<std::vector<Vec3>>(f.plain), v3);
        return;
      case FieldKind::ColorList:
        vec(std::get<std::vector<Color>>(f.plain), col);
        return;
      // A single asset is written as a list, just like AssetList, so its count goes along and both
      // kinds share one path. Single object references work the same way.
      case FieldKind::Asset:
      case FieldKind::AssetList:
        vec(f.assets, s);
        return;
      case FieldKind::ObjectRef:
      case FieldKind::ObjectRefList:
        vec(f.refs, [&](const RefTarget& r) { ref(w, r); });
        return;
      case FieldKind::Calls:
        vec(f.calls, [&](const CallSpec& c) {
          ref(w, c.target);
          s(c.op);
          // The variant's index is the tag that Decoder::value switches on: 1 bool, 2 int, 3
          // float, 4 string, and 0 with nothing after it. The order of the alternatives in
          // CallSpec's arg is thus part of the file format.
          w.u8(static_cast<uint8_t>(c.arg.index()));
          if (auto* b = std::get_if<bool>(&c.arg))
            w.u8(*b);
          else if (auto* i = std::get_if<int>(&c.arg))
            w.i32(*i);
          else if (auto* x = std::get_if<float>(&c.arg))
            w.f32(*x);
          else if (auto* t = std::get_if<std::string>(&c.arg))
            s(*t);
        });
        return;
    }
  }

  std::string root_;
  std::vector<const Node*> order_;
  std::unordered_map<const Node*, int32_t> index_;
  std::vector<std::string> strings_, files_;
  std::unordered_map<std::string, uint32_t> stringIndex_, fileIndex_;
  std::vector<const ComponentType*> types_;
};

// Rebuilds a tree from a checked body. The tables are read completely before the first node,
// because nodes refer to them by index. Any mismatch throws ComposedFormError, possibly with `out`
// partly filled, so callers should pass a tree they can discard. One Decoder reads one body.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : r_(bytes) {}

  void run(Tree& out) {
    ComposedHeader h = readHeader(r_);
    // Fills types_ in header order, so that a component's type number indexes it directly.
    for (auto& [name, print] : h.types) {
      const ComponentType* t = ComponentTypes::global().find(name);
      if (!t) r_.bad("unknown component type \"" + name + "\"");
      types_.push_back(t);
    }
    for (uint32_t i = 0, n = r_.count(1); i < n; ++i) strings_.emplace_back(r_.raw());
    const std::string root = shownRoot() + "/";
    for (uint32_t i = 0, n = r_.count(2); i < n; ++i) {
      bool under = r_.u8();
      std::string_view f = r_.raw();
      files_.push_back(under ? root + std::string(f) : std::string(f));
    }
    out.worldRefs = r_.u8();
    // The smallest node takes five bytes: name, tag, flags, parent and component count.
    const uint32_t count = r_.count(5);
    nodes_.reserve(count);
    // All nodes are created empty before any is read, so a reference to a later node can be
    // resolved to its final address at once.
    for (uint32_t i = 0; i < count; ++i) nodes_.push_back(std::make_unique<Node>());
    // The plain pointers stay valid when ownership moves from nodes_ into the tree, because moving
    // a unique_ptr leaves the node where it is. Lookups must use raw_, since the nodes_ entries
    // become null one after another.
    for (auto& n : nodes_) raw_.push_back(n.get());
    for (uint32_t i = 0; i < count; ++i) node(*raw_[i], i, out);
    if (!r_.atEnd()) r_.bad("bytes after the last object");
    for (auto& [path, stamp] : h.sources) out.sources.push_back(path);
  }

 private:
  // The reference points into strings_, which no longer changes once nodes are being read.
  const std::string& str() {
    uint32_t i = r_.u32();
    if (i >= strings_.size())
      r_.bad("string " + std::to_string(i) + " of " + std::to_string(strings_.size()));
    return strings_[i];
  }
  const std::string& file() {
    uint32_t i = r_.u32();
    if (i >= files_.size()) r_.bad("file " + std::to_string(i) + " of " + std::to_string(files_.size()));
    return files_[i];
  }
  // Parents come before their children in pre-order, so a node may only name one read already
  // (or, for references, any node of the tree).
  Node* nodeAt(int32_t i, uint32_t below, const char* what) {
    if (i == -1) return nullptr;
    if (i < 0 || static_cast<uint32_t>(i) >= below)
      r_.bad(std::string(what) + " names object " + std::to_string(i));
    return raw_[static_cast<size_t>(i)];
  }

  void node(Node& n, uint32_t index, Tree& out) {
    n.name = str();
    n.tag = str();
    const uint8_t flags = r_.u8();
    if (flags > 0x0f) r_.bad("an object with unknown flags");
    // A clear bit leaves the member as a new Node has it. This matches the encoder only while
    // those defaults are position 0, rotation 0 and scale 1.
    n.active = flags & 1;
    if (flags & 2) n.position = v3();
    if (flags & 4) n.rotation = r_.f32();
    if (flags & 8) n.scale = v3();
    const int32_t up = r_.i32();
    Node* parent = nodeAt(up, index, "a parent");
    n.parent = parent;
    // The nesting a scene file may have, so that nothing after this recurses deeper.
    depth_.push_back(parent ? depth_[static_cast<size_t>(up)] + 1 : 1);
    if (depth_.back() > kMaxNesting)
      r_.bad("objects nested deeper than " + std::to_string(kMaxNesting) + " levels");
    // The smallest component takes four bytes: type, enabled, file and field count. The smallest
    // field takes four too: name, file, relRoot and at least one byte of value.
    for (uint32_t c = 0, nc = r_.count(4); c < nc; ++c) {
      ComponentNode cn;
      uint32_t t = r_.u32();
      if (t >= types_.size()) r_.bad("type " + std::to_string(t) + " of " + std::to_string(types_.size()));
      cn.type = types_[t];
      cn.enabled = r_.u8();
      cn.file = file();
      for (uint32_t f = 0, nf = r_.count(4); f < nf; ++f) {
        FieldValue fv;
        fv.name = str();
        const FieldDesc* d = cn.type->field(fv.name);
        if (!d) r_.bad(cn.type->name + " has no field \"" + fv.name + "\"");
        fv.origin.file = file();
        fv.origin.relRoot = nodeAt(r_.i32(), static_cast<uint32_t>(raw_.size()), "a relative path");
        value(d->kind, fv);
        cn.fields.push_back(std::move(fv));
      }
      n.components.push_back(std::move(cn));
    }
    // Ownership moves only after the node is fully read. If reading throws earlier, nodes_ still
    // owns it and frees it.
    std::unique_ptr<Node>& own = nodes_[index];
    if (parent)
      parent->children.push_back(std::move(own));
    else
      out.roots.push_back(std::move(own));
  }

  Vec3 v3() {
    // x and y are read in separate declarators and z inside braces, all of which are evaluated
    // from left to right. Passing the three reads as ordinary function arguments would leave their
    // order open.
    float x = r_.f32(), y = r_.f32();
    return {x, y, r_.f32()};
  }

  RefTarget ref() {
    RefTarget t;
    t.node = nodeAt(r_.i32(), static_cast<uint32_t>(raw_.size()), "a reference");
    t.worldPath = str();
    t.text = str();
    return t;
  }

  // `least` is the encoded size of the smallest item, as for Reader::count: 8 for a Vec2, 3 for a
  // reference, 5 for a call (three for its target, one each for operation and argument tag).
  template <class T, class F>
  std::vector<T> list(size_t least, F&& one) {
    std::vector<T> out;
    uint32_t n = r_.count(least);
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) out.push_back(one());
    return out;
  }

  void value(FieldKind kind, FieldValue& f) {
    auto v2 = [&] {
      float x = r_.f32();
      return Vec2{x, r_.f32()};
    };
    auto col = [&] {
      Color c;
      c.r = r_.f32(), c.g = r_.f32(), c.b = r_.f32(), c.a = r_.f32();
      return c;
    };
    auto s = [&] { return str(); };
    switch (kind) {
      case FieldKind::Int:
        f.plain = r_.i32();
        return;
      case FieldKind::Float:
        f.plain = r_.f32();
        return;
      case FieldKind::Bool:
        f.plain = r_.u8() != 0;
        return;
      case FieldKind::String:
        f.plain = str();
        return;
      case FieldKind::Vec2:
        f.plain = v2();
        return;
      case FieldKind::Vec3:
        f.plain = v3();
        return;
      case FieldKind::Color:
        f.plain = col();
        return;
      case FieldKind::IntList:
        f.plain = list<int>(1, [&] { return static_cast<int>(r_.i32()); });
        return;
      case FieldKind::FloatList:
        f.plain = list<float>(4, [&] { return r_.f32(); });
        return;
      case FieldKind::BoolList: {
        // Goes through char and turns every nonzero byte into 1 before the vector<bool> is built.
        std::vector<char> v = list<char>(1, [&] { return static_cast<char>(r_.u8() != 0); });
        f.plain = std::vector<bool>(v.begin(), v.end());
        return;
      }
      case FieldKind::StringList:
        f.plain = list<std::string>(1, s);
        return;
      case FieldKind::Vec2List:
        f.plain = list<Vec2>(8, v2);
        return;
      case FieldKind::Vec3List:
        f.plain = list<Vec3>(12, [&] { return v3(); });
        return;
      case FieldKind::ColorList:
        f.plain = list<Color>(16, col);
        return;
      case FieldKind::Asset:
      case FieldKind::AssetList:
        f.assets = list<std::string>(1, s);
        return;
      case FieldKind::ObjectRef:
      case FieldKind::ObjectRefList:
        f.refs = list<RefTarget>(3, [&] { return ref(); });
        return;
      case FieldKind::Calls:
        f.calls = list<CallSpec>(5, [&] {
          CallSpec c;
          c.target = ref();
          c.op = str();
          switch (r_.u8()) {
            case 0:
              break;
            case 1:
              c.arg = r_.u8() != 0;
              break;
            case 2:
              c.arg = static_cast<int>(r_.i32());
              break;
            case 3:
              c.arg = r_.f32();
              break;
            case 4:
              c.arg = str();
              break;
            default:
              r_.bad("an operation argument of unknown kind");
          }
          return c;
        });
        return;
    }
    // Reached only for a kind that none of the cases covers, since each of them returns.
    r_.bad("a field of unknown kind");
  }

  Reader r_;
  std::vector<const ComponentType*> types_;
  std::vector<std::string> strings_, files_;
  std::vector<std::unique_ptr<Node>> nodes_;  // owned here until placed in the tree
  std::vector<Node*> raw_;
  std::vector<int> depth_;  // of each node read, 1 for a root
};

}  // namespace

// Used both for source files and for the checksum of a composed file, so a change here makes all
// existing composed files unusable. 20 bytes take two steps of eight and four of one; the size is
// mixed in last. Words are put together byte by byte, which gives the same hash on any byte order.
SourceStamp stampOf(std::string_view bytes) {
  // Eight bytes a step: sources are read and hashed at every cold load.
  uint64_t h = 0xcbf29ce484222325ULL;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w = 0;
    for (int b = 0; b < 8; ++b)
      w |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
    h = mix(h, w);
  }
  for (; i < bytes.size(); ++i) h = mix(h, static_cast<unsigned char>(bytes[i]));
  return {bytes.size(), mix(h, bytes.size())};
}

// Folds the type's name, fields and operations into one number, in the order they are listed, so
// reordering fields changes it too. Something new that affects how fields are accepted or encoded
// has to be added here, or old composed files will still count as current.
uint64_t typeFingerprint(const ComponentType& t) {
  uint64_t h = hashText(0xcbf29ce484222325ULL, t.name);
  // An absent range still mixes in a zero, so the step is never skipped.
  auto range = [&](const auto& r) { h = r ? hashText(h, r->text()) : mix(h, 0); };
  for (const FieldDesc& f : t.fields) {
    h = hashText(h, f.name);
    h = mix(h, static_cast<uint64_t>(f.kind));
    h = hashText(h, f.detail);
    range(f.range);
    range(f.floatRange);
    // Packs two flags into one value from 0 to 3, so that each combination hashes differently.
    h = mix(h, f.namesPrefabs * 2u + f.namesScene);
    h = hashText(hashText(h, f.definesKeys), f.namesKey);
  }
  for (const auto& [name, op] : t.ops) {
    h = hashText(h, name);
    h = mix(h, static_cast<uint64_t>(op.arg));
    range(op.range);
    h = mix(h, op.namesScene);
  }
  return h;
}

std::string encodeTree(const Tree& tree) { return Encoder().run(tree); }

std::string_view checkComposed(std::string_view bytes) {
  Reader r(bytes);
  // Kind and version come before the checksum, so a foreign file or one of another version is
  // reported as such and not as damaged.
  readHeaderStart(r);
  // 12 is the four bytes of the version plus the eight of the checksum. Without this test a file
  // cut off inside the checksum would let the body overlap the header.
  if (bytes.size() < kMagic.size() + 12) r.bad("the file ends early");
  std::string_view body = bytes.substr(0, bytes.size() - 8);
  Reader tail(bytes.substr(body.size()));
  if (tail.u64() != stampOf(body).hash)
    throw ComposedFormError("the checksum does not match: the file is damaged");
  return body;
}

ComposedHeader decodeHeader(std::string_view body) {
  Reader r(body);
  return readHeader(r);
}

// Takes the whole body, header included, and reads the header again; it doesn't continue from
// decodeHeader.
void decodeTree(std::string_view body, Tree& out) { Decoder(body).run(out); }

namespace {

struct ComposedState {
  std::filesystem::path dir;
  // Stamps of the files kept parsed between loads (prefabs, "_" parts), by path; a scene's own
  // file is read at each load, as its JSON would be.
  std::map<std::string, std::optional<SourceStamp>> stamps;
  std::set<std::string> reported;  // broken composed files already warned about
};

ComposedState& state() {
  static ComposedState s;
  return s;
}

// In one read of the size the file has: this is on the load's path.
bool readWhole(const std::filesystem::path& p, std::string& out) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(p, ec);
  if (ec) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  if (static_cast<uintmax_t>(in.gcount()) != size) return false;
  return in.peek() == std::ifstream::traits_type::eof();  // grown meanwhile: read it next time
}

// Gives nothing when the file can't be read, which never equals a recorded stamp, so the composed
// form counts as out of date. For kept paths that failure is cached as well: an edited or restored
// prefab goes unnoticed until clearComposedCache runs.
std::optional<SourceStamp> currentStamp(const std::string& path) {
  const bool kept = path.rfind("prefabs/", 0) == 0 || path.rfind("scenes/_", 0) == 0 ||
                    path.find("/_") != std::string::npos;
  auto& cache = state().stamps;
  if (kept)
    if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string bytes;
  std::optional<SourceStamp> stamp;
  if (readWhole(Assets::instance().contentDir() / path, bytes)) stamp = stampOf(bytes);
  if (kept) cache[path] = stamp;
  return stamp;
}

std::filesystem::path composedFile(const std::filesystem::path& dir, std::string_view folder,
                                   const std::string& name) {
  return dir / folder / (name + ".composed");
}

}  // namespace

void clearComposedCache() {
  state().stamps.clear();
  state().reported.clear();
}

// Tests from cheap to costly: checksum, then sources, then types, and only then the tree. An
// absent or outdated file returns false silently; only a broken one is logged.
bool loadComposed(std::string_view folder, const std::string& name, Tree& out) {
  const std::filesystem::path& dir = state().dir;
  if (dir.empty() || !isContentName(name)) return false;
  const std::filesystem::path file = composedFile(dir, folder, name);
  std::string bytes;
  if (!readWhole(file, bytes)) return false;
  try {
    const std::string_view body = checkComposed(bytes);
    ComposedHeader h = decodeHeader(body);
    for (auto& [path, stamp] : h.sources)
      if (currentStamp(path) != stamp) return false;  // a source changed since: compose it afresh
    for (auto& [typeName, print] : h.types) {
      const ComponentType* t = ComponentTypes::global().find(typeName);
      if (!t || typeFingerprint(*t) != print) return false;  // the code changed since
    }
    // Decoded into a local tree, so `out` is untouched when decoding throws halfway.
    Tree tree;
    decodeTree(body, tree);
    out = std::move(tree);
    return true;
  } catch (const ComposedFormError& e) {
    const std::string shown =
        (dir.filename().empty() ? dir.parent_path().filename() : dir.filename()).string() + "/" +
        std::string(folder) + "/" + name + ".composed";
    // insert() reports whether the name is new, which limits the warning to one per file until the
    // cache is cleared.
    if (state().reported.insert(shown).second)
      Log::warn(shown + ": not a usable composed form (" + e.what() + "); loading from the sources instead");
    return false;
  }
}

}  // namespace eng::data

namespace eng {

// An empty path turns composed forms off, as loadComposed then returns false at once. Changing the
// folder also forgets stamps and given warnings.
void setComposedDir(std::filesystem::path dir) {
  data::state().dir = std::move(dir);
  data::clearComposedCache();
}

const std::filesystem::path& composedDir() { return data::state().dir; }

std::filesystem::path composedDirBeside(const std::filesystem::path& contentDir) {
  std::filesystem::path dir = contentDir.lexically_normal();
  // Drops a trailing slash first; otherwise parent_path() would only remove the slash and the
  // result would lie inside the content folder. "game/content/" and "game/content" both give
  // "game/composed".
  if (!dir.empty() && dir.filename().empty()) dir = dir.parent_path();
  return dir.parent_path() / "composed";
}

std::vector<std::string> writeComposedForms(const std::filesystem::path& dir) {
  std::vector<std::string> problems;
  // Composed files of scenes and prefabs since removed go too; nothing else there is touched.
  std::error_code ec;
  // Paths are collected first and removed afterwards, so the folder isn't changed while it is
  // being walked. If `dir` doesn't exist yet, ec is set and the loop doesn't run.
  std::vector<std::filesystem::path> old;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".composed" && it->is_regular_file(ec)) old.push_back(it->path());
  for (const auto& f : old) std::filesystem::remove(f, ec);
  // Composes, converts and writes one item. A SceneLoadError becomes an entry in the returned
  // list, so one bad scene doesn't keep the others from being written. convertTree must come
  // before encodeTree, which expects each field's value in the form its kind calls for.
  auto write = [&](std::string_view folder, const std::string& name, auto&& compose) {
    try {
      data::Tree tree = compose(name);
      data::convertTree(tree);
      const std::filesystem::path file = data::composedFile(dir, folder, name);
      std::filesystem::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary);
      out << data::encodeTree(tree);
      // Flushing here brings out write errors while they can still be reported; a file that
      // couldn't be opened fails this test as well.
      if (!out.flush()) problems.push_back(file.string() + ": cannot write the file");
    } catch (const SceneLoadError& e) {
      problems.push_back(e.what());
    }
  };
  for (const std::string& s : listScenes()) write("scenes", s, data::composeScene);
  for (const std::string& p : listPrefabs()) write("prefabs", p, data::composePrefab);
  return problems;
}

}  // namespace eng
