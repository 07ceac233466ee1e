// Composed forms: what a load reads instead of the JSON, made by writeComposedForms. A load takes
// one only while it matches its sources, and must then give exactly the tree the sources give.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/ComposedTreeDump.h"
#include "support/TempDir.h"
#include "TestTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Composed.h"
#include "engine/data/SceneLoader.h"

namespace fs = std::filesystem;
using composedtest::dump;

namespace {

// Reads in binary so that the bytes of a composed form come back unchanged. A file that cannot be
// opened reads as an empty string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so shorter content leaves no tail of the old bytes. The stream closes on
// return, so a load right after sees the whole text.
void writeAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The fixture content copied to a temporary folder (its sources get edited), composed beside it.
class ComposedForms : public testing::Test {
 protected:
  // The order matters. useFixtureContent points the content folder at the shared fixtures, so the
  // copy must be set after it, or the tests would compose and edit the originals. The sink comes
  // last, so warnings logged while the forms are written are not counted against a test.
  void SetUp() override {
    datatest::useFixtureContent();
    fs::copy(DREAMGUARD_TEST_DATA_DIR "/fixtures", content(), fs::copy_options::recursive);
    eng::Assets::instance().setContentDir(content());
    problems = eng::writeComposedForms(composed());
    eng::setComposedDir(composed());
    sink = eng::Log::addSink([this](eng::LogLevel level, const std::string& line) {
      if (level == eng::LogLevel::Warning) warnings.push_back(line);
    });
  }
  // The sink holds this fixture's address, so it must go before the fixture does. The composed
  // folder and the parsed data are shared by the whole process and would otherwise reach into
  // later tests.
  void TearDown() override {
    eng::Log::removeSink(sink);
    eng::setComposedDir({});
    eng::clearSceneDataCache();
  }
  fs::path content() const { return dir.path() / "content"; }
  fs::path composed() const { return dir.path() / "composed"; }
  fs::path composedScene(const std::string& name) const {
    return composed() / "scenes" / (name + ".composed");
  }

  // Composes straight from the JSON without looking at a composed form. convertTree has to run
  // before the dump, because the tree is compared with the one loadComposed gives.
  static std::string fromSources(std::string_view folder, const std::string& name) {
    eng::data::Tree t = folder == "scenes" ? eng::data::composeScene(name) : eng::data::composePrefab(name);
    eng::data::convertTree(t);
    return dump(t);
  }
  // The tree a load takes from the composed form, or "" when it takes the sources.
  static std::string fromComposed(std::string_view folder, const std::string& name) {
    eng::data::Tree t;
    return eng::data::loadComposed(folder, name, t) ? dump(t) : "";
  }
  // Parts and prefabs are kept parsed until clearSceneDataCache; a scene's own file is read
  // at each load, from its JSON or its composed form alike.
  void edit(const std::string& file, const std::string& from, const std::string& to) {
    // Changes only the first occurrence of the text.
    std::string text = readAll(content() / file);
    size_t at = text.find(from);
    // A failed ASSERT leaves only this helper; the calling test goes on with the file unedited.
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    writeAll(content() / file, text.replace(at, from.size(), to));
    // The cache is dropped only for a part or a prefab: "scenes/_level_base.json" contains "/_",
    // and "prefabs/critter.json" starts with "prefabs/". "scenes/level_1.json" matches neither, so
    // that case also shows that an edited scene is noticed with the cache left as it is.
    if (file.find("/_") != std::string::npos || file.rfind("prefabs/", 0) == 0) eng::clearSceneDataCache();
  }

