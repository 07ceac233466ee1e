// Broken scene files: each must fail as a whole, before anything reaches the world, with a
// message that says where the problem is and what was expected.
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"

namespace {

// One row of the table: a scene that must not load, and text that its error message must contain.
struct BadFile {
  // Scene name as loadNow takes it, without folder or extension: "bad/syntax" stands for
  // fixtures/scenes/bad/syntax.json. The test name generator at the end relies on the "bad/"
  // prefix.
  const char* scene;
  // Looked up as a substring, so a row may give only the part that its case is about.
  // "bad/wrong_type" spells out file, object, component and field, while "bad/list_item" starts at
  // the field.
  const char* fragment;
};

// GoogleTest prints a parameter with this operator when it reports a test; without it a plain
// struct is shown as raw bytes. It must stay in the same namespace as BadFile, or
// argument-dependent lookup won't find it.
std::ostream& operator<<(std::ostream& os, const BadFile& b) { return os << b.scene; }

// Each table row runs as its own test with a fresh instance of this class, so one failing row does
// not hide the others.
class BadSceneFiles : public testing::TestWithParam<BadFile> {
 protected:
  // Runs before each test body, and so before the first load. The expected messages name paths
  // under fixtures/, so the content has to be chosen by then.
  void SetUp() override { datatest::useFixtureContent(); }
};

// A new row needs a scene name that is unique and, after "bad/", made only of letters, digits and
// underscores, since that part becomes the test's name. Changing the wording of a loader message
// means changing its row too. Limits are often tested from both sides: "every" allows 0.1 to 60,
// and the rows try 1e+308 and 0. "speed" has no such range, but 1e+39 is beyond the largest float,
// about 3.4e+38. Cycle messages repeat the first name at the end to show where the loop closes.
const BadFile kBadFiles[] = {
    {"bad/syntax", "fixtures/scenes/bad/syntax.json: invalid JSON: parse error at line 3"},
    {"bad/unknown_type", "object \"A\": unknown component type \"Nope\""},
    {"bad/unknown_field",
     "object \"A\" component \"Probe\" field \"sped\": unknown field; Probe has: count, speed"},
    {"bad/wrong_type",
     "fixtures/scenes/bad/wrong_type.json: object \"Root/Child\" component \"Probe\" field \"speed\": "
     "expected a number, got \"fast\""},
    {"bad/bad_colour",
     "field \"tint\": expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got \"#ff00zz\""},
    {"bad/colour_range", "field \"palette\"[0]: expected a colour"},
    {"bad/vec_length", "field \"offset\": expected [x, y], got [1,2,3]"},
    {"bad/int_fraction", "field \"count\": expected an integer, got 2.5"},
    {"bad/list_item", "field \"floats\"[1]: expected a number, got \"x\""},
    {"bad/missing_prefab",
     "object \"Enemies/nobody\": unknown prefab \"nobody\" (no file fixtures/prefabs/nobody.json)"},
    {"bad/cycle_a", "include cycle: bad/cycle_a -> bad/cycle_b -> bad/cycle_a"},
    {"bad/ref_path", "field \"other\": \"/Root/Missing\": no object \"Missing\" under \"Root\""},
    {"bad/ref_component",
     "object \"A\" component \"Probe\" field \"target\": object \"Plain\" has no Target"},
    {"bad/unknown_op",
     "field \"onClick\"[0]: object \"T\" offers no operation \"Explode\" (it offers: GoTo, Hit, Open, Say, "
     "SetLevel)"},
    {"bad/op_arg",
     "field \"onClick\"[1]: object \"T\" operation \"SetLevel\" of Target takes int, got \"x\""},
    {"bad/missing_asset", "field \"sprite\": testsprite \"comet\" not found"},
    {"bad/unknown_key",
     "object \"A\": unknown key \"positon\"; expected one of: name, tag, active, position"},
    {"bad/bad_position", "object \"A\": \"position\": expected [x, y] or [x, y, z], got [1]"},
    {"bad/override_path", "override \"Root/Nope\": no object \"Nope\" under \"Root\""},
    {"bad/override_component",
     "object \"Root\" component \"Target\": the object has no such component to override"},
    {"bad/override_ambiguous",
     "object \"Background\" component \"Probe\": the object has 2 of these; write \"Probe#0\" to "
     "\"Probe#1\""},
    // The prefab's file, with the object's path in the scene.
    {"bad/in_prefab",
     "fixtures/prefabs/broken.json: object \"Holder/Broken\" component \"Probe\" field \"count\": "
     "expected an integer, got \"many\""},
    {"bad/prefab_cycle", "prefab cycle: loop_a -> loop_b -> loop_a"},
    {"bad/ambiguous", "\"/Twin\": 2 objects named \"Twin\" at the root: the path is ambiguous"},
    {"bad/dot_outside_prefab", "\".\" names the prefab root and only works inside a prefab file"},
    {"bad/no_such_scene", "fixtures/scenes/bad/no_such_scene.json: no such scene file"},
    // Bounds: counts that size memory, nesting that recursion walks, prefabs used only later.
    {"bad/count_huge",
     "component \"Maker\" field \"counts\"[1]: 1000000000 is out of range: expected 0 to 100"},
    {"bad/count_negative", "field \"counts\"[0]: -1 is out of range: expected 0 to 100"},
    {"bad/deep_json", "fixtures/scenes/bad/deep_json.json: invalid JSON: nested deeper than 128 levels"},
    {"bad/deep_objects", "objects nested deeper than 32 levels (children and prefab uses)"},
    {"bad/named_prefab_broken",
     "object \"Pool\" component \"Maker\" field \"prefabs\"[1]: prefab \"broken\": "
     "fixtures/prefabs/broken.json: "
     "object \"Broken\" component \"Probe\" field \"count\": expected an integer, got \"many\""},
    {"bad/named_prefab_missing",
     "field \"spare\": unknown prefab \"ghost\" (no file fixtures/prefabs/ghost.json)"},
    {"bad/op_range",
     "field \"onClick\"[0]: object \"T\" operation \"GoTo\" of Target: 12 is out of range (0 to 9)"},
    // Names of things the scene must hold or that must exist: a spawn or a move that would only
    // fail in play, with the night waiting on it for good.
    {"bad/key_missing",
     "fixtures/scenes/bad/key_missing.json: object \"Spawner\" component \"Asker\" field \"kind\": "
     "no pool tag \"c\" in scene \"bad/key_missing\" (it has: a, b)"},
    {"bad/key_no_definer",
     "field \"kind\": no pool tag \"c\" in scene \"bad/key_no_definer\" (it defines none)"},
    {"bad/key_in_prefab",
     "object \"Pool\" component \"Maker\" field \"prefabs\"[0]: prefab \"asking_z\": "
     "fixtures/prefabs/asking_z.json: "
     "object \"asking_z\" component \"Asker\" field \"kind\": no pool tag \"z\" in scene "
     "\"bad/key_in_prefab\" (it has: a)"},
    {"bad/key_default",
     "object \"Spawner\" component \"Asker\" field \"kind\" (its default): no pool tag \"x\" in scene "
     "\"bad/key_default\""},
    {"bad/key_twice", "component \"Maker\" field \"tags\"[2]: pool tag \"a\" is defined twice"},
    {"bad/scene_missing",
     "field \"next\": no scene named \"nowhere\" (no file fixtures/scenes/nowhere.json)"},
    {"bad/op_scene_missing", "field \"onClick\"[0]: \"arg\": no scene named \"_part\""},
    // Timings a night waits on: bounded where the field is declared; any number beyond a float.
    {"bad/float_huge", "field \"every\": 1e+308 is out of range: expected 0.1 to 60"},
    {"bad/float_low", "field \"every\": 0 is out of range: expected 0.1 to 60"},
    {"bad/float_overflow", "field \"speed\": 1e+39 is too large for a number here"},
    {"bad/position_overflow", "object \"Far\": \"position\": expected [x, y] or [x, y, z], got [1e+300,0]"},
    {"bad/duplicate_key",
     "fixtures/scenes/bad/duplicate_key.json: invalid JSON: key \"count\" appears twice in the same object "
     "(at /objects[0]/components[0]/fields)"},
};

// Loads the scene the way a game would, through the builder that reads files, and then checks
// three things: the message, the untouched world, and that validateScene refuses the same file.
TEST_P(BadSceneFiles, FailWholeWithMessageNamingThePlace) {
  eng::Engine engine;
  engine.scenes().setBuilder(eng::makeSceneBuilder());
  try {
    engine.scenes().loadNow(GetParam().scene);
    // Reached only if loadNow returns. FAIL() leaves the test body here, so the checks after the
    // catch are not run. An exception of another type is not caught below and also fails the test.
    FAIL() << "loaded without error";
  } catch (const eng::SceneLoadError& e) {
    // The message is printed beside the wanted fragment, because a failed find alone would show
    // only two equal positions.
    EXPECT_NE(std::string(e.what()).find(GetParam().fragment), std::string::npos)
        << "message: " << e.what() << "\nwanted: " << GetParam().fragment;
  }
  // The engine was empty before the load, so zero means that objects staged before the error never
  // reached the world. In "bad/list_item", for example, the fault lies in a field of a component,
  // which has an object around it.
  EXPECT_EQ(engine.objectCount(), 0u);
  EXPECT_EQ(engine.scenes().activeScene(), "");
  // Takes only the scene's name, without an engine or a builder. Just the exception type is
  // checked here, not the text.
  EXPECT_THROW(eng::validateScene(GetParam().scene), eng::SceneLoadError);
}

// The third argument names each test. GoogleTest would otherwise number them, and a failure would
// then not say by name which scene it came from.
INSTANTIATE_TEST_SUITE_P(Table, BadSceneFiles, testing::ValuesIn(kBadFiles), [](const auto& info) {
  // Drops the four characters of "bad/", as a slash is not allowed in a test name: "bad/cycle_a"
  // becomes "cycle_a". A scene in another folder would be cut in the wrong place, and a name
  // shorter than four characters would make substr throw.
  std::string n = std::string(info.param.scene).substr(4);
  return n;
});

}  // namespace
