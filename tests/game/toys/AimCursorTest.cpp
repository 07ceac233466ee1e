// The aim marker of the finger-adjusted controls, on a real level with the toy in play.
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunAngleCtrl.h"
#include "support/RealScenes.h"

namespace {

// Drives the marker through raw touch events, so positions are chosen in world units and converted
// to screen points by the current main camera.
class AimCursor : public RealScenes {
 protected:
  // Starts the night and waits until the toy can be aimed.
  scr_gunAngleCtrl* startNight(int controls) {
    // Saved before the level opens, so the setting is in place whenever the scene reads it.
    store->saveInt(keys::setting_controller, controls);
    open("level_3");
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    // Waits for both the toy and open interaction, for at most 600 frames. Running out gives null,
    // which callers must assert on.
    for (int guard = 0; guard < 60 * 10; ++guard) {
      frames(1);
      auto* aim = engine.findObjectOfType<scr_gunAngleCtrl>();
      if (aim && scr_sceneManager::interactionOn) return aim;
    }
    return nullptr;
  }
  eng::GameObject* cursor() { return engine.findWithTag("cursor"); }
  bool cursorShown() {
    auto* c = cursor();
    // An inactive object, an inactive parent or a disabled sprite each count as hidden.
    return c && c->activeInHierarchy() && c->getComponent<eng::SpriteRenderer>()->enabled();
  }
};

TEST_F(AimCursor, FollowsTheAimAboveTheFingerWhileItAims) {
  scr_gunAngleCtrl* aim = startNight(2);
  ASSERT_NE(aim, nullptr);
  EXPECT_FALSE(cursorShown());
  const eng::Vec2 fingers[] = {{2, -1}, {-3, 0.5f}};
  input->push(eng::RawEvent::down(0, eng::Camera::main()->worldToScreen(fingers[0])));
  frames(1);
  for (const eng::Vec2 finger : fingers) {
    // The first move repeats the point of the touch; the second crosses to the other side, so the
    // marker has to follow and not just appear.
    input->push(eng::RawEvent::move(0, eng::Camera::main()->worldToScreen(finger)));
    frames(2);
    ASSERT_TRUE(cursorShown());
    const eng::Vec3 p = cursor()->transform().position();
    EXPECT_NEAR(p.x, finger.x, 0.02);
    // Only the height is shifted: a finger at (2, -1) puts the marker at x 2 and y -1 plus
    // kFingerOffset.
    EXPECT_NEAR(p.y, finger.y + scr_gunAngleCtrl::kFingerOffset, 0.02);
  }
  input->push(eng::RawEvent::up(0, eng::Camera::main()->worldToScreen(fingers[1])));
  frames(2);
  EXPECT_FALSE(cursorShown());
}

TEST_F(AimCursor, StaysHiddenWithTheFingerUnderTheAim) {
  // The same touch as with setting 2, but under setting 1 no marker may appear.
  ASSERT_NE(startNight(1), nullptr);
  input->push(eng::RawEvent::down(0, eng::Camera::main()->worldToScreen({2, -1})));
  frames(3);
  EXPECT_FALSE(cursorShown());
}

}  // namespace
