#pragma once
// Small component types the data tests bind scene files to.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace datatest {

struct TestSprite {
  static constexpr const char* kAssetKind = "testsprite";
  std::string name;
};

// Receives operation calls.
struct Target : eng::Component {
  int hits = 0;
  int level = 0;
  std::string said;
  void Hit() { ++hits; }
  void SetLevel(int l) { level = l; }
  void Say(std::string s) { said = std::move(s); }
  void GoTo(int l) { level = l; }                            // indexes a table of ten: takes 0 to 9 only
  void Open(std::string scene) { said = std::move(scene); }  // names a scene
  static void describe(eng::TypeBuilder<Target>& b) {
    b.field("hits", &Target::hits)
        .op("Hit", &Target::Hit)
        .op("SetLevel", &Target::SetLevel)
        .op("Say", &Target::Say)
        .op("GoTo", &Target::GoTo, {0, 9})
        .op("Open", &Target::Open)
        .namesScene();
  }
};

// Makes copies of prefabs later (as a pool does): names them and sizes them.
struct Maker : eng::Component {
  std::vector<std::string> prefabs;
  std::vector<int> counts;
  std::string spare;
  std::vector<std::string> tags;  // what callers ask for by name, one per prefab
  static void describe(eng::TypeBuilder<Maker>& b) {
    b.field("prefabs", &Maker::prefabs).namesPrefabs().field("counts", &Maker::counts).range(0, 100);
    b.field("spare", &Maker::spare).namesPrefabs();
    b.field("tags", &Maker::tags).definesKeys("pool tag");
  }
};

// Asks a Maker of its scene for copies by tag, every so often (as a spawner does).
struct Asker : eng::Component {
  std::string kind = "x";  // a default names a key as much as a written value does
  float every = 1;
  std::string next;  // a scene to go on to
  static void describe(eng::TypeBuilder<Asker>& b) {
    b.field("kind", &Asker::kind).namesKey("pool tag").field("every", &Asker::every).range(0.1, 60.0);
    b.field("next", &Asker::next).namesScene();
  }
};

// One field of every supported kind.
struct Probe : eng::Component {
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  eng::Vec2 offset;
  eng::Vec3 point;
  eng::Color tint;
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<bool> bools;
  std::vector<std::string> words;
  std::vector<eng::Vec2> path;
  std::vector<eng::Vec3> points;
  std::vector<eng::Color> palette;
  std::shared_ptr<const TestSprite> sprite;
  std::vector<std::shared_ptr<const TestSprite>> frames;
  eng::GameObject* other = nullptr;
  eng::Transform* anchor = nullptr;
  Target* target = nullptr;
  std::vector<eng::GameObject*> group;
  std::vector<Target*> targets;
  eng::OpCalls onClick;
  static void describe(eng::TypeBuilder<Probe>& b);
};

// Records hooks as "hook:objectName" in one shared list.
struct Recorder : eng::Component {
  static std::vector<std::string>& log();
  void onCreate() override { log().push_back("create:" + gameObject().name()); }
  void onEnable() override { log().push_back("enable:" + gameObject().name()); }
  void onDisable() override { log().push_back("disable:" + gameObject().name()); }
  void onStart() override { log().push_back("start:" + gameObject().name()); }
};

// Counts, in onCreate, the active objects carrying a tag.
struct TagCounter : eng::Component {
  std::string lookFor = "Enemy";
  int found = -1;
  void onCreate() override;
  static void describe(eng::TypeBuilder<TagCounter>& b) { b.field("lookFor", &TagCounter::lookFor); }
};

// Registers the types and the sprite loader (star, moon, sun exist), points the content folder
// at tests/engine/data/fixtures and drops cached prefabs.
void useFixtureContent();

}  // namespace datatest
