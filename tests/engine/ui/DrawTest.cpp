/*
 * Checks what the interface puts on the screen and which touches it accepts. Some tests replace
 * the painter with a recorder and compare the exact sequence of drawing calls. Others run a real
 * engine with an off-screen backend, tick it, capture the picture and probe single pixels on
 * either side of an expected edge. Where the window isn't 16:9, the same points are also given to
 * raycast, so that drawing and touch handling must agree about the bars and about clipping.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UiRig.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiLine.h"

using namespace eng;
using S = std::vector<std::string>;

namespace {
// Writes every drawing call as a line of text.
struct RecordingPainter : Painter {
  // Calls are kept in the order they arrive, so comparing the whole vector checks draw order and
  // clip nesting as well as the rectangles.
  S calls;
  static std::string r(const Rect& x) {
    std::ostringstream s;
    s << x.x << "," << x.y << " " << x.w << "x" << x.h;
    return s.str();
  }
  // Notes the name alone, without a rectangle. That is how a test tells an image drawn through a
  // mapping from one drawn by drawSpriteRect, whose line also has a position and an alpha.
  void drawSprite(const Sprite& s, const Affine2&, Color) override { calls.push_back("sprite " + s.name()); }
  void drawSpriteRect(const Sprite& s, const Rect& px, Color c) override {
    // Alpha is written as a whole percentage with the fraction cut off, so 0.5 gives "a50". The
    // colour channels aren't recorded, and a wrong tint would go unnoticed here.
    calls.push_back("sprite " + s.name() + " " + r(px) + " a" + std::to_string(static_cast<int>(c.a * 100)));
  }
  void fillRect(const Rect& px, Color c) override {
    calls.push_back("fill " + r(px) + " a" + std::to_string(static_cast<int>(c.a * 100)));
  }
  void fillTriangles(const std::vector<Vec2>&, Color) override { calls.push_back("triangles"); }
  void drawPolyline(const std::vector<Vec2>&, float, Color) override { calls.push_back("line"); }
  void drawText(const std::string& t, const TextStyle& st, const Rect& box) override {
    calls.push_back("text " + t + " " + std::to_string(static_cast<int>(st.sizePx)) + "px " + r(box));
  }
  Vec2 measureText(const std::string&, const TextStyle&) override { return {}; }
  Vec2 targetSize() const override { return {1920, 1080}; }
  void setClip(const Rect& px) override { calls.push_back("clip " + r(px)); }
  void clearClip() override { calls.push_back("unclip"); }
};

// Builds a white SVG in memory, so the tests need no asset files. White lets the image's tint come
// through unchanged, which the pixel tests use to look for pure red. Width and height set the
// aspect ratio that preserveAspect works from.
std::shared_ptr<Sprite> picture(const char* name, int w, int h) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                    "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                    "\" height=\"" + std::to_string(h) + "\" fill=\"#fff\"/></svg>";
  return Sprite::fromMemory(name, svg, Sprite::Format::Svg);
}
}  // namespace

TEST(UiDraw, CanvasesBySortingOrderThenHierarchy) {
  UiRig rig({100, 50, 960, 540});  // scale 0.5
  // Top is created first but has the higher sorting order, so creation order alone would give the
  // wrong sequence. Bottom, at -1, must be painted before it.
  auto& top = rig.canvas("Top", 3);
  auto& bottom = rig.canvas("Bottom", -1);
  rig.element("T", top, {960, 540}, {200, 200}).addComponent<Image>();
  // With the viewport at (100, 50) and scale 0.5, the panel's centre lands on (580, 320) and its
  // 400 x 200 becomes 200 x 100, hence the fill at 480,270. The label covers the same area, and
  // its font size of 60 is recorded as 30px.
  auto& panel = rig.element("Panel", bottom, {960, 540}, {400, 200});
  panel.addComponent<Image>().color = {1, 1, 1, 0.5f};
  auto& label = rig.element("Label", panel, {200, 100}, {400, 200});
  label.addComponent<Text>().text = "Hi\nthere";
  label.getComponent<Text>()->fontSize = 60;
  // Neither Hidden, which is inactive, nor Clear, whose colour is fully transparent, may leave a
  // call in the list.
  rig.element("Hidden", panel, {0, 0}, {10, 10}).addComponent<Image>();
  panel.transform().find("Hidden")->gameObject().setActive(false);
  rig.element("Clear", bottom, {0, 0}, {10, 10}).addComponent<Image>().color = Color::clear();

  RecordingPainter p;
  rig.ui.draw(p);
  EXPECT_EQ(p.calls, (S{"clip 100,50 960x540", "fill 480,270 200x100 a50",
                        "text Hi\nthere 30px 480,270 200x100", "fill 530,270 100x100 a100", "unclip"}));
}

TEST(UiDraw, ImagesFitAndFill) {
  UiRig rig;
  auto& c = rig.canvas();
  auto wide = picture("wide", 400, 100);
  struct Case {
    const char* what;
    bool sprite, aspect;
    float fill;
    S calls;
    Vec2 hitOutset{};
  };
  // The element is a 200 x 200 square at 860,440 and the picture is 4:1. Fitted, it keeps the full
  // width and becomes 50 high, centred at y 440 + 75 = 515. At 30 % the sprite keeps its full
  // rectangle under a 60 wide clip, while a plain colour simply gets a narrower fill. An amount of
  // 0 draws nothing, not even a clip.
  std::vector<Case> cases = {
      {"plain", true, false, 1, {"sprite wide 860,440 200x200 a100"}},
      {"fitted", true, true, 1, {"sprite wide 860,515 200x50 a100"}},
      {"bar at 30 %: clipped, not squeezed",
       true,
       false,
       0.3f,
       {"clip 860,440 60x200", "sprite wide 860,440 200x200 a100", "unclip"}},
      {"colour bar", false, false, 0.3f, {"fill 860,440 60x200 a100"}},
      {"empty bar", false, false, 0, {}},
      {"a hit outset: drawn as without", true, false, 1, {"sprite wide 860,440 200x200 a100"}, {60, 30}},
  };
  auto& e = rig.element("I", c, {960, 540}, {200, 200});
  auto& img = e.addComponent<Image>();
  for (auto& k : cases) {
    // One element serves all the cases, so each field a case can vary is written every time.
    // Otherwise a value such as the hit outset would leak into the next case.
    img.sprite = k.sprite ? wide : nullptr;
    img.preserveAspect = k.aspect;
    img.fillAmount = k.fill;
    img.hitOutset = k.hitOutset;
    RecordingPainter p;
    rig.ui.draw(p);
    k.calls.insert(k.calls.begin(), "clip 0,0 1920x1080");  // the whole interface keeps to the picture
    k.calls.push_back("unclip");
    EXPECT_EQ(p.calls, k.calls) << k.what;
  }
}

// A turned image (a twirling element) is drawn through its art-to-pixels mapping: the art's
// centre stays on the rectangle's centre, and a positive turn is anticlockwise on the screen.
TEST(UiDraw, ATurnedImageTurnsAboutItsCentre) {
  auto square = picture("square", 100, 100);
  const Vec2 size = square->size(), pv = square->pivot();
  // Points in the art are measured from the sprite's pivot with y pointing up, which is why the
  // top edge is at (1 - pv.y) of the height. Deriving them from size and pivot keeps the test
  // independent of the sprite's own units.
  const Vec2 topLeft{-pv.x * size.x, (1 - pv.y) * size.y},
      centre{(0.5f - pv.x) * size.x, (0.5f - pv.y) * size.y};
  const Rect r{100, 200, 80, 80};
  // The rectangle's corners are (100, 200) and (180, 280) with y pointing down. A quarter turn
  // anticlockwise therefore takes the art's top left corner to the bottom left, (100, 280), and a
  // quarter turn clockwise takes it to the top right, (180, 200).
  const struct {
    float degrees;
    Vec2 topLeftAt;
  } cases[] = {{0, {100, 200}}, {90, {100, 280}}, {180, {180, 280}}, {-90, {180, 200}}};
  for (const auto& c : cases) {
    const Affine2 m = Image::rotatedArtToPixels(*square, r, c.degrees);
    EXPECT_NEAR(m.apply(centre).x, 140, 1e-3) << c.degrees;
    EXPECT_NEAR(m.apply(centre).y, 240, 1e-3) << c.degrees;
    EXPECT_NEAR(m.apply(topLeft).x, c.topLeftAt.x, 1e-3) << c.degrees;
    EXPECT_NEAR(m.apply(topLeft).y, c.topLeftAt.y, 1e-3) << c.degrees;
  }

  UiRig rig;
  auto& e = rig.element("I", rig.canvas(), {960, 540}, {200, 200});
  e.addComponent<Image>().sprite = square;
  e.transform().setLocalRotation(20);
  RecordingPainter p;
  rig.ui.draw(p);
  EXPECT_EQ(p.calls, (S{"clip 0,0 1920x1080", "sprite square", "unclip"}))
      << "drawn turned, not as a rectangle";
}

// The real off-screen backend: the canvas lands in the letterboxed viewport, over the world.
TEST(UiDraw, OffScreenPixels) {
  Engine engine;
  registerUiTypes();
  auto render =
      std::make_unique<RenderSystem>(engine, createOffscreenBackend(400, 180));  // bars left and right
  UiSystem ui(engine);
  engine.addSystem(render.get());
  engine.addSystem(&ui);
  render->addOverlay(&ui);
  auto& c = engine.createObject("Canvas");
  c.addComponent<Canvas>();
  auto& bar = engine.createObject("Bar", &c);
  auto& r = bar.addComponent<UiRect>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0};
  r.pivot = {0.5f, 0};
  // 540 of the 1080 reference pixels, anchored along the bottom edge. In this window the scale is
  // 320 / 1920, so the bar is 90 pixels high and covers y 90 .. 180. The probes at y 100 and y 80
  // lie on either side of its top edge.
  r.sizeDelta = {0, 540};  // the bottom half of the canvas
  auto& img = bar.addComponent<Image>();
  img.color = {1, 0, 0, 1};
  img.sprite = picture("white", 64, 64);
  img.fillAmount = 0.5f;
  engine.tick(1.0 / 60);
  PixelImage shot = render->capture();
  ASSERT_EQ(shot.width, 400);
  // The viewport is x 40 .. 360; the bar fills its bottom half up to x 200.
  auto isRed = [&](int x, int y) {
    Color p = shot.at(x, y);
    return p.r > 0.9f && p.g < 0.1f && p.b < 0.1f;
  };
  EXPECT_TRUE(isRed(45, 170));
  EXPECT_TRUE(isRed(195, 100));
  EXPECT_FALSE(isRed(205, 100)) << "past the fill";
  EXPECT_FALSE(isRed(45, 80)) << "the top half";
  EXPECT_FALSE(isRed(20, 170)) << "the bar beside the viewport";
  // The engine and the renderer were handed plain pointers, so the registrations are undone while
  // the objects behind them still exist. The overlay goes first because it refers to both the
  // renderer and the interface.
  render->removeOverlay(&ui);
  engine.removeSystem(&ui);
  engine.removeSystem(render.get());
}

// A tall window letterboxes the picture above and below; an element waiting above the canvas
// (a panel before it slides in) must not show in the bar, nor take touches there.
TEST(UiDraw, NothingInTheLetterboxBars) {
  Engine engine;
  registerUiTypes();
  auto render =
      std::make_unique<RenderSystem>(engine, createOffscreenBackend(320, 600));  // bars above and below
  // Declared before the UiSystem that receives its address, so it is destroyed after it.
  InputSystem input(engine);
  UiSystem ui(engine, &input);
  engine.addSystem(render.get());
  engine.addSystem(&input);
  engine.addSystem(&ui);
  render->addOverlay(&ui);
  auto& c = engine.createObject("Canvas");
  c.addComponent<Canvas>();
  auto& panel = engine.createObject("Panel", &c);
  auto& r = panel.addComponent<UiRect>();
  r.anchorMin = r.anchorMax = {0.5f, 1};
  r.pivot = {0.5f, 0};
  r.anchoredPosition = {0, 40};  // just above the canvas's top edge
  r.sizeDelta = {1200, 600};
  auto& img = panel.addComponent<Image>();
  img.color = {1, 0, 0, 1};
  img.sprite = picture("white", 64, 64);
  img.fillAmount = 0.9f;                           // a bar: it clips itself, inside the picture's clip
  auto& later = engine.createObject("Later", &c);  // drawn after the bar's own clip is gone
  auto& lr = later.addComponent<UiRect>();
  lr.anchorMin = lr.anchorMax = {0.5f, 1};
  lr.pivot = {0.5f, 0};
  lr.anchoredPosition = {0, 40};
  lr.sizeDelta = {200, 600};
  later.addComponent<Image>().color = {1, 0, 0, 1};
  engine.tick(1.0 / 60);
  PixelImage shot = render->capture();
  // The picture is y 210 .. 390; the panels would reach up from y 198 to about y 98.
  for (int x : {60, 160}) {
    Color above = shot.at(x, 150);
    EXPECT_FALSE(above.r > 0.9f && above.g < 0.1f) << "drawn in the bar at x " << x;
  }
  EXPECT_EQ(ui.raycast({160, 150}), nullptr);
  render->removeOverlay(&ui);
  engine.removeSystem(&ui);
  engine.removeSystem(&input);
  engine.removeSystem(render.get());
}

TEST(UiDraw, AClippingRectangleLimitsItsChildrenAndTheirTouches) {
  UiRig rig;
  auto& canvas = rig.canvas();
  auto& view = rig.element("View", canvas, {500, 500}, {200, 200});
  view.getComponent<UiRect>()->clipChildren = true;
  auto& inside = rig.element("Inside", view, {100, 100}, {50, 50});
  inside.addComponent<Image>();
  auto& outside = rig.element("Outside", view, {900, 100}, {50, 50});  // scrolled out of the window
  outside.addComponent<Image>();
  // The line is a child of the canvas, not of the view, so it must be drawn without the view's
  // clip even though both of its ends are attached to elements inside the view.
  auto& line = rig.element("Line", canvas, {0, 0}, {10, 10});
  auto& l = line.addComponent<UiLine>();
  l.from = inside.getComponent<UiRect>();
  l.to = outside.getComponent<UiRect>();
  rig.ui.layout();
  EXPECT_EQ(rig.ui.raycast(UiRig::px({500, 500})), &inside);
  EXPECT_EQ(rig.ui.raycast(UiRig::px({1300, 500})), nullptr);
  RecordingPainter p;
  rig.ui.draw(p);
  // The view spans x 400 .. 600 and y 480 .. 680 on the screen. The element outside is still sent
  // to the painter at x 1275, and it is the clip around it that hides it. Each child gets its own
  // clip and unclip pair.
  EXPECT_EQ(p.calls, (S{"clip 0,0 1920x1080", "clip 400,480 200x200", "fill 475,555 50x50 a100", "unclip",
                        "clip 400,480 200x200", "fill 1275,555 50x50 a100", "unclip", "line", "unclip"}));
}

// A sideways scrolling view that clips to the window's sides shows and takes touches on what it
// holds in the side bands of a wide window; an ordinary clipping view keeps it in the picture.
TEST(UiDraw, AViewClippedToTheWindowSidesShowsItsContentInTheSideBands) {
  for (bool toSides : {true, false}) {
    SCOPED_TRACE(toSides);
    Engine engine;
    registerUiTypes();
    auto render =
        std::make_unique<RenderSystem>(engine, createOffscreenBackend(400, 180));  // picture x 40 .. 360
    UiSystem ui(engine);
    engine.addSystem(render.get());
    engine.addSystem(&ui);
    render->addOverlay(&ui);
    auto& c = engine.createObject("Canvas");
    c.addComponent<Canvas>();
    auto& view = engine.createObject("View", &c);
    auto& vr = view.addComponent<UiRect>();
    vr.anchorMin = {0, 0.25f};
    vr.anchorMax = {1, 0.75f};
    vr.sizeDelta = {0, 0};
    vr.clipChildren = true;
    vr.clipToWindowSides = toSides;
    auto& day = engine.createObject("Day", &view);  // scrolled past the picture's right edge
    auto& dr = day.addComponent<UiRect>();
    dr.anchorMin = dr.anchorMax = {1, 0.5f};
    dr.pivot = {0, 0.5f};
    dr.anchoredPosition = {60, 0};
    // At scale 1/6 this is a strip at x 370 .. 400 and y 15 .. 165, wholly in the right band,
    // while the view covers only y 45 .. 135. The probe at y 90 is inside both. The one at y 40 is
    // on the strip but above the view, so it must stay empty in either mode.
    dr.sizeDelta = {180, 900};  // taller than the view
    day.addComponent<Image>().color = {1, 0, 0, 1};
    engine.tick(1.0 / 60);
    PixelImage shot = render->capture();
    EXPECT_EQ(shot.at(385, 90).r > 0.9f, toSides);
    EXPECT_EQ(ui.raycast({385, 90}), toSides ? &day : nullptr);
    EXPECT_LT(shot.at(385, 40).r, 0.1f) << "the band keeps to the view's height";
    EXPECT_EQ(ui.raycast({385, 40}), nullptr);
    render->removeOverlay(&ui);
    engine.removeSystem(&ui);
    engine.removeSystem(render.get());
  }
}

// On a window of another shape a dimming layer (a plain fill over the whole canvas) covers the
// bars too, and takes their touches; pictures and the layer's children keep to the 16:9 picture.
TEST(UiDraw, AWholeCanvasFillCoversTheWindowAndItsChildrenStayInThePicture) {
  struct Shape {
    int w, h;
    Vec2 inBar, inPicture, besideCorner;  // besideCorner: in the bar next to the picture's bottom-left
  };
  // The wide window has its picture at x 40 .. 360 and the tall one at y 210 .. 390. The blue
  // corner child is about 33 pixels square. In the wide window it belongs at x 40 .. 73; laid out
  // from the window's edge instead, it would cover (30, 175).
  for (Shape s : {Shape{400, 180, {20, 90}, {200, 90}, {30, 175}},
                  Shape{320, 600, {160, 100}, {160, 300}, {10, 395}}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Engine engine;
    registerUiTypes();
    auto render = std::make_unique<RenderSystem>(engine, createOffscreenBackend(s.w, s.h));
    UiSystem ui(engine);
    engine.addSystem(render.get());
    engine.addSystem(&ui);
    render->addOverlay(&ui);
    auto& c = engine.createObject("Canvas");
    c.addComponent<Canvas>();
    auto stretched = [&](const char* name, GameObject* parent) -> GameObject& {
      auto& o = engine.createObject(name, parent);
      auto& r = o.addComponent<UiRect>();
      r.anchorMin = {0, 0};
      r.anchorMax = {1, 1};
      r.sizeDelta = {0, 0};
      return o;
    };
    // Each layer has a colour channel to itself: green for the dimming fill, blue for its child,
    // red for the sprite. A single pixel then tells which of them reached it.
    auto& dim = stretched("Dim", &c);
    dim.addComponent<Image>().color = {0, 1, 0, 1};
    auto& corner = engine.createObject("Corner", &dim);
    auto& cr = corner.addComponent<UiRect>();
    cr.anchorMin = cr.anchorMax = cr.pivot = {0, 0};
    cr.sizeDelta = {200, 200};
    corner.addComponent<Image>().color = {0, 0, 1, 1};
    auto& photo = stretched("Photo", &c);
    auto& pi = photo.addComponent<Image>();
    pi.sprite = picture("white", 64, 64);
    pi.color = {1, 0, 0, 1};
    // Keeps the photo out of the raycasts, so the answers below depend on the dimming layer alone.
    pi.raycastTarget = false;
    engine.tick(1.0 / 60);
    PixelImage shot = render->capture();
    auto colour = [&](Vec2 p) { return shot.at(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_GT(colour(s.inBar).g, 0.9f) << "the dimming layer reaches the window's edge";
    EXPECT_GT(colour(s.inPicture).r, 0.9f) << "the picture is drawn over it, in the picture only";
    EXPECT_LT(colour(s.inBar).r, 0.1f) << "a sprite is not stretched over the bars";
    EXPECT_LT(colour(s.besideCorner).b, 0.1f)
        << "the layer's child sits in the picture, not at the window's edge";
    EXPECT_EQ(ui.raycast(s.inBar), &dim) << "the layer takes touches on the bars";
    dim.setActive(false);
    engine.tick(1.0 / 60);
    EXPECT_EQ(ui.raycast(s.inBar), nullptr) << "without it the bars hold no interface";
    render->removeOverlay(&ui);
    engine.removeSystem(&ui);
    engine.removeSystem(render.get());
  }
}
