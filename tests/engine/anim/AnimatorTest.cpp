/*
 * Runs an Animator inside an AnimWorld, frame by frame, and checks the events it fires, the states
 * it moves through, the values its tracks write and the clock it follows. A test builds the world
 * from inline JSON, changes parameters or settings, ticks a number of 0.1 s frames, and then reads
 * the animator, the EventLog or the animated objects. Parameter changes act on the state at the
 * next tick, so the order of setter calls and frames matters. Complaints are caught with a
 * LogCapture that is created just before the frames or calls it should watch.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// One clip of length 1 with events at its start, middle and end.
std::string eventClip(bool loop) {
  // The raw string stops right after "loop": and the code appends the boolean and the brackets
  // that close the state, the list and the whole object. No default state is named, so the
  // animator starts in the only one.
  return R"({
    "clips": {"c": {"length": 1, "events": [
      {"t": 0, "op": "Mark", "arg": "start"},
      {"t": 0.5, "op": "Mark", "arg": "mid"},
      {"t": 1, "op": "Mark", "arg": "end"}]}},
    "states": [{"name": "s", "clip": "c", "loop": )" +
         std::string(loop ? "true" : "false") + "}]}";
}

}  // namespace

TEST(AnimatorEvents, FireOncePerPassWhateverTheFrameLength) {
  struct Case {
    const char* what;
    bool loop;
    float speed;  // frames are 0.1 s: a speed of 7 moves 0.7 s of clip per frame
    int frames;
    int start, mid, end;
  };
  // The counts follow from the clip time covered. 25 frames at speed 1 cover 0 to 2.5: starts at
  // 0, 1 and 2, middles at 0.5, 1.5 and 2.5, ends at 1 and 2. Three frames at speed 7 cover 2.1,
  // which loses the third middle. Two frames at speed 25 cover 5.0: six starts from 0 to 5, and
  // five of each other event.
  const Case cases[] = {
      {"small frames, one pass", false, 1, 10, 1, 1, 1},    {"held at the end", false, 1, 40, 1, 1, 1},
      {"looping, 2.5 passes", true, 1, 25, 3, 3, 2},        {"frames jump over events", true, 7, 3, 3, 2, 2},
      {"a frame longer than a pass", true, 25, 2, 6, 5, 5},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps the journal and the clip time of one row out of the next.
    AnimWorld w(eventClip(c.loop));
    w.anim.speed = c.speed;
    w.frames(c.frames);
    EXPECT_EQ(w.log.count("Mark:start"), c.start) << c.what;
    EXPECT_EQ(w.log.count("Mark:mid"), c.mid) << c.what;
    EXPECT_EQ(w.log.count("Mark:end"), c.end) << c.what;
  }
}

// The first frame includes its start time, and the next one leaves out the time where the last one
// stopped. That way an event lying exactly on a frame boundary fires once and not twice.
TEST(AnimatorEvents, LoopBoundaryGivesEndThenNextStartInOneFrame) {
  AnimWorld w(eventClip(true));
  w.anim.speed = 7;
  w.frames(1);  // [0, 0.7]
  EXPECT_EQ(w.log.got, (std::vector<std::string>{"Mark:start", "Mark:mid"}));
  // Emptying the journal lets the next comparison cover the second frame alone, order included.
  w.log.got.clear();
  w.frames(1);  // (0.7, 1.4]: the end of pass 1 and the start of pass 2
  EXPECT_EQ(w.log.got, (std::vector<std::string>{"Mark:end", "Mark:start"}));
}

TEST(AnimatorEvents, PlayRestartsAndEventsFireAgain) {
  AnimWorld w(eventClip(false));
  // 1.5 s is well past the end of this one-second clip, so the state is being held when play() is
  // called.
  w.frames(15);
  ASSERT_EQ(w.log.count("Mark:end"), 1);
  w.anim.play("s");
  // This is read before another frame runs, so play() itself must rewind the time, even for the
  // state that is already current.
  EXPECT_EQ(w.anim.normalizedTime(), 0);
  w.frames(15);
  EXPECT_EQ(w.log.count("Mark:start"), 2);
  EXPECT_EQ(w.log.count("Mark:end"), 2);
}

TEST(AnimatorEvents, AnEventThatDisablesTheAnimatorStopsTheRestOfTheFrame) {
  AnimWorld w(eventClip(false));
  // The callback runs while the animator is still working through the frame's events, so it is
  // switched off from inside its own loop. "end" is due in the same frame and must be dropped.
  w.log.onMark = [&](const std::string& s) {
    if (s == "mid") w.anim.setEnabled(false);
  };
  w.anim.speed = 10;  // the whole clip in one frame
  w.frames(1);
  EXPECT_EQ(w.log.got, (std::vector<std::string>{"Mark:start", "Mark:mid"}));
  w.frames(3);
  EXPECT_EQ(w.log.got.size(), 2u);  // disabled: no evaluation at all
}

TEST(AnimatorEvents, EventWithoutArgumentAndMissingReceiver) {
  AnimWorld w(R"({
    "clips": {"c": {"length": 0.2, "events": [{"t": 0.1, "op": "Ping"}, {"t": 0.1, "op": "Nobody"}]}},
    "states": [{"name": "s", "clip": "c", "loop": true}]})");
  LogCapture log;
  w.frames(4);  // 0.4 s: two passes
  // The clip lasts 0.2 s and loops, so Ping is due at 0.1 and again at 0.3.
  EXPECT_EQ(w.log.count("Ping"), 2);
  int complaints = 0;
  // Adds 1 for a line that mentions the quoted name, whatever else it says.
  for (auto& l : log.lines()) complaints += l.find("\"Nobody\"") != std::string::npos;
  EXPECT_EQ(complaints, 1) << "a missing receiver is reported once, not every pass";
}

namespace {
// With no default state given, the first one listed, "idle", is where the animator starts. The
// only clip is half a second long and belongs to "hurt", so an exit time of 1, one full pass,
// means 0.5 s. There is no way out of "stage2" except the trigger.
const char* kStates = R"({
  "parameters": [
    {"name": "open", "type": "bool"},
    {"name": "level", "type": "float", "default": 1},
    {"name": "stage", "type": "int"},
    {"name": "hit", "type": "trigger"}
  ],
  "clips": {"short": {"length": 0.5}},
  "states": [
    {"name": "idle"}, {"name": "open"}, {"name": "high"}, {"name": "stage2"},
    {"name": "hurt", "clip": "short"}
  ],
  "transitions": [
    {"from": "any", "to": "hurt", "conditions": [{"param": "hit"}]},
    {"from": "hurt", "to": "idle", "exitTime": 1},
    {"from": "idle", "to": "open", "conditions": [{"param": "open", "op": "==", "value": true}]},
    {"from": "open", "to": "idle", "conditions": [{"param": "open", "op": "!=", "value": true}]},
    {"from": "idle", "to": "high", "conditions": [{"param": "level", "op": ">", "value": 2.5}]},
    {"from": "high", "to": "idle", "conditions": [{"param": "level", "op": "<", "value": 2.5}]},
    {"from": "idle", "to": "stage2", "conditions": [{"param": "stage", "op": "==", "value": 2}]}
  ]})";
}  // namespace

TEST(AnimatorTransitions, ParametersDriveStates) {
  AnimWorld w(kStates);
  w.frames(1);
  EXPECT_EQ(w.anim.currentState(), "idle");
  EXPECT_FLOAT_EQ(w.anim.getFloat("level"), 1);

  struct Step {
    std::function<void(Animator&)> act;
    const char* state;
  };
  // A frame takes at most one transition. When "open" turns false, level is already 3, yet that
  // frame ends in "idle" and only the following one goes on to "high". The step that does nothing
  // exists to show this. 2.5 has an exact float value, so the strict comparison with it is
  // reliable.
  const Step steps[] = {
      {[](Animator& a) { a.setBool("open", true); }, "open"},
      {[](Animator& a) { a.setFloat("level", 3); }, "open"},  // no transition from open on level
      {[](Animator& a) { a.setBool("open", false); }, "idle"},
      {[](Animator&) {}, "high"},                                // level is still 3
      {[](Animator& a) { a.setFloat("level", 2.5f); }, "high"},  // 2.5 < 2.5 does not hold
      {[](Animator& a) { a.setFloat("level", 2); }, "idle"},
      {[](Animator& a) { a.setInteger("stage", 2); }, "stage2"},
  };
  // The steps build on each other: a row starts from the state and the parameters that the rows
  // before it left behind.
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].act(w.anim);
    w.frames(1);
    EXPECT_EQ(w.anim.currentState(), steps[i].state) << "step " << i;
  }
}

TEST(AnimatorTransitions, TriggerIsConsumedByTheTransitionItFires) {
  AnimWorld w(kStates);
  w.frames(1);
  w.anim.setTrigger("hit");
  // A trigger reads as a bool that stays true until a transition uses it up or it is reset.
  EXPECT_TRUE(w.anim.getBool("hit"));
  w.frames(1);
  EXPECT_EQ(w.anim.currentState(), "hurt");
  EXPECT_FALSE(w.anim.getBool("hit"));
  // Exit time 1 of a 0.5 s clip: back to idle once it has played through, and it stays
  // there because the trigger was used up.
  w.frames(6);
  // Six frames are 0.6 s, enough to pass the end of the 0.5 s clip.
  EXPECT_EQ(w.anim.currentState(), "idle");
  w.frames(3);
  EXPECT_EQ(w.anim.currentState(), "idle");

  // Both calls come before the next frame, so no transition gets to see the trigger.
  w.anim.setTrigger("hit");
  w.anim.resetTrigger("hit");
  w.frames(1);
  EXPECT_EQ(w.anim.currentState(), "idle");
}

TEST(AnimatorTransitions, AnyStateTransitionDoesNotRestartItsOwnTarget) {
  AnimWorld w(R"({
    "parameters": [{"name": "on", "type": "bool"}],
    "clips": {"c": {"length": 10}},
    "states": [{"name": "off"}, {"name": "on", "clip": "c"}],
    "transitions": [{"from": "any", "to": "on", "conditions": [{"param": "on", "op": "==", "value": true}]}]})");
  w.anim.setBool("on", true);
  // The condition holds in all five frames. Re-entering the state would set its time back over and
  // over, and it could not reach 0.5 s. The clip is 10 s long, so its end plays no part.
  w.frames(5);
  EXPECT_EQ(w.anim.currentState(), "on");
  EXPECT_NEAR(w.anim.stateTime(), 0.5, 1e-4) << "re-entered every frame";
}

TEST(AnimatorTransitions, MisuseIsReportedOncePerName) {
  AnimWorld w(kStates);
  LogCapture log;
  // Nine wrong calls must leave three lines, one for each name.
  for (int i = 0; i < 3; ++i) {
    w.anim.setBool("missing", true);
    w.anim.setFloat("open", 1);  // a bool parameter
    w.anim.play("nowhere");
  }
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("no parameter \"missing\""));
  EXPECT_TRUE(log.contains("\"open\" is a bool parameter"));
  EXPECT_TRUE(log.contains("no state \"nowhere\""));
  EXPECT_TRUE(log.contains("\"animated\""));  // names the object
  // The float written to the bool parameter was refused and not converted to true.
  EXPECT_FALSE(w.anim.getBool("open"));
}

TEST(AnimatorLifecycle, ReEnablingStartsOverFromTheDefaultStateKeepingParameters) {
  AnimWorld w(R"({
    "parameters": [{"name": "go", "type": "bool"}],
    "clips": {"idle": {"length": 1, "events": [{"t": 0, "op": "Mark", "arg": "idle"}]}},
    "states": [{"name": "idle", "clip": "idle", "loop": true}, {"name": "run"}],
    "transitions": [{"from": "idle", "to": "run", "conditions": [{"param": "go", "op": "==", "value": true}]}]})");
  // The first frame enters "idle" at time 0 and fires the event for the first time.
  w.frames(1);
  w.anim.setBool("go", true);
  w.frames(1);
  ASSERT_EQ(w.anim.currentState(), "run");

  w.anim.setEnabled(false);
  EXPECT_EQ(w.anim.currentState(), "");
  // Set while the animator is disabled, and it must still count: if go had stayed true, the next
  // enabled frame would move on to "run" instead of staying in "idle".
  w.anim.setBool("go", false);
  w.frames(2);
  w.anim.setEnabled(true);
  w.frames(1);
  EXPECT_EQ(w.anim.currentState(), "idle");
  EXPECT_EQ(w.log.count("Mark:idle"), 2) << "the default state is entered again at time 0";

  // The same through the object's activation.
  w.anim.setBool("go", true);
  w.frames(1);
  // No frame runs between the two calls, so the restart must come from the change of activation
  // itself. "run" has no way out, and ending in "idle" is therefore only possible by starting
  // over.
  w.obj.setActive(false);
  w.obj.setActive(true);
  w.anim.setBool("go", false);
  w.frames(1);
  EXPECT_EQ(w.anim.currentState(), "idle");
}

// One clip covers the ways a track picks its target: the object itself, a child by path, a
// grandchild by a longer path, and a field with or without the component's name.
TEST(AnimatorTracks, PositionScaleColourAndFieldsInterpolate) {
  AnimWorld w(R"({
    "clips": {"c": {"length": 2, "tracks": [
      {"property": "localPosition", "keys": [{"t": 0, "value": [0, 0]}, {"t": 2, "value": [4, 2]}]},
      {"property": "localScale.x", "ease": "easeIn", "keys": [{"t": 0, "value": 0}, {"t": 2, "value": 1}]},
      {"property": "localRotation", "keys": [{"t": 0, "value": 0, "ease": "step"}, {"t": 2, "value": 90}]},
      {"path": "body", "property": "color", "keys": [{"t": 0, "value": "#000000"}, {"t": 2, "value": "#ffffff80"}]},
      {"path": "body", "component": "test.Tinted", "property": "alpha", "keys": [{"t": 0, "value": 1}, {"t": 2, "value": 0}]},
      {"path": "body", "property": "lit", "keys": [{"t": 0, "value": false}, {"t": 0.9, "value": true}]},
      {"path": "body/light", "property": "active", "keys": [{"t": 0, "value": true}, {"t": 0.5, "value": false}]}
    ]}},
    "states": [{"name": "s", "clip": "c"}]})");
  // The names and the nesting must match the track paths "body" and "body/light", and the objects
  // have to exist before the frames run.
  auto& body = w.engine.createObject("body", &w.obj);
  auto& tint = body.addComponent<Tinted>();
  auto& light = w.engine.createObject("light", &body);
  // The odd starting values tell written channels from untouched ones: x and y are overwritten, z
  // must survive.
  w.obj.transform().setLocalPosition({9, 9, 5});

  w.frames(10);  // t = 1
  Vec3 p = w.obj.transform().localPosition();
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4);
  EXPECT_EQ(p.z, 5) << "channels the track does not name are left alone";
  // Ease-in squares the progress: halfway through, 0.5 becomes 0.25.
  EXPECT_NEAR(w.obj.transform().localScale().x, 0.25, 1e-4);
  EXPECT_EQ(w.obj.transform().localScale().y, 1);
  // The first key has the "step" ease, so its value 0 is held until the next key at 2 s.
  EXPECT_EQ(w.obj.transform().localRotation(), 0);
  EXPECT_NEAR(tint.color.r, 0.5, 1e-4);
  EXPECT_NEAR(tint.color.b, 0.5, 1e-4);
  // A colour written without alpha digits counts as opaque, so alpha runs from 1 to 0x80, which is
  // 128/255. Halfway that is about 0.75.
  EXPECT_NEAR(tint.color.a, (1 + 128 / 255.f) / 2, 1e-4);
  EXPECT_NEAR(tint.alpha, 0.5, 1e-4);
  // Bools switch at their key and do not blend: the key at 0.9 has been passed at 1 s.
  EXPECT_TRUE(tint.lit);
  EXPECT_FALSE(light.activeSelf());

  // 25 frames make 2.5 s, past the 2 s clip, which does not loop, so the last keys apply.
  w.frames(15);  // held at the end
  EXPECT_NEAR(w.obj.transform().localPosition().x, 4, 1e-5);
  EXPECT_EQ(w.obj.transform().localRotation(), 90);
  EXPECT_NEAR(tint.color.a, 128 / 255.f, 1e-5);
}

TEST(AnimatorTracks, ATrackThatFindsNothingIsReportedOnce) {
  AnimWorld w(R"({
    "clips": {"c": {"length": 1, "tracks": [
      {"path": "gone", "property": "localRotation", "keys": [{"t": 0, "value": 1}]},
      {"property": "color", "keys": [{"t": 0, "value": "#ff0000"}]},
      {"property": "lit", "keys": [{"t": 0, "value": 1}]}]}},
    "states": [{"name": "s", "clip": "c", "loop": true}]})");
  // With this component the colour track works. "lit" is found too, but its key is the number 1,
  // which a bool field does not accept.
  w.obj.addComponent<Tinted>();
  LogCapture log;
  w.frames(5);
  // Five frames and two faulty tracks give two lines, not ten.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("no descendant \"gone\""));
  EXPECT_TRUE(log.contains("\"lit\" needs true/false keys"));
  // The faulty tracks do not stop the good one in the same clip.
  EXPECT_EQ(w.obj.getComponent<Tinted>()->color, (Color{1, 0, 0, 1}));
}

TEST(AnimatorTime, UpdateModeChoosesScaledOrUnscaledTime) {
  for (const char* mode : {"scaled", "unscaled"}) {
    AnimWorld w(R"({"clips": {"c": {"length": 10}}, "states": [{"name": "s", "clip": "c"}]})");
    w.anim.updateMode = mode;
    // At scale 0 scaled time stands still, while five unscaled frames still add 0.5 s.
    Time::setScale(0);
    w.frames(5);
    EXPECT_NEAR(w.anim.stateTime(), std::string(mode) == "unscaled" ? 0.5 : 0, 1e-4) << mode;
  }
}

// The animator's speed, the state's speed and the speed parameter give 0.5 * 2 * 3 = 3 clip
// seconds per second. Ten frames are one second, so the state time is 3, or 0.03 of the 100 s
// clip.
TEST(AnimatorTime, SpeedsMultiply) {
  AnimWorld w(R"({
    "parameters": [{"name": "fuse", "type": "float", "default": 1}],
    "clips": {"c": {"length": 100}},
    "states": [{"name": "s", "clip": "c", "speed": 2, "speedParameter": "fuse"}]})");
  w.anim.speed = 0.5f;
  w.anim.setFloat("fuse", 3);
  w.frames(10);
  EXPECT_NEAR(w.anim.stateTime(), 3, 1e-4);
  EXPECT_NEAR(w.anim.normalizedTime(), 0.03, 1e-5);
}
