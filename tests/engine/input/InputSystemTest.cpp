/*
 * Pushes raw events into an input system, steps the engine one frame at a time and checks what the
 * Input functions report. Events wait in the system until the next frame, so a test first pushes
 * and then calls frame. What a frame reports holds until the next one. The later tests follow
 * events that go beyond touches: pausing, quitting, and calls to operations of components.
 */
#include <gtest/gtest.h>

#include "InputRig.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

using namespace eng;
using S = std::vector<std::string>;

TEST(InputSystem, TouchPhasesOverFrames) {
  InputRig r;
  // What is pushed before a frame, and the touches and movement expected after it.
  struct Step {
    std::vector<RawEvent> push;
    S touches;
    Vec2 delta;
  };
  std::vector<Step> steps = {
      {{RawEvent::down(3, {10, 20})}, {"3:Began@10,20"}, {0, 0}},
      {{RawEvent::move(3, {15, 22})}, {"3:Moved@15,22"}, {5, 2}},
      {{}, {"3:Stationary@15,22"}, {0, 0}},
      {{RawEvent::move(3, {15, 22})}, {"3:Stationary@15,22"}, {0, 0}},  // a move to the same place
      {{RawEvent::move(3, {18, 22}), RawEvent::move(3, {20, 30})}, {"3:Moved@20,30"}, {5, 8}},  // summed
      {{RawEvent::up(3, {21, 30})}, {"3:Ended@21,30"}, {1, 0}},
      {{}, {}, {}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    for (auto& e : steps[i].push) r.input.push(e);
    r.frame();
    EXPECT_EQ(touchLog(), steps[i].touches) << "frame " << i;
    // The last step has no touch left, so its delta is not looked at.
    if (Input::touchCount() == 1) {
      // Moves within one frame add up: from 15,22 by way of 18,22 to 20,30 gives 3 + 2 = 5 across
      // and 8 up or down.
      EXPECT_EQ(Input::touch(0).deltaPosition, steps[i].delta) << "frame " << i;
      EXPECT_EQ(Input::touch(0).startPosition, (Vec2{10, 20}));
    }
  }
  // With no touches even index 0 is out of range, and the call throws rather than returning an
  // empty touch.
  EXPECT_THROW(Input::touch(0), std::out_of_range);
}

TEST(InputSystem, APointerChangesPhaseOncePerFrame) {
  InputRig r;
  // A whole tap, and a second finger's down-move, inside one frame.
  r.input.push(RawEvent::down(0, {5, 5}));
  r.input.push(RawEvent::up(0, {5, 5}));
  r.input.push(RawEvent::down(1, {50, 50}));
  r.input.push(RawEvent::move(1, {60, 50}));
  r.frame();
  // The up and the move are held back, not lost. Each pointer shows Began for a full frame, so
  // code that looks once per frame cannot miss a short tap.
  EXPECT_EQ(touchLog(), (S{"0:Began@5,5", "1:Began@50,50"}));
  r.frame();
  EXPECT_EQ(touchLog(), (S{"0:Ended@5,5", "1:Moved@60,50"}));
  // The same id again right after it ended starts a new touch a frame later.
  r.input.push(RawEvent::down(0, {7, 7}));
  r.frame();
  // Touch 1 is now first: the ended touch 0 was dropped, and the new one joins at the end of the
  // list.
  EXPECT_EQ(touchLog(), (S{"1:Stationary@60,50", "0:Began@7,7"}));
}

TEST(InputSystem, PointerZeroIsTheMouse) {
  InputRig r;
  struct Step {
    RawEvent e;
    // The state expected of button 0 after the frame: held down, pressed in this frame, released
    // in this frame.
    bool held, down, up;
    int touches;
    Vec2 mouse;
  };
  // One event per frame. In the last step the count stays at 1 because touch 0 ended in the frame
  // before and is gone, while finger 2 has just begun.
  std::vector<Step> steps = {
      {RawEvent::pointer(RawEvent::Kind::MouseMove, 0, {3, 4}), false, false, false, 0, {3, 4}},
      {RawEvent::pointer(RawEvent::Kind::MouseButtonDown, 0, {8, 9}), true, true, false, 1, {8, 9}},
      {RawEvent::move(0, {10, 9}), true, false, false, 1, {10, 9}},
      {RawEvent::up(0, {11, 9}), false, false, true, 1, {11, 9}},
      {RawEvent::down(2, {99, 99}), false, false, false, 1, {11, 9}},  // another finger: touch only
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    r.input.push(steps[i].e);
    r.frame();
    EXPECT_EQ(Input::mouseButton(0), steps[i].held) << i;
    EXPECT_EQ(Input::mouseButtonDown(0), steps[i].down) << i;
    EXPECT_EQ(Input::mouseButtonUp(0), steps[i].up) << i;
    EXPECT_EQ(Input::touchCount(), steps[i].touches) << i;
    EXPECT_EQ(Input::mousePosition(), steps[i].mouse) << i;
  }
  // The right button is a mouse button and nothing else.
  r.input.push(RawEvent::pointer(RawEvent::Kind::MouseButtonDown, 1, {1, 1}));
  r.frame();
  EXPECT_TRUE(Input::mouseButton(1) && Input::mouseButtonDown(1));
  // Finger 2 is still down from the last step, and the right button has added no touch beside it.
  EXPECT_EQ(touchLog(), (S{"2:Stationary@99,99"}));
}

namespace {
// Keeps each pause value in order, so a repeated notice would show as an extra entry.
struct PauseProbe : Component {
  std::vector<bool> got;
  void onAppPause(bool p) override { got.push_back(p); }
};
}  // namespace

TEST(InputSystem, BackgroundCancelsTouchesAndPausesOnce) {
  InputRig r;
  auto& probe = r.engine.createObject("p").addComponent<PauseProbe>();
  r.frame();
  r.input.push(RawEvent::down(0, {1, 1}));
  r.frame();
  r.input.push(RawEvent::simple(RawEvent::Kind::AppBackground));
  r.input.push(RawEvent::simple(RawEvent::Kind::AppBackground));  // focus lost and background
  r.frame();
  EXPECT_EQ(touchLog(), (S{"0:Canceled@1,1"}));
  // A cancelled touch also releases the mouse button, so nothing stays held while the app is away.
  EXPECT_TRUE(Input::mouseButtonUp(0));
  EXPECT_FALSE(Input::mouseButton(0));
  r.input.push(RawEvent::up(0, {1, 1}));  // the platform's late up is stray
  r.input.push(RawEvent::simple(RawEvent::Kind::AppForeground));
  r.input.push(RawEvent::simple(RawEvent::Kind::AppForeground));
  r.frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Two background events give one pause and two foreground events give one resume: only a change
  // of state is passed on.
  EXPECT_EQ(probe.got, (std::vector<bool>{true, false}));
}

TEST(InputSystem, BackAndQuit) {
  InputRig r;
  r.input.push(RawEvent::simple(RawEvent::Kind::Back));
  r.frame();
  EXPECT_TRUE(Input::backPressed());
  // Back lasts for a single frame and does not ask the engine to quit.
  r.frame();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_FALSE(r.engine.quitRequested());
  r.input.push(RawEvent::simple(RawEvent::Kind::Quit));
  r.frame();
  EXPECT_TRUE(Input::quitRequested());
  // The request reaches the engine itself, not only the Input functions.
  EXPECT_TRUE(r.engine.quitRequested());
}

namespace {
struct Target : Component {
  std::vector<std::string> got;
  void Ping() { got.push_back("ping"); }
  void Level(int n) { got.push_back("level " + std::to_string(n)); }
  // Operations are called by these names, so one that is not listed here cannot be reached by an
  // event.
  static void describe(TypeBuilder<Target>& b) { b.op("Ping", &Target::Ping).op("Level", &Target::Level); }
};
}  // namespace

TEST(InputSystem, CallsFindTheirObjectByPathNameOrTag) {
  // The type has to be registered before the calls are handled, as its operations are looked up by
  // name. The name differs from the "Target" of the data tests.
  ComponentTypes::global().add<Target>("test.InputTarget");
  InputRig r;
  auto& root = r.engine.createObject("Root");
  auto& child = r.engine.createObject("Child", &root);
  child.setTag("Special");
  auto& onRoot = root.addComponent<Target>();
  auto& onChild = child.addComponent<Target>();
  // Four ways to name the object: a path to a root, a path to a child, a bare name, and a tag
  // after "tag:". All are handled in one frame in the order pushed, which gives the child "level
  // 3", "ping", "level 4".
  r.input.push(RawEvent::call("/Root", "Ping"));
  r.input.push(RawEvent::call("/Root/Child", "Level", 3));
  r.input.push(RawEvent::call("Child", "Ping"));
  r.input.push(RawEvent::call("tag:Special", "Level", 4));
  r.frame();
  EXPECT_EQ(onRoot.got, (S{"ping"}));
  EXPECT_EQ(onChild.got, (S{"level 3", "ping", "level 4"}));

  // Must be open before the frame, since the calls fail while they are handled and not when they
  // are pushed.
  LogCapture log;
  RawEvent missing = RawEvent::call("/Nobody", "Ping");
  missing.origin = "play.txt:7";
  r.input.push(missing);
  r.input.push(RawEvent::call("/Root", "Unknown"));
  // Neither failure throws, and the first does not stop the second from being handled: both leave
  // their text in the log.
  r.frame();
  EXPECT_TRUE(log.contains("play.txt:7")) << "the error names the script line";
  EXPECT_TRUE(log.contains("/Nobody"));
  EXPECT_TRUE(log.contains("Unknown"));
}

TEST(InputSystem, WithoutASystemEverythingIsIdle) {
  // Each rig removes its system when it goes out of scope, so none is left here, and the Input
  // functions must answer without one.
  EXPECT_EQ(InputSystem::instance(), nullptr);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::mouseButton(0) || Input::backPressed() || Input::quitRequested() ||
               Input::isOverInterface(0));
}