  TempDir dir;
  // What writeComposedForms returned in SetUp: messages about the sources that did not compose.
  std::vector<std::string> problems;
  std::vector<std::string> warnings;
  // Identifies the log sink, so that TearDown can remove it.
  int sink = 0;
};

TEST_F(ComposedForms, HoldExactlyTheTreeTheSourcesGive) {
  // Every field kind, references forwards, backwards, relative to prefab roots and to live
  // objects, includes with overrides, prefab variants and nesting.
  for (auto [folder, name] : {std::pair{"scenes", "all_fields"},
                              {"scenes", "prefab_uses"},
                              {"scenes", "level_1"},
                              {"scenes", "keys_ok"},
                              {"prefabs", "critter"},
                              {"prefabs", "big_critter"},
                              {"prefabs", "pack"},
                              {"prefabs", "seeker"}}) {
    SCOPED_TRACE(std::string(folder) + "/" + name);
    const std::string expected = fromSources(folder, name);
    // A refused form dumps as "", which differs from the expected tree, so this fails for a form
    // that was not taken as well as for one that is wrong.
    EXPECT_EQ(composedtest::firstDifference(fromComposed(folder, name), expected), "");
    // The dump lists the source files too, so the comparison above also covers the list a form is
    // matched against.
    EXPECT_NE(expected.find("sources " + std::string(folder) + "/" + name + ".json"), std::string::npos);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ComposedForms, ThoseThatDoNotComposeAreLeftOutWithTheirError) {
  EXPECT_FALSE(fs::exists(composedScene("bad/bad_colour")));
  EXPECT_FALSE(fs::exists(composed() / "prefabs" / "broken.composed"));
  // Other fixtures may fail to compose as well, so one message naming this file is enough.
  bool named = false;
  for (const std::string& p : problems) named = named || p.find("bad_colour.json") != std::string::npos;
  EXPECT_TRUE(named);
  eng::Engine engine;
  engine.scenes().setBuilder(eng::makeSceneBuilder());
  EXPECT_THROW(engine.scenes().loadNow("bad/bad_colour"), eng::SceneLoadError);  // from the sources, as ever
}

TEST_F(ComposedForms, WritingAgainRemovesTheFormsOfRemovedScenesAndNothingElse) {
  // Two ways for a form to be left over: "gone" never had a JSON source, and "keys_ok" was
  // composed in SetUp and loses its source below. notes.txt is not a composed form, so it must
  // survive with its content.
  writeAll(composedScene("gone"), "old");
  writeAll(composed() / "notes.txt", "kept");
  fs::remove(content() / "scenes" / "keys_ok.json");
  eng::writeComposedForms(composed());
  EXPECT_FALSE(fs::exists(composedScene("gone")));
  EXPECT_FALSE(fs::exists(composedScene("keys_ok")));
  EXPECT_TRUE(fs::exists(composedScene("all_fields")));
  EXPECT_EQ(readAll(composed() / "notes.txt"), "kept");
}

TEST_F(ComposedForms, AChangedSourceIsLoadedFromTheSources) {
  // The scene's own file, a part it includes, and a prefab it uses.
  struct Case {
    // The edit replaces from with to in file; shows is the text the dump of the scene must then
    // contain.
    std::string scene, file, from, to, shows;
  };
  // The second and third edits add a key after an object's name: "Controller" becomes
  // "Controller", "tag": "Edited", which the dump prints as tag "Edited".
  for (const Case& c :
       {Case{"level_1", "scenes/level_1.json", "\"level 1\"", "\"level one\"", "\"level one\""},
        Case{"level_1", "scenes/_level_base.json", "\"Controller\"", "\"Controller\", \"tag\": \"Edited\"",
             "tag \"Edited\""},
        Case{"prefab_uses", "prefabs/critter.json", "\"Body\"", "\"Body\", \"tag\": \"Edited\"",
             "tag \"Edited\""}}) {
    SCOPED_TRACE(c.file);
    const std::string original = readAll(content() / c.file);
    // The form must be in use before the edit; otherwise its refusal afterwards would prove
    // nothing.
    ASSERT_NE(fromComposed("scenes", c.scene), "");
    edit(c.file, c.from, c.to);
    EXPECT_EQ(fromComposed("scenes", c.scene), "");
    ASSERT_NE(fromSources("scenes", c.scene).find(c.shows), std::string::npos)
        << "the edit shows in the scene";
    eng::Engine engine;
    engine.scenes().setBuilder(eng::makeSceneBuilder());
    EXPECT_NO_THROW(engine.scenes().loadNow(c.scene));
    // Writing the same bytes back gives the file a new modification time, yet the form must be
    // taken again, so a match cannot rest on the time alone.
    writeAll(content() / c.file, original);
    eng::clearSceneDataCache();
    EXPECT_NE(fromComposed("scenes", c.scene), "") << "current again once the source is as it was";
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ComposedForms, ADamagedFileIsNamedAndTheSourcesLoadInstead) {
  // Both are taken while the form is intact: the bytes to damage and put back, and the tree to
  // compare with at the end.
  const std::string good = readAll(composedScene("all_fields"));
  const std::string expected = fromSources("scenes", "all_fields");
  std::string otherVersion = good;
  // Adding one to the lowest byte turns version 1 into the version 2 that the warning must name.
  otherVersion[10] = static_cast<char>(otherVersion[10] + 1);  // the u32 after the 10-byte kind
  std::string flipped = good;
  // The exclusive or changes a single bit and keeps the length, so only the content can give the
  // damage away.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
  struct Case {
    std::string label, bytes, says;
  };
  // Each kind of damage has its own message. An empty file ends before its kind can be read, while
  // half a file still has its kind and version and is caught by the checksum.
  for (const Case& c :
       {Case{"empty", "", "ends early"}, Case{"truncated", good.substr(0, good.size() / 2), "checksum"},
        Case{"no composed form", "{\"objects\": []}", "not a composed scene file"},
        Case{"another version", otherVersion, "version 2"}, Case{"one bit flipped", flipped, "checksum"},
        Case{"bytes appended", good + "xx", "checksum"}}) {
    SCOPED_TRACE(c.label);
    writeAll(composedScene("all_fields"), c.bytes);
    eng::clearSceneDataCache();
    warnings.clear();
    EXPECT_EQ(fromComposed("scenes", "all_fields"), "");
    // Has to be an ASSERT, since the next lines read warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("composed/scenes/all_fields.composed"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
    eng::Engine engine;
    engine.scenes().setBuilder(eng::makeSceneBuilder());
    // fromComposed has already met the damaged file and warned. This second load must fall back to
    // the JSON without adding another warning.
    EXPECT_NO_THROW(engine.scenes().loadNow("all_fields"));
    EXPECT_EQ(warnings.size(), 1u) << "a damaged file is reported once";
  }
  writeAll(composedScene("all_fields"), good);
  eng::clearSceneDataCache();
  EXPECT_EQ(composedtest::firstDifference(fromComposed("scenes", "all_fields"), expected), "");
}

// "Target" as a later version of the code might have it: one field more.
struct TargetWithMore : eng::Component {
  int hits = 0, more = 0;
  static void describe(eng::TypeBuilder<TargetWithMore>& b) {
    b.field("hits", &TargetWithMore::hits).field("more", &TargetWithMore::more);
  }
};

TEST_F(ComposedForms, AComponentTypeChangedSinceIsLoadedFromTheSources) {
  ASSERT_NE(fromComposed("scenes", "all_fields"), "");
  // Replaces the registered "Target", so the type no longer has the fingerprint it had when the
  // form was written. No source file changes here.
  eng::ComponentTypes::global().add<TargetWithMore>("Target");
  EXPECT_EQ(fromComposed("scenes", "all_fields"), "");
  EXPECT_NE(fromComposed("scenes", "keys_ok"), "") << "a scene without the type still uses its composed form";
  datatest::useFixtureContent();  // the real Target again, for the tests after this
  // useFixtureContent has just pointed the content folder back at the shared fixtures. The forms
  // were not written again, so the next check shows that the old ones match the restored type.
  eng::Assets::instance().setContentDir(content());
  EXPECT_NE(fromComposed("scenes", "all_fields"), "");
  EXPECT_TRUE(warnings.empty());
}

TEST(ComposedTypeFingerprint, ChangesWithAnythingAFileIsCheckedAgainst) {
  // Builds a new type at each call, so that every change below is made to an unchanged base and
  // the changes do not add up.
  auto base = [] {
    eng::ComponentType t;
    t.name = "Thing";
    eng::FieldDesc f;
    f.name = "count";
    f.kind = eng::FieldKind::Int;
    t.fields.push_back(f);
    eng::OpDesc op;
    op.name = "Go";
    op.arg = eng::ValueKind::Int;
    t.ops.emplace("Go", op);
    return t;
  };
  const uint64_t original = eng::data::typeFingerprint(base());
  // Two types built separately must give the same value, so the fingerprint depends on the
  // description and not on addresses.
  EXPECT_EQ(eng::data::typeFingerprint(base()), original);
  // Each entry alters one property of the base type. A property that the fingerprint missed would
  // let a form written for the old type be taken for the new one.
  std::vector<std::pair<std::string, std::function<void(eng::ComponentType&)>>> changes = {
      {"type name", [](auto& t) { t.name = "Other"; }},
      {"field name", [](auto& t) { t.fields[0].name = "total"; }},
      {"field kind", [](auto& t) { t.fields[0].kind = eng::FieldKind::Float; }},
      {"field range",
       [](auto& t) {
         t.fields[0].range = eng::IntRange{0, 9};
       }},
      {"names a scene", [](auto& t) { t.fields[0].namesScene = true; }},
      {"names prefabs", [](auto& t) { t.fields[0].namesPrefabs = true; }},
      {"names a key", [](auto& t) { t.fields[0].namesKey = "pool tag"; }},
      {"a field more", [](auto& t) { t.fields.push_back(t.fields[0]), t.fields[1].name = "more"; }},
      {"operation argument", [](auto& t) { t.ops["Go"].arg = eng::ValueKind::String; }},
      {"operation range",
       [](auto& t) {
         t.ops["Go"].range = eng::IntRange{0, 3};
       }},
  };
  for (auto& [what, change] : changes) {
    eng::ComponentType t = base();
    change(t);
    EXPECT_NE(eng::data::typeFingerprint(t), original) << what;
  }
}

}  // namespace
