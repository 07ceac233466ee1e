/*
 * Checks the text format of input scripts, from parsing to playing. Strings go straight into
 * `parse`, and the tests compare either the events it returns or the message of the ScriptError it
 * throws; a further test asks `load` for a missing file. The last test joins both halves: a script
 * is written to disk, loaded, added as an input source and played frame by frame, and the touches
 * and component calls it causes are compared with a table.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "InputRig.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"

using namespace eng;
using K = RawEvent::Kind;

TEST(ScriptedInput, ParsesEveryAction) {
  auto s = ScriptedInput::parse(
      "# a comment\n"
      "\n"
      "0.5 down 640 360\n"
      "0.6 move 700.5 300   # trailing comment\n"
      "0.8 up 700 300 id=2\n"
      "1 tap 10 20 id=1\n"
      "1 cancel id=1\n"
      "1.0 call /Canvas/Start Press\n"
      "1.0 call Game SetLevel 3\n"
      "1.0 call Game Speed 2.5\n"
      "1.0 call Game Flag false\n"
      "1.0 call Game Say \"two words # not a comment\"\n"
      "1.0 call Game Say bare\n"
      "2 back\n"
      "3 background\n"
      "4 foreground\r\n"
      "5 quit\n",
      "t.txt");
  const auto& l = s->lines();
  // The text holds 15 statements but gives 16 events, because `tap` becomes a down and an up. This
  // is an ASSERT because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(l.size(), 16u);
  struct Want {
    double time;
    K kind;
    int id;
    Vec2 pos;
  };
  // Rows 3 and 4 are the two halves of the tap, with the same time, id and position. A line
  // without id= gets id 0, and a cancel carries no position.
  std::vector<Want> want = {
      {0.5, K::PointerDown, 0, {640, 360}}, {0.6, K::PointerMove, 0, {700.5f, 300}},
      {0.8, K::PointerUp, 2, {700, 300}},   {1, K::PointerDown, 1, {10, 20}},
      {1, K::PointerUp, 1, {10, 20}},       {1, K::PointerCancel, 1, {}},
  };
  for (size_t i = 0; i < want.size(); ++i) {
    // Times are compared exactly, so "0.6" has to parse to the same double as the literal 0.6.
    EXPECT_EQ(l[i].time, want[i].time) << i;
    EXPECT_EQ(l[i].event.kind, want[i].kind) << i;
    EXPECT_EQ(l[i].event.id, want[i].id) << i;
    EXPECT_EQ(l[i].event.position, want[i].pos) << i;
  }
  EXPECT_EQ(l[6].event.target, "/Canvas/Start");
  EXPECT_EQ(l[6].event.op, "Press");
  EXPECT_EQ(kindOf(l[6].event.arg), ValueKind::None);
  // An argument takes its type from its spelling: 3 is an int, 2.5 a float, false a bool, and
  // other text a string. Quotes keep spaces and # inside the value.
  EXPECT_EQ(l[7].event.arg, Value(3));
  EXPECT_EQ(l[8].event.arg, Value(2.5f));
  EXPECT_EQ(l[9].event.arg, Value(false));
  EXPECT_EQ(l[10].event.arg, Value(std::string("two words # not a comment")));
  EXPECT_EQ(l[11].event.arg, Value(std::string("bare")));
  EXPECT_EQ(l[12].event.kind, K::Back);
  EXPECT_EQ(l[13].event.kind, K::AppBackground);
  // The foreground line ends in \r\n, so the carriage return must not become part of the action's
  // name.
  EXPECT_EQ(l[14].event.kind, K::AppForeground);
  EXPECT_EQ(l[15].event.kind, K::Quit);
  EXPECT_EQ(l[7].event.origin, "t.txt:9");
  EXPECT_EQ(s->endTime(), 5);
}

TEST(ScriptedInput, ErrorsNameTheLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  std::vector<Case> cases = {
      {"abc down 1 2", "s.txt:1: expected a time"},
      {"-1 down 1 2", "s.txt:1: expected a time in seconds (0 or more)"},
      {"# ok\n1.0", "s.txt:2: expected an action after the time"},
      {"1 jump", "s.txt:1: unknown action \"jump\""},
      {"1 down 5", "s.txt:1: \"down\" expects x and y"},
      {"1 move x 5", "s.txt:1: \"move\" expects x in window pixels, got \"x\""},
      {"1 up 5 nan", "s.txt:1: \"up\" expects y in window pixels, got \"nan\""},
      {"1 down 1 2 3", "s.txt:1: unexpected \"3\" after \"down\""},
      {"1 tap 1 2 id=-1", "s.txt:1: id= expects a whole number of 0 or more"},
      {"1 call Game", "s.txt:1: \"call\" expects an object"},
      {"1 call Game Op 1 2", "s.txt:1: unexpected \"2\": \"call\" takes at most one argument"},
      {"1 call Game Op 1.2.3", "s.txt:1: the argument \"1.2.3\" looks like a number"},
      {"1 call Game Op \"open", "s.txt:1: the quoted string is not closed"},
      {"1 back now", "s.txt:1: unexpected \"now\" after \"back\""},
      {"2 back\n1 back", "s.txt:2: time 1 is earlier than the line before (2)"},
  };
  for (auto& c : cases) {
    try {
      ScriptedInput::parse(c.text, "s.txt");
      // Reached only when `parse` did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ScriptedInput, LoadNamesAMissingFile) {
  try {
    ScriptedInput::load("no-such-dir/play.txt");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-dir/play.txt"), std::string::npos) << e.what();
  }
}

namespace {
// Target for the script's `call` line: `describe` exposes Hit under the name by which the script
// asks for it.
struct Counter : Component {
  int hits = 0;
  void Hit() { ++hits; }
  static void describe(TypeBuilder<Counter>& b) { b.op("Hit", &Counter::Hit); }
};
}  // namespace

TEST(ScriptedInput, PlaysEachLineInTheFirstFrameAtOrAfterItsTime) {
  ComponentTypes::global().add<Counter>("test.ScriptCounter");
  auto path = std::filesystem::temp_directory_path() / "dreamguard-input-script-test.txt";
  {
    // The inner block closes the stream, which writes out its buffer before `load` opens the file.
    std::ofstream f(path);
    f << "0.05 tap 100 200\n0.10 call Box Hit\n0.10 down 1 1 id=4\n";
  }
  InputRig r;
  auto& counter = r.engine.createObject("Box").addComponent<Counter>();
  r.input.addSource(ScriptedInput::load(path.string()));
  std::filesystem::remove(path);
  Time::setScale(0);  // real time drives scripts, so a paused game still plays them
  std::vector<std::vector<std::string>> seen;
  std::vector<int> hits;
  for (int i = 0; i < 8; ++i) {
    r.frame();  // 1/60 s: frame 3 starts at 0.05, frame 6 at 0.1
    seen.push_back(touchLog());
    hits.push_back(counter.hits);
  }
  // The time scale is global, so it is set back for the tests that run after this one.
  Time::setScale(1);
  using S = std::vector<std::string>;
  // One row per frame. Both halves of the tap are due at 0.05, yet the release shows one frame
  // after the press, so the game sees Began and Ended apart. Finger 4 is not lifted by the script
  // and stays Stationary.
  std::vector<S> want = {{},
                         {},
                         {"0:Began@100,200"},
                         {"0:Ended@100,200"},
                         {},
                         {"4:Began@1,1"},
                         {"4:Stationary@1,1"},
                         {"4:Stationary@1,1"}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(hits, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1}));
  EXPECT_TRUE(r.input.sourcesFinished());
}
