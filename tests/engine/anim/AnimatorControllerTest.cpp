/*
 * Feeds JSON to the AnimatorController parser and checks what comes back, both the text of its
 * errors and the values of a well-formed file. The parse tests pass strings straight in. The asset
 * tests go by name through the shared Assets instance, first against the real content folder and
 * then against a temporary one. Because that instance outlives a test, the asset tests save the
 * content folder, switch it, clear the cache, and put both back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AnimFixture.h"
#include "support/TempDir.h"
#include "engine/core/Assets.h"

using namespace eng;

namespace {
// Only AssetError is turned into text here. An exception of another type passes through and fails
// the test that called it, so a parser that lets a JSON library exception escape is noticed.
std::string parseError(const std::string& json) {
  try {
    AnimatorController::parse(json, "bad.json");
  } catch (const AssetError& e) {
    return e.what();
  }
  return "";
}
}  // namespace

// The middle part of a message is the path to the offending value, with list positions counted
// from zero: in a file with two states both called "a", the second is at fault, so the path is
// /states/1/name.
TEST(AnimatorControllerParse, ErrorsNameTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* json;
    const char* says;
  };
  // A key's path runs through the clip name and the track index, as in /clips/c/tracks/0/keys/1/t,
  // where the key at 0.2 comes after one at 0.5. Changing the wording of a parser message means
  // changing its row here.
  const Case cases[] = {
      {R"({"states": [)", "not valid JSON"},
      {R"([])", "at /: expected an object"},
      {R"({})", "at /: expected a \"states\" list"},
      {R"({"states": [{"name": "a", "lopp": true}]})", "at /states/0/lopp: expected one of the keys"},
      {R"({"states": [{"name": "a", "clip": "x"}]})", "at /states/0/clip: expected the name of a clip"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "at /states/1/name: expected a name not used"},
      {R"({"states": [{"name": "a", "speed": "fast"}]})",
       "at /states/0/speed: expected a number (got string)"},
      {R"({"parameters": [{"name": "p", "type": "double"}], "states": [{"name": "a"}]})",
       "at /parameters/0/type: expected \"bool\", \"float\", \"int\" or \"trigger\""},
      {R"({"parameters": [{"name": "n", "type": "int", "default": 1.5}], "states": [{"name": "a"}]})",
       "at /parameters/0/default: expected a whole number"},
      {R"({"states": [{"name": "a"}], "defaultState": "b"})",
       "at /defaultState: expected the name of a state"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})",
       "at /transitions/0/to: expected the name of a state"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a"}]})",
       "at /transitions/0: expected \"conditions\" or an \"exitTime\""},
      {R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "a"}],
           "transitions": [{"from": "any", "to": "a", "conditions": [{"param": "b", "op": ">", "value": 1}]}]})",
       "at /transitions/0/conditions/0/op: expected \"==\" or \"!=\""},
      {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "a"}],
           "transitions": [{"from": "any", "to": "a", "conditions": [{"param": "t", "op": "==", "value": true}]}]})",
       "at /transitions/0/conditions/0: expected only \"param\""},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "exitTime": 1,
           "conditions": [{"param": "nope"}]}]})",
       "at /transitions/0/conditions/0/param: expected the name of a parameter"},
      {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "localPosition",
           "keys": [{"t": 0.5, "value": [0, 0]}, {"t": 0.2, "value": [1, 1]}]}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/tracks/0/keys/1/t: expected keys in time order"},
      {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "localRotation",
           "keys": [{"t": 0, "value": [1, 2]}]}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/tracks/0/keys/0/value: expected at most 1 numbers"},
      {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "localPosition",
           "keys": [{"t": 0, "value": [1, 2]}, {"t": 1, "value": 3}]}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/tracks/0/keys/1/value: expected a value of the same shape"},
      {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "color",
           "keys": [{"t": 0, "value": "#12345"}]}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/tracks/0/keys/0/value: expected a colour"},
      {R"({"clips": {"c": {"length": 1, "tracks": [{"property": "localScale.a",
           "keys": [{"t": 0, "value": 1}]}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/tracks/0/property: expected channel .x, .y or .z"},
      {R"({"clips": {"c": {"length": 1, "events": [{"t": 2, "op": "X"}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/events/0/t: expected a time from 0 to the clip length"},
      {R"({"clips": {"c": {"length": 1, "events": [{"t": 0, "op": "X", "arg": [1]}]}}, "states": [{"name": "a"}]})",
       "at /clips/c/events/0/arg: expected true/false, a number or a string (got array)"},
  };
  for (const Case& c : cases) {
    std::string err = parseError(c.json);
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with test: the file name has to lead the message.
    EXPECT_EQ(err.rfind("bad.json: ", 0), 0u) << err;
    // A substring is enough, since the message may carry more text around the path and the
    // expectation.
    EXPECT_NE(err.find(c.says), std::string::npos) << "error: " << err << "\nwanted: " << c.says;
  }
}

TEST(AnimatorControllerParse, ReadsWhatTheFileSays) {
  auto c = controllerFrom(R"({
    // comments are allowed
    "parameters": [{"name": "fast", "type": "bool", "default": true}, {"name": "go", "type": "trigger"}],
    "clips": {"walk": {"length": 0.8,
      "events": [{"t": 0.4, "op": "Step", "arg": 2}, {"t": 0.1, "op": "Lift", "arg": 0.5}]}},
    "states": [{"name": "rest"}, {"name": "walk", "clip": "walk", "loop": true, "speed": 1.5}],
    "defaultState": "walk",
    "transitions": [{"from": "walk", "to": "rest", "exitTime": 2, "conditions": [{"param": "go"}]}]})");
  // The default state is kept as an index into states(), not as a name: "walk" is the second
  // entry, so 1.
  EXPECT_EQ(c->defaultState(), 1);
  EXPECT_TRUE(c->parameters()[0].defaultBool);
  const AnimState& walk = c->states()[1];
  EXPECT_TRUE(walk.loop);
  EXPECT_FLOAT_EQ(walk.speed, 1.5f);
  // A state refers to its clip by index as well, which is why it can subscript clips() directly.
  const AnimClip& clip = c->clips()[walk.clip];
  // This has to stop the test on failure, because the lines below index into the list.
  ASSERT_EQ(clip.events.size(), 2u);
  // The file lists Step at 0.4 before Lift at 0.1, so finding Lift first shows that the parser
  // sorted them.
  EXPECT_EQ(clip.events[0].op, "Lift") << "events are kept in time order";
  EXPECT_EQ(clip.events[0].arg, Value(0.5f));
  // The argument keeps the kind of number it was written as: 2 equals a Value made from an int,
  // while 0.5 above equals one made from a float.
  EXPECT_EQ(clip.events[1].arg, Value(2));
  EXPECT_FLOAT_EQ(c->transitions()[0].exitTime, 2);
}

TEST(AnimatorControllerAssets, LoadsByNameFromTheContentFolderAndNamesMissingFiles) {
  // No AnimWorld is built in this test, so it has to register the anim types itself.
  registerAnimTypes();
  Assets& assets = Assets::instance();
  auto previous = assets.contentDir();
  assets.setContentDir(DREAMGUARD_CONTENT_DIR);
  assets.clearCache();
  namespace fs = std::filesystem;
  // Counting the files keeps the loop honest: with an empty folder it would check nothing and
  // still pass.
  int loaded = 0;
  for (auto& f : fs::directory_iterator(fs::path(DREAMGUARD_CONTENT_DIR) / "anim")) {
    if (f.path().extension() != ".json") continue;
    // An asset name is the file name without folder or extension, so panel_pop.json is asked for
    // as "panel_pop".
    std::string name = f.path().stem().string();
    EXPECT_NO_THROW(assets.get<AnimatorController>(name)) << name;
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
  try {
    assets.get<AnimatorController>("no_such_animator");
    // ADD_FAILURE records the failure without throwing, so the handler below cannot swallow it.
    ADD_FAILURE() << "loaded a missing file";
  } catch (const AssetError& e) {
    // The request used the bare name, so the message must show the file that was looked for,
    // extension included.
    EXPECT_NE(std::string(e.what()).find("no_such_animator.json"), std::string::npos) << e.what();
  }
  // Later tests share this Assets instance, so they must find neither this folder nor the
  // controllers cached from it.
  assets.setContentDir(previous);
  assets.clearCache();
}

// A controller name stays inside content/anim/, as scene, prefab, sprite and sound names do: a valid
// controller file just outside the folder is refused by a relative or an absolute name.
TEST(AnimatorControllerAssets, NamesThatLeaveTheContentFolderAreRefused) {
  registerAnimTypes();
  namespace fs = std::filesystem;
  TempDir tmp;
  // The layout is outside.json next to content/, and inside.json within content/anim/. From
  // content/anim, "../../outside" climbs to the temporary root and would reach outside.json once
  // the extension is added.
  fs::create_directories(tmp.path() / "content" / "anim");
  // The file outside is a copy of a valid controller, so a refusal can only come from its name and
  // not from its contents.
  fs::copy_file(fs::path(DREAMGUARD_CONTENT_DIR) / "anim" / "panel_pop.json", tmp.path() / "outside.json");
  fs::copy_file(fs::path(DREAMGUARD_CONTENT_DIR) / "anim" / "panel_pop.json",
                tmp.path() / "content" / "anim" / "inside.json");
  Assets& assets = Assets::instance();
  auto previous = assets.contentDir();
  assets.setContentDir(tmp.path() / "content");
  assets.clearCache();
  // Loading a plain name first proves that the temporary folder is in use; otherwise the refusals
  // below could have another cause.
  EXPECT_NO_THROW(assets.get<AnimatorController>("inside"));
  // "a/../../../outside" steps into a folder and out again, so it leads to the same file as the
  // first name. "./inside" points at a file that really is in the folder and is still refused, so
  // the rule is about the form of the name and not only about where it ends up.
  for (const std::string& name :
       {std::string("../../outside"), (tmp.path() / "outside").string(), std::string("a/../../../outside"),
        std::string("./inside"), std::string("")}) {
    try {
      assets.get<AnimatorController>(name);
      ADD_FAILURE() << "loaded \"" << name << "\"";
    } catch (const AssetError& e) {
      // A missing file raises AssetError too, so the type alone proves little; the text shows that
      // the name itself was turned down.
      EXPECT_NE(std::string(e.what()).find("not a name inside the content folder"), std::string::npos)
          << e.what();
    }
  }
  assets.setContentDir(previous);
  assets.clearCache();
}
