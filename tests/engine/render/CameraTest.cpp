#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/CoverWindow.h"
#include "engine/render/Screen.h"

using namespace eng;

namespace {

struct ScreenCase {
  int w, h;
  Rect viewport;  // expected letterbox for 16:9
};

// Wider screens get bars left and right, taller ones above and below.
const ScreenCase kScreens[] = {
    {1280, 720, {0, 0, 1280, 720}},    {1920, 1080, {0, 0, 1920, 1080}},  {2400, 1080, {240, 0, 1920, 1080}},
    {1080, 1920, {0, 656, 1080, 608}}, {1000, 1000, {0, 218, 1000, 563}},
};

class CameraTest : public RenderFixture {
 protected:
  ~CameraTest() override { Screen::setSize({1920, 1080}); }
};

}  // namespace

TEST_F(CameraTest, LetterboxesTheWorldAndRoundTripsPoints) {
  Camera& cam = addCamera();
  cam.transform().setPosition({3, -2, 0});
  for (const ScreenCase& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen::setSize({float(s.w), float(s.h)});
    Rect vp = Screen::viewport();
    EXPECT_FLOAT_EQ(vp.x, s.viewport.x);
    EXPECT_FLOAT_EQ(vp.y, s.viewport.y);
    EXPECT_FLOAT_EQ(vp.w, s.viewport.w);
    EXPECT_FLOAT_EQ(vp.h, s.viewport.h);

    // The viewport spans exactly the 10 units high world around the camera.
    Vec2 topLeft = cam.screenToWorld({vp.x, vp.y});
    Vec2 bottomRight = cam.screenToWorld({vp.x + vp.w, vp.y + vp.h});
    EXPECT_NEAR(topLeft.y, -2 + 5, 1e-4);
    EXPECT_NEAR(bottomRight.y, -2 - 5, 1e-4);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 10 * 16.f / 9.f, 0.02);
    EXPECT_NEAR((topLeft.x + bottomRight.x) / 2, 3, 0.01);
    Vec2 mid = cam.worldToScreen({3, -2});
    EXPECT_NEAR(mid.x, vp.x + vp.w / 2, 1e-3);
    EXPECT_NEAR(mid.y, vp.y + vp.h / 2, 1e-3);

    for (Vec2 w : {Vec2{3, -2}, Vec2{-5.5f, 2.25f}, Vec2{11, -6.9f}, Vec2{0, 0}}) {
      Vec2 back = cam.screenToWorld(cam.worldToScreen(w));
      EXPECT_NEAR(back.x, w.x, 1e-4);
      EXPECT_NEAR(back.y, w.y, 1e-4);
    }
    for (Vec2 px : {Vec2{0, 0}, Vec2{vp.x + 17, vp.y + 5}, Vec2{float(s.w) - 1, float(s.h) - 1}}) {
      Vec2 back = cam.worldToScreen(cam.screenToWorld(px));
      EXPECT_NEAR(back.x, px.x, 1e-2);
      EXPECT_NEAR(back.y, px.y, 1e-2);
    }
  }
}

TEST_F(CameraTest, SizeAspectAndShakeChangeTheMapping) {
  Camera& cam = addCamera();
  Screen::setSize({1920, 1080});
  cam.orthographicSize = 2.5f;  // 5 units high: twice the pixels per unit
  EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 216);
  cam.aspect = 4.f / 3.f;
  EXPECT_FLOAT_EQ(cam.viewport().x, 240);
  EXPECT_FLOAT_EQ(cam.viewport().w, 1440);

  Vec2 before = cam.worldToScreen({1, 1});
  cam.setShakeOffset({0.5f, 0});
  Vec2 after = cam.worldToScreen({1, 1});
  EXPECT_NEAR(after.x, before.x - 0.5f * 216, 1e-3);
  Vec2 back = cam.screenToWorld(after);  // a touch lands on what is shown there
  EXPECT_NEAR(back.x, 1, 1e-4);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Screen::setSize({2400, 1080});
  EXPECT_FLOAT_EQ(Screen::viewport().x, 240);  // no camera: the 16:9 default

  Camera& off = addCamera();
  off.setEnabled(false);
  Camera& hidden = addCamera();
  hidden.gameObject().setActive(false);
  Camera& live = addCamera();
  live.aspect = 2;
  Camera& later = addCamera();
  EXPECT_EQ(Camera::main(), &live);
  EXPECT_FLOAT_EQ(Screen::viewport().x, 120);  // the main camera's aspect
  live.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &later);
}

TEST_F(CameraTest, NonsenseFieldsAreReportedAndReplaced) {
  LogCapture log;
  Staging st(engine);
  auto& o = st.create("view");
  auto& cam = o.addComponent<Camera>();
  cam.orthographicSize = -1;
  cam.aspect = 0;
  engine.commit(st);
  EXPECT_TRUE(log.contains("\"view\": orthographicSize must be positive, was -1"));
  EXPECT_TRUE(log.contains("aspect must be positive"));
  EXPECT_FLOAT_EQ(cam.orthographicSize, Camera::kDefaultSize);
  EXPECT_FLOAT_EQ(cam.aspect, Camera::kDefaultAspect);
}

// A tint sized for the 16:9 view would leave the sides of a wide window (and the top and bottom
// of a tall one) untinted where a window-filling camera shows the world.
TEST_F(CameraTest, ACoverWindowTintCoversWhatTheCameraShowsAndFollowsIt) {
  registerRenderTypes();
  writeArt("tint", solidSvg("#ff0000", 160, 90));
  struct Case {
    int w, h;
    bool fillWindow;
    Vec2 edge;        // a pixel at the window's edge
    bool edgeTinted;  // the camera draws there
  };
  const Case cases[] = {
      {400, 180, true, {2, 90}, true},
      {180, 400, true, {90, 2}, true},
      {400, 180, false, {2, 90}, false},  // bars: nothing of the world shows there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) +
                 (c.fillWindow ? " filled" : " letterboxed"));
    RenderSystem& rs = renderer(c.w, c.h);
    Camera& cam = addCamera({0, 0, 1, 1});
    cam.fillWindow = c.fillWindow;
    cam.transform().setPosition({40, -3, -10});  // the tint follows wherever the camera looks
    SpriteRenderer& tint = addSprite("tint", {0, 0});
    tint.gameObject().addComponent<CoverWindow>();
    engine.tick(1.0 / 60);
    PixelImage img = rs.capture();
    EXPECT_TRUE(near(pixelAt(img, {c.w / 2.f, c.h / 2.f}), {1, 0, 0, 1}));
    EXPECT_TRUE(near(pixelAt(img, c.edge), c.edgeTinted ? Color{1, 0, 0, 1} : rs.letterboxColor()));
    EXPECT_TRUE(near(pixelAt(img, {c.w - 1.f - c.edge.x, c.h - 1.f - c.edge.y}),
                     c.edgeTinted ? Color{1, 0, 0, 1} : rs.letterboxColor()));
    engine.destroyImmediate(cam.gameObject());
    engine.destroyImmediate(tint.gameObject());
    engine.tick(1.0 / 60);
  }
}
