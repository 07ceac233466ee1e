// Collision category names in content: a mask naming a category no collider has is a typo that
// would silently drop a pair, and more names than the physics has bits cannot load.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/physics/CollisionCategories.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Names {
  std::set<std::string> categories{std::string(eng::CollisionCategories::kDefault)};
  std::map<std::string, std::string> masked;  // name -> one file that names it in a mask
};

void walk(const Json& j, const std::string& file, Names& out) {
  if (j.is_object()) {
    if (auto t = j.find("type");
        t != j.end() && t->is_string() && t->get<std::string>().ends_with("Collider2D"))
      if (auto f = j.find("fields"); f != j.end()) {
        if (auto c = f->find("category"); c != f->end()) out.categories.insert(c->get<std::string>());
        if (auto m = f->find("mask"); m != f->end())
          for (auto& n : *m) out.masked.emplace(n.get<std::string>(), file);
      }
    for (auto& [k, v] : j.items()) walk(v, file, out);
  } else if (j.is_array()) {
    for (auto& v : j) walk(v, file, out);
  }
}
}  // namespace

TEST(ContentCategories, EveryMaskNamesAUsedCategoryAndTheyFitTheBits) {
  Names names;
  for (const char* dir : {"scenes", "prefabs"})
    for (auto& e : fs::recursive_directory_iterator(fs::path(DREAMGUARD_CONTENT_DIR) / dir)) {
      if (e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      walk(Json::parse(text.str(), nullptr, true, true), e.path().filename().string(), names);
    }
  EXPECT_GT(names.categories.size(), 1u);
  EXPECT_LE(names.categories.size(), eng::CollisionCategories::kMax);
  for (auto& [name, file] : names.masked)
    EXPECT_TRUE(names.categories.count(name))
        << file << ": mask names \"" << name << "\", which no collider has";
}
