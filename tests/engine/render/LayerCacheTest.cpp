// The kept picture of a frame's still layers: a frame drawn from it looks like the same frame
// drawn in full, whatever moves, changes, lies under or over what is kept, and after a resize.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {

// The largest difference of any channel of any pixel (0..255); -1 for images of other sizes.
int largestDifference(const PixelImage& a, const PixelImage& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int worst = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
  return worst;
}

// A clipped interface panel: a still frame and title, and a counter that changes every frame.
struct Panel : OverlayLayer {
  int frame = 0;
  void draw(Painter& p) override {
    p.setClip({380, 20, 240, 120});
    p.fillRect({360, 10, 300, 150}, {0.1f, 0.6f, 0.3f, 0.8f});
    p.drawText("Night 12", {28, {1, 1, 1, 1}, TextAlign::Center, true}, {380, 20, 240, 50});
    p.drawText(std::to_string(frame++), {24, {1, 0.9f, 0.2f, 1}, TextAlign::Left, false}, {390, 80, 200, 40});
    p.clearClip();
  }
};

class LayerCacheTest : public RenderFixture {
 protected:
  LayerCacheTest() {
    writeArt("wall", solidSvg("#6a4c93", 1280, 720));
    writeArt("bed", solidSvg("#e63333", 300, 120));
    writeArt("lamp", solidSvg("#ffd166", 80, 80));
    writeArt("ghost",
             "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
             "<circle cx='50' cy='50' r='45' fill='#7fffd4' fill-opacity='0.6'/></svg>");
    plain.setLayerCache(false);
    plain.addOverlay(&panel);
    cached.addOverlay(&panel);
  }
  ~LayerCacheTest() override { Screen::setSize({1920, 1080}); }

  void room() {
    addCamera({0.05f, 0.05f, 0.2f, 1});
    addSprite("wall", {0, 0}, -10);
    bed = &addSprite("bed", {-2, -3}, 0);
    auto& label = engine.createObject("label").addComponent<TextRenderer>();
    label.text = "sweet dreams";
    label.transform().setPosition({3, 3, 0});
  }

  // Runs a frame and draws it both ways (the panel's counter the same in both); the largest
  // difference between the two.
  int frame() {
    engine.tick(1.0 / 60);
    const int counter = panel.frame;
    PixelImage a = cached.capture();
    panel.frame = counter;
    PixelImage b = plain.capture();
    return largestDifference(a, b);
  }
  // Frames until everything but the panel's counter comes from the kept picture, at most
  // `limit` (ten seconds at 60 frames a second); every one of them drawn as in full.
  ::testing::AssertionResult settle(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (int d = frame(); d != 0)
        return ::testing::AssertionFailure() << "frame " << i << " differs by " << d;
      if (cached.layerCache().lastKeptCalls() > 0 && cached.layerCache().lastDrawnCalls() <= 1)
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "still drawing " << cached.layerCache().lastDrawnCalls()
                                         << " calls after " << limit << " frames";
  }

  RenderSystem cached{engine, createOffscreenBackend(640, 360)};
  RenderSystem plain{engine, createOffscreenBackend(640, 360)};
  Panel panel;
  SpriteRenderer* bed = nullptr;
};

}  // namespace

TEST_F(LayerCacheTest, StillLayersAreDrawnOnceAndFramesLookTheSame) {
  room();
  SpriteRenderer& ghost = addSprite("ghost", {-6, 0}, 5);
  for (int i = 0; i < 200; ++i) {
    // Low in the room, clear of the panel it would otherwise pass under.
    const float t = 0.05f * static_cast<float>(i);
    ghost.transform().setPosition({-6 + t, -2 + 0.5f * std::sin(t), 0});
    ASSERT_EQ(frame(), 0) << "frame " << i;
  }
  // The wall, the bed, the label and the panel's frame and title are kept, in one picture made
  // once; the ghost and the counter are drawn every frame.
  EXPECT_GE(cached.layerCache().lastKeptCalls(), 5u);
  EXPECT_LE(cached.layerCache().lastDrawnCalls(), 2u);
  EXPECT_EQ(cached.layerCache().captures(), 1);
}

TEST_F(LayerCacheTest, SomethingChangingUnderAStillCallKeepsTheFramesOrder) {
  room();
  // A translucent ghost under the bed (lower sorting order) drifts across it and out again.
  SpriteRenderer& ghost = addSprite("ghost", {-8, -3}, -5);
  ASSERT_TRUE(settle());
  for (int i = 0; i < 160; ++i) {
    ghost.transform().setPosition({-8 + 0.1f * static_cast<float>(i), -3, 0});
    ASSERT_EQ(frame(), 0) << "frame " << i;
  }
}

TEST_F(LayerCacheTest, AChangedKeptCallShowsInTheVeryNextFrame) {
  room();
  auto lamp = sprite("lamp");
  struct Change {
    const char* what;
    std::function<void(SpriteRenderer&)> apply;
  };
  const Change changes[] = {
      {"moved",
       [](SpriteRenderer& b) {
         b.transform().setPosition({-1.5f, -3, 0});
       }},
      {"tinted",
       [](SpriteRenderer& b) {
         b.color = {0.5f, 1, 0.5f, 1};
       }},
      {"made translucent", [](SpriteRenderer& b) { b.color.a = 0.5f; }},
      {"other art", [&](SpriteRenderer& b) { b.sprite = lamp; }},
      {"hidden", [](SpriteRenderer& b) { b.setEnabled(false); }},
      {"shown again", [](SpriteRenderer& b) { b.setEnabled(true); }},
  };
  for (const Change& c : changes) {
    ASSERT_TRUE(settle()) << "before the bed is " << c.what;
    c.apply(*bed);
    EXPECT_EQ(frame(), 0) << "the bed " << c.what;
    EXPECT_EQ(frame(), 0) << "the bed " << c.what << ", a frame later";
  }
}

TEST_F(LayerCacheTest, AResizedTargetIsDrawnInFullUntilItsLayersAreKeptAgain) {
  room();
  ASSERT_TRUE(settle());
  for (auto [w, h] : {std::pair{800, 450}, std::pair{480, 360}}) {
    ASSERT_TRUE(cached.backend().resize(w, h));
    ASSERT_TRUE(plain.backend().resize(w, h));
    EXPECT_EQ(frame(), 0) << w << "x" << h;
    EXPECT_EQ(cached.layerCache().lastKeptCalls(), 0u) << "a picture of another size is not used";
    EXPECT_TRUE(settle()) << w << "x" << h;
    EXPECT_EQ(cached.capture().width, w);
  }
}

TEST_F(LayerCacheTest, ANewSceneFreesThePicture) {
  room();
  ASSERT_TRUE(settle());
  const size_t before = cached.backend().textureBytes();
  cached.sceneLoaded();
  EXPECT_LE(cached.backend().textureBytes() + 640u * 360 * 4, before) << "the 640x360 picture is freed";
  EXPECT_EQ(frame(), 0);
  EXPECT_EQ(cached.layerCache().lastKeptCalls(), 0u);
}

TEST_F(LayerCacheTest, SwitchedOffEveryFrameIsDrawnInFull) {
  room();
  cached.setLayerCache(false);
  for (int i = 0; i < 90; ++i) ASSERT_EQ(frame(), 0);
  EXPECT_EQ(cached.layerCache().captures(), 0);
}
