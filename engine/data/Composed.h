#pragma once
// Private to engine/data: the composed form of a scene or prefab, made at build time so that a
// load skips parsing and composing its JSON. It holds the converted tree, the source files it was
// composed from (size and hash of each) and a fingerprint of every component type it uses; a
// load takes it only while all of those still match, and otherwise composes from the sources.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/SceneModel.h"

namespace eng::data {

// Thrown by decodeTree for a file that is not a composed form this build can read.
struct ComposedFormError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Size and hash of a file's bytes: what a composed form checks its sources against.
struct SourceStamp {
  uint64_t size = 0;
  uint64_t hash = 0;
  bool operator==(const SourceStamp&) const = default;
};
SourceStamp stampOf(std::string_view bytes);

// A converted tree (composeScene or composePrefab, then convertTree) with the sources it was
// composed from (tree.sources) as the bytes of a composed file.
std::string encodeTree(const Tree& tree);

// What a composed file says about itself before its tree is read.
struct ComposedHeader {
  std::vector<std::pair<std::string, SourceStamp>> sources;  // "scenes/level_7.json", ...
  std::vector<std::pair<std::string, uint64_t>> types;       // type name, fingerprint
};

// A composed file's bytes without its checksum, once its kind, version and checksum are right;
// throws ComposedFormError saying what is wrong otherwise.
std::string_view checkComposed(std::string_view file);
// What checkComposed returned, read. Throws ComposedFormError saying what is wrong. Nothing is
// checked against the sources or types here (see loadComposed); the tree's fields are checked
// against the registered types, so that what is bound later is what each field expects.
ComposedHeader decodeHeader(std::string_view body);
void decodeTree(std::string_view body, Tree& out);

// Identifies what a component type accepts in scene files: fields, kinds, ranges, operations.
uint64_t typeFingerprint(const ComponentType& type);

// The composed form of folder/NAME from the composed folder, when there is one that is current:
// its sources unchanged and its types as registered. False otherwise (a broken file is reported
// once as a warning naming it, and the sources are used).
bool loadComposed(std::string_view folder, const std::string& name, Tree& out);
// Forgets the stamps of sources kept between loads (clearSceneDataCache).
void clearComposedCache();

}  // namespace eng::data
