/*
 * Builds small scenes, draws them into an off-screen target and compares single pixels, byte
 * counts or draw logs with values worked out by hand. A typical test calls renderer() for the
 * target, then adds a camera and objects, then calls capture(), which draws and returns the
 * picture without needing an engine tick. Sample points are written in world units and turned into
 * pixels with the camera's worldToScreen(), so they follow the target size: 36 pixels a unit at
 * 640 x 360, 18 at 320 x 180. Colours go through near(), whose tolerance absorbs blending and
 * rounding.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {

// Matches the fill #e63333 written below: 0xe6 is 230, and 230 / 255 is about 0.9; 0x33 is 51,
// which gives 0.2. The two must change together.
constexpr Color kRed{0.9f, 0.2f, 0.2f, 1};
constexpr Color kBlue{0.2f, 0.3f, 0.9f, 1};
// Equal to addCamera()'s default background, and without any red, so a lit red channel means
// something was drawn there.
constexpr Color kSky{0, 0, 0.25f, 1};

class RenderSystemTest : public RenderFixture {
 protected:
  RenderSystemTest() {
    writeArt("red", solidSvg("#e63333"));
    writeArt("blue", solidSvg("#334ce6"));
    // Left half red, right half blue: shows mirroring and rotation.
    writeArt("halves",
             "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
             "<rect width='100' height='100' fill='#e63333'/><rect x='100' width='100' height='100' "
             "fill='#334ce6'/></svg>");
  }
  // Creating a renderer changes the process-wide Screen size (64 x 36 in one test below), so it is
  // put back here for tests that run later in the same process.
  ~RenderSystemTest() override { Screen::setSize({1920, 1080}); }

  // Records its order value in a log shared by several overlays, so the sequence of draw calls can
  // be checked as well as the pixels. The log is borrowed and must outlive the overlay.
  struct CountingOverlay : OverlayLayer {
    int z;
    Color color;
    std::vector<int>* log;
    CountingOverlay(int z_, Color c, std::vector<int>* l) : z(z_), color(c), log(l) {}
    int order() const override { return z; }
    void draw(Painter& p) override {
      log->push_back(z);
      p.fillRect({0, 0, 40, 40}, color);
    }
  };
};

}  // namespace

TEST_F(RenderSystemTest, HeadlessSceneScreenshot) {
  RenderSystem& rs = renderer(640, 360);
  Camera& cam = addCamera(kSky);
  SpriteRenderer& sr = addSprite("red", {-3, 1});
  auto& label = engine.createObject("label").addComponent<TextRenderer>();
  label.text = "Sleep tight\nlittle one";
  label.fontSize = 0.6f;
  label.transform().setPosition({3, 2, 0});
  auto& line = engine.createObject("line").addComponent<LineRenderer>();
  line.points = {{-8, -3}, {0, -3.5f}, {8, -3}};
  line.width = 0.3f;
  line.color = {1, 0.85f, 0.5f, 1};
  // Ticking does not draw by default with an off-screen target; the picture comes from
  // saveScreenshot() below.
  engine.tick(1.0 / 60);

  std::string path = (dir() / "shot.png").string();
  rs.saveScreenshot(path);
  PixelImage img = loadImageFile(path);
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 360);

  Vec2 c = cam.worldToScreen(sr.transform().position().xy());
  EXPECT_TRUE(near(pixelAt(img, c), kRed));
  EXPECT_TRUE(near(pixelAt(img, c + Vec2{12, -12}), kRed));  // the sprite is 1 unit = 36 px wide
  // The sprite's top edge is at y = 1.5, so y = 2.8 is clear background.
  EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({-3, 2.8f})), kSky));
  // Midpoint of the segment from (0, -3.5) to (8, -3): at x = 4 the line's centre is at y = -3.25.
  EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({4, -3.25f})), line.color));

  // The text block is lit somewhere around its anchor, and nowhere far from it.
  Vec2 t = cam.worldToScreen({3, 2});
  int lit = 0;
  // Counts bright pixels instead of testing fixed ones, so the check does not depend on exact
  // glyph shapes. The 160 x 60 box around the anchor holds neither the sprite nor the line, so
  // what is lit there is text.
  for (int y = int(t.y) - 30; y < int(t.y) + 30; ++y)
    for (int x = int(t.x) - 80; x < int(t.x) + 80; ++x) lit += img.at(x, y).r > 0.5f;
  EXPECT_GT(lit, 200);
  EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({3, 3.5f})), kSky));

  // The written file is the frame.
  PixelImage again = rs.capture();
  // Byte equality holds because PNG is lossless and nothing in the scene changes between the two
  // draws.
  EXPECT_EQ(again.rgba, img.rgba);
}

TEST_F(RenderSystemTest, SortingOrderThenSceneOrder) {
  RenderSystem& rs = renderer(320, 180);
  Camera& cam = addCamera();
  struct Case {
    const char* what;
    int firstOrder, secondOrder;
    bool firstEnabled;
    Color top;
  } cases[] = {
      {"higher order on top, though made first", 1, 0, true, kRed},
      {"ties keep scene order", 0, 0, true, kBlue},
      {"negative orders go under", -5, -6, true, kRed},
      {"a disabled renderer is not drawn", 5, 0, false, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer& first = addSprite("red", {0, 0}, c.firstOrder);
    SpriteRenderer& second = addSprite("blue", {0, 0}, c.secondOrder);
    first.setEnabled(c.firstEnabled);
    // Both sprites cover the same square unit, so the centre pixel shows whichever was drawn last.
    EXPECT_TRUE(near(pixelAt(rs.capture(), cam.worldToScreen({0, 0})), c.top));
    // No tick runs in this loop, so the pair is removed at once; otherwise it would still be in
    // the next case's picture.
    engine.destroyImmediate(first.gameObject());
    engine.destroyImmediate(second.gameObject());
  }
  SpriteRenderer& hidden = addSprite("red", {0, 0});
  // Deactivates the whole object, where the last case above disabled just the renderer.
  hidden.gameObject().setActive(false);
  EXPECT_TRUE(near(pixelAt(rs.capture(), cam.worldToScreen({0, 0})), {0, 0, 0.25f, 1}));
}

TEST_F(RenderSystemTest, MirroringAndRotation) {
  RenderSystem& rs = renderer(320, 180);
  Camera& cam = addCamera();
  // The art is 200 x 100 pixels, thus 2 x 1 units, and 0.5 units either side of the centre is the
  // middle of each half. A quarter turn anticlockwise carries the right, blue half to the top.
  // Empty colours belong to directions the case does not sample.
  struct Case {
    const char* what;
    bool flipX;
    Vec3 scale;
    float degrees;
    Color left, right, up, down;  // at 0.5 units from the centre
  } cases[] = {
      {"as drawn", false, {1, 1, 1}, 0, kRed, kBlue, {}, {}},
      {"flipX", true, {1, 1, 1}, 0, kBlue, kRed, {}, {}},
      {"negative x scale", false, {-1, 1, 1}, 0, kBlue, kRed, {}, {}},
      {"both cancel", true, {-1, 1, 1}, 0, kRed, kBlue, {}, {}},
      {"turned a quarter anticlockwise", false, {1, 1, 1}, 90, {}, {}, kBlue, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer& s = addSprite("halves", {0, 0});
    s.flipX = c.flipX;
    s.transform().setLocalScale(c.scale);
    s.transform().setLocalRotation(c.degrees);
    PixelImage img = rs.capture();
    if (c.degrees == 0) {
      EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({-0.5f, 0})), c.left));
      EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({0.5f, 0})), c.right));
    } else {
      EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({0, 0.5f})), c.up));
      EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({0, -0.5f})), c.down));
    }
    engine.destroyImmediate(s.gameObject());
  }
}

TEST_F(RenderSystemTest, WorldStaysInsideTheLetterbox) {
  RenderSystem& rs = renderer(480, 120);  // 4:1, so bars left and right
  rs.setLetterboxColor({0.05f, 0.05f, 0.05f, 1});
  Camera& cam = addCamera(kSky);
  SpriteRenderer& wide = addSprite("red", {0, 0});
  // 100 units at 12 pixels a unit is 1200 pixels, against a target of 480.
  wide.transform().setLocalScale({100, 1, 1});  // far wider than the screen
  PixelImage img = rs.capture();
  Rect vp = cam.viewport();
  // A 16:9 view 120 pixels high is 213.3 wide; half of the remaining 266.7 is 133.3, kept as a
  // whole 133.
  EXPECT_FLOAT_EQ(vp.x, 133);
  EXPECT_TRUE(near(img.at(10, 60), {0.05f, 0.05f, 0.05f, 1}));
  EXPECT_TRUE(near(img.at(470, 60), {0.05f, 0.05f, 0.05f, 1}));
  EXPECT_TRUE(near(img.at(int(vp.x) + 2, 60), kRed));
  // The sprite is 12 pixels high around y = 60, so y = 5 inside the view shows the camera's
  // background.
  EXPECT_TRUE(near(img.at(int(vp.x) + 2, 5), kSky));
}

// A camera that fills the window draws the world into the bars too, with the same mapping.
TEST_F(RenderSystemTest, AWindowFillingCameraDrawsIntoTheBars) {
  RenderSystem& rs = renderer(480, 120);
  rs.setLetterboxColor({0.05f, 0.05f, 0.05f, 1});
  Camera& cam = addCamera(kSky);
  cam.fillWindow = true;
  SpriteRenderer& wide = addSprite("red", {0, -2});
  wide.transform().setLocalScale({100, 1, 1});
  PixelImage img = rs.capture();
  const Rect vp = cam.viewport();
  EXPECT_FLOAT_EQ(vp.x, 133) << "layout and input keep the letterboxed view";
  const Vec2 onSprite = cam.worldToScreen({-14, -2});  // beyond the view's left edge
  // Makes sure the sample really lies in the bar: 240 - 14 * 12 = 72, left of 133. Without this
  // the colour check could pass on an ordinary in-view pixel.
  ASSERT_LT(onSprite.x, vp.x);
  EXPECT_TRUE(near(img.at(int(onSprite.x), int(onSprite.y)), kRed));
  EXPECT_TRUE(near(img.at(10, 5), kSky)) << "the bars take the camera's background";
  EXPECT_TRUE(near(img.at(470, 5), kSky));
}

TEST_F(RenderSystemTest, LocalLinesFollowTheirObject) {
  RenderSystem& rs = renderer(320, 180);
  Camera& cam = addCamera(kSky);
  auto& o = engine.createObject("beam");
  o.transform().setPosition({2, 1, 0});
  auto& line = o.addComponent<LineRenderer>();
  line.points = {{0, 0}, {0, 2}};
  line.width = 0.4f;
  line.color = kRed;
  line.useWorldSpace = false;
  // Turning by -90 degrees takes the end point (0, 2) to (2, 0); with the object at (2, 1) the
  // beam runs from (2, 1) to (4, 1).
  o.transform().setLocalRotation(-90);  // the beam now points along +x
  PixelImage img = rs.capture();
  EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({3, 1})), kRed));
  // Where the beam would be if the position were applied but not the rotation.
  EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({2, 2})), kSky));
  // The same points are now read as world positions, from (0, 0) to (0, 2), and the object's
  // transform no longer matters.
  line.useWorldSpace = true;
  img = rs.capture();
  EXPECT_TRUE(near(pixelAt(img, cam.worldToScreen({0, 1})), kRed));
}

TEST_F(RenderSystemTest, OverlaysDrawOverTheWorldInOrder) {
  RenderSystem& rs = renderer(320, 180);
  addCamera();
  SpriteRenderer& big = addSprite("red", {0, 0}, 1000);
  // 40 units at 18 pixels a unit is 720 pixels, enough to cover the target, so overlays have to
  // win over a sprite with a high sorting order.
  big.transform().setLocalScale({40, 40, 1});
  std::vector<int> log;
  CountingOverlay high(5, kBlue, &log), low(-1, kRed, &log), mid(2, kRed, &log);
  rs.addOverlay(&high);
  rs.addOverlay(&low);
  rs.addOverlay(&mid);
  rs.addOverlay(&mid);  // once only
  PixelImage img = rs.capture();
  // Lower orders draw first whatever the order of adding, and the overlay added twice is logged
  // once.
  EXPECT_EQ(log, (std::vector<int>{-1, 2, 5}));
  EXPECT_TRUE(near(img.at(10, 10), kBlue));
  rs.removeOverlay(&high);
  // Draws append to the log, so the earlier frame's entries must go before the next comparison.
  log.clear();
  EXPECT_TRUE(near(rs.capture().at(10, 10), kRed));
  EXPECT_EQ(log, (std::vector<int>{-1, 2}));
}

TEST_F(RenderSystemTest, OffscreenRendersOnlyWhenAsked) {
  RenderSystem& rs = renderer(64, 36);
  addCamera();
  EXPECT_FALSE(rs.renderEveryFrame());
  for (int i = 0; i < 5; ++i) engine.tick(1.0 / 60);
  EXPECT_EQ(rs.stats().framesRendered, 0);
  // A request is used up by one frame: the two ticks that follow add one to the count, not two.
  rs.requestFrame();
  engine.tick(1.0 / 60);
  engine.tick(1.0 / 60);
  EXPECT_EQ(rs.stats().framesRendered, 1);
  rs.setRenderEveryFrame(true);
  engine.tick(1.0 / 60);
  engine.tick(1.0 / 60);
  EXPECT_EQ(rs.stats().framesRendered, 3);
  EXPECT_EQ(Screen::size(), (Vec2{64, 36}));
}

TEST_F(RenderSystemTest, SpritesDrawnLargeAreRasterisedAgainSharp) {
  // A 10 px disc shown 100 times larger: a stretched small raster would step or blur the rim.
  writeArt("dot",
           "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
           "<circle cx='5' cy='5' r='5' fill='#e63333'/></svg>");
  RenderSystem& rs = renderer(640, 360);
  Camera& cam = addCamera(kSky);
  SpriteRenderer& s = addSprite("dot", {0, 0});
  // Leaves a raster for the tiny size behind, so the second capture shows whether it is wrongly
  // reused at the larger scale.
  rs.capture();                              // first at its natural size
  s.transform().setLocalScale({80, 80, 1});  // 8 units = 288 px across
  PixelImage img = rs.capture();
  // Half of the 8 unit width: 4 * 36 = 144 pixels.
  const float r = 4 * cam.pixelsPerUnit();
  Vec2 c = cam.worldToScreen({0, 0});
  // Samples 4 pixels inside and outside the rim at 24 angles, so a blurred or stepped edge shows
  // up in one of them.
  for (float deg = 0; deg < 360; deg += 15) {
    Vec2 dir{std::cos(deg * kDegToRad), std::sin(deg * kDegToRad)};
    EXPECT_TRUE(near(pixelAt(img, c + dir * (r - 4)), kRed)) << deg;
    EXPECT_TRUE(near(pixelAt(img, c + dir * (r + 4)), kSky)) << deg;
  }
}

// Texture memory follows what is drawn: a sprite's raster at its drawn size counts once however
// many objects show it, and a scene change lets the old scene's rasters go after one frame.
TEST_F(RenderSystemTest, TextureMemoryIsSharedAndReleasedWithItsScene) {
  writeArt("tile", solidSvg("#3366cc", 100, 100));
  writeArt("other", solidSvg("#cc3366", 100, 100));
  RenderSystem& rs = renderer(640, 360);
  // Makes each tick below draw, which is what loads and releases textures here.
  rs.setRenderEveryFrame(true);
  Camera& cam = addCamera(kSky);
  SpriteRenderer& a = addSprite("tile", {-2, 0});
  SpriteRenderer& a2 = addSprite("tile", {2, 0});
  engine.tick(1.0 / 60);
  const size_t bytes = rs.backend().textureBytes();
  // 100 natural pixels at 100 per unit are 1 unit: 36 screen pixels, kept at a quarter-octave step.
  const float px = cam.pixelsPerUnit();
  // With 36 pixels a unit and 4 bytes a pixel the lower bound is 5184 bytes and the upper one
  // 20736, leaving room for a raster somewhat larger than drawn.
  EXPECT_GE(bytes, static_cast<size_t>(px * px * 4));
  EXPECT_LE(bytes, static_cast<size_t>(4 * px * px * 4)) << "one raster for both, near the drawn size";

  a.gameObject().setActive(false);
  a2.gameObject().setActive(false);
  // The same art size as "tile", so its raster takes the same number of bytes and the final
  // comparison can be exact.
  addSprite("other", {0, 0});
  engine.tick(1.0 / 60);
  EXPECT_GT(rs.backend().textureBytes(), bytes) << "the hidden one is kept without a scene change";
  rs.sceneLoaded();
  engine.tick(1.0 / 60);
  engine.tick(1.0 / 60);
  engine.tick(1.0 / 60);
  EXPECT_EQ(rs.backend().textureBytes(), bytes) << "only the raster still drawn is left (same size)";
  // The peak keeps the moment when both rasters were held, although the current figure has dropped
  // again.
  EXPECT_GE(rs.backend().peakTextureBytes(), 2 * bytes);
}
