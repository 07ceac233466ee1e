/*
 * Feeds hand-made SDL events through a real queue and checks what the input layer makes of them.
 * The fixture opens a window on the dummy driver and hands the event source to the rig; each test
 * then pushes events, calls rig.frame() to have them consumed, and reads touchLog() or the Input
 * and engine state. Log entries read "pointer:phase@x,y" in window pixels. Pushed events wait in
 * the queue until the next frame, so pushes made between two frames are seen together.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "InputRig.h"
#include "engine/input/SdlEventSource.h"

using namespace eng;
using S = std::vector<std::string>;

namespace {
// A real SDL event queue on the dummy video driver, with an 800 x 600 window.
struct SdlInput : ::testing::Test {
  SDL_Window* window = nullptr;
  InputRig rig;
  SdlEventSource* source = nullptr;
  int fullscreenToggles = 0;

  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // A fatal failure here skips the test body but still runs TearDown, which is why TearDown
    // checks the window for null.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    window = SDL_CreateWindow("t", 0, 0, 800, 600, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    auto s = std::make_unique<SdlEventSource>(window);
    s->onToggleFullscreen = [this] { ++fullscreenToggles; };
    source = s.get();
    rig.input.addSource(std::move(s));
    // Opening the window queues events of its own; pumping and then flushing them lets the first
    // frame see just what the test pushes.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  Uint32 windowId() const { return SDL_GetWindowID(window); }
  void mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = windowId();
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = windowId();
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // x and y are fractions of the window, as SDL reports fingers, not pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = windowId();
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  void windowEvent(Uint8 ev) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    e.window.windowID = windowId();
    SDL_PushEvent(&e);
  }
};
}  // namespace

TEST_F(SdlInput, MouseAndFingersBecomePointers) {
  mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);  // synthesised from a touch: ignored
  // 0.5 * 800 = 400 and 0.25 * 600 = 150. The mouse already holds pointer 0, so the finger gets 1.
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  rig.frame();
  EXPECT_EQ(touchLog(), (S{"0:Began@100,50", "1:Began@400,150"}));
  EXPECT_TRUE(Input::mouseButtonDown(0));

  mouse(SDL_MOUSEMOTION, 120, 60);
  finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f);
  rig.frame();
  EXPECT_EQ(touchLog(), (S{"0:Moved@120,60", "1:Moved@600,300"}));

  mouse(SDL_MOUSEBUTTONUP, 120, 60);
  finger(SDL_FINGERUP, 77, 0.75f, 0.5f);
  rig.frame();
  EXPECT_EQ(touchLog(), (S{"0:Ended@120,60", "1:Ended@600,300"}));

  // With the mouse up, a lone finger is pointer 0 (and so mouse button 0), as on a phone.
  mouse(SDL_MOUSEMOTION, 300, 300);
  finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
  rig.frame();
  EXPECT_EQ(touchLog(), (S{"0:Began@80,60"}));
  EXPECT_TRUE(Input::mouseButton(0));
  // The mouse cannot take pointer 0 from the finger.
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // Press and release both fall in one frame; the finger has not moved, so its entry is Stationary
  // and no mouse entry appears.
  mouse(SDL_MOUSEBUTTONUP, 10, 10);
  rig.frame();
  EXPECT_EQ(touchLog(), (S{"0:Stationary@80,60"}));
}

TEST_F(SdlInput, KeysAndWindowEvents) {
  key(SDLK_ESCAPE);
  key(SDLK_F11);
  rig.frame();
  EXPECT_TRUE(Input::backPressed());
  EXPECT_EQ(fullscreenToggles, 1);

  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  rig.frame();
  // Losing focus cancels the held pointer at its last position, without any button-up event.
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  rig.frame();
  EXPECT_TRUE(rig.input.appInBackground());
  EXPECT_EQ(touchLog(), (S{"0:Canceled@10,10"}));
  // The button was released elsewhere: the next press is a fresh touch.
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  rig.frame();
  EXPECT_FALSE(rig.input.appInBackground());
  EXPECT_EQ(touchLog(), (S{"0:Began@20,20"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  rig.frame();
  EXPECT_TRUE(rig.engine.quitRequested());
}
