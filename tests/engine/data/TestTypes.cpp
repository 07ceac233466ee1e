/*
 * Connects the test components to the engine: the field names that scene files use are bound to
 * members, and the types are registered under the names the files give them. Tests call
 * useFixtureContent first, which also resets the state shared by the whole process, so that no
 * test sees what an earlier one left.
 */
#include "TestTypes.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"

namespace datatest {

void Probe::describe(eng::TypeBuilder<Probe>& b) {
  b.field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("offset", &Probe::offset)
      .field("point", &Probe::point)
      .field("tint", &Probe::tint)
      .field("ints", &Probe::ints)
      .field("floats", &Probe::floats)
      .field("bools", &Probe::bools)
      .field("words", &Probe::words)
      .field("path", &Probe::path)
      .field("points", &Probe::points)
      .field("palette", &Probe::palette)
      .field("sprite", &Probe::sprite)
      .field("frames", &Probe::frames)
      .field("other", &Probe::other)
      .field("anchor", &Probe::anchor)
      .field("target", &Probe::target)
      .field("group", &Probe::group)
      .field("targets", &Probe::targets)
      .field("onClick", &Probe::onClick);
}

// Built at the first call and returned by reference, so that hooks can append and tests can clear
// the same list.
std::vector<std::string>& Recorder::log() {
  static std::vector<std::string> l;
  return l;
}

void TagCounter::onCreate() {
  found = static_cast<int>(gameObject().engine().findAllWithTag(lookFor).size());
}

void useFixtureContent() {
  auto& types = eng::ComponentTypes::global();
  // Target first: Probe's Target* fields take their type name from the registry.
  types.add<Target>("Target");
  types.add<Probe>("Probe");
  types.add<Recorder>("Recorder");
  types.add<TagCounter>("TagCounter");
  types.add<Maker>("Maker");
  types.add<Asker>("Asker");
  auto& assets = eng::Assets::instance();
  assets.setContentDir(DREAMGUARD_TEST_DATA_DIR "/fixtures");
  assets.registerLoader<TestSprite>([](const std::string& name) -> std::shared_ptr<TestSprite> {
    // Any other name gives null, which is how a missing asset is made.
    if (name != "star" && name != "moon" && name != "sun") return nullptr;
    return std::make_shared<TestSprite>(TestSprite{name});
  });
  // Both caches are dropped after the folder and the loader are set, so nothing read under the
  // earlier settings is used again.
  assets.clearCache();
  eng::clearSceneDataCache();
  Recorder::log().clear();
}

}  // namespace datatest
