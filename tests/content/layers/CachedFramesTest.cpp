// The real scenes drawn with their still layers kept look as they do drawn in full every frame:
// as they settle and play, after a kept thing moves, after the texts change language, and after
// the window changes shape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/RealScenes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/scr_ui_allText.h"

namespace {

// Channels may differ by this much (0..255) where the two ways draw the same thing in another
// order or at another raster of the same art; a wrong or missing picture differs far more.
constexpr int kTolerance = 2;

int largestDifference(const eng::PixelImage& a, const eng::PixelImage& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  int worst = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
  return worst;
}

void collect(eng::GameObject& o, std::vector<scr_ui_allText*>& labels,
             std::vector<eng::SpriteRenderer*>& sprites) {
  if (auto* l = o.getComponent<scr_ui_allText>()) labels.push_back(l);
  if (auto* s = o.getComponent<eng::SpriteRenderer>(); s && s->isActiveAndEnabled() && s->sprite)
    sprites.push_back(s);
  for (eng::Transform* ch : o.transform().children()) collect(ch->gameObject(), labels, sprites);
}

class CachedFrames : public RealScenes, public ::testing::WithParamInterface<const char*> {
 protected:
  CachedFrames() {
    engine.addSystem(&ui);
    plain.setLayerCache(false);
    for (eng::RenderSystem* r : {&cached, &plain}) r->addOverlay(&ui);
  }
  ~CachedFrames() override {
    engine.shutdown();
    engine.removeSystem(&ui);
  }

  // Runs a frame and draws it both ways; the largest difference.
  int frame() {
    frames(1);
    return largestDifference(cached.capture(), plain.capture());
  }
  // Frames until the kept picture is in use (at most `limit`), each drawn both ways.
  ::testing::AssertionResult settle(int limit) {
    for (int i = 0; i < limit; ++i) {
      if (int d = frame(); d > kTolerance)
        return ::testing::AssertionFailure() << "frame " << i << " differs by " << d;
      if (cached.layerCache().lastKeptCalls() > 0 && i >= 60) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "nothing kept after " << limit << " frames";
  }

  eng::UiSystem ui{engine, input.get()};
  eng::RenderSystem cached{engine, eng::createOffscreenBackend(960, 540)};
  eng::RenderSystem plain{engine, eng::createOffscreenBackend(960, 540)};
};

}  // namespace

TEST_P(CachedFrames, LookAsDrawnInFull) {
  open(GetParam());
  ASSERT_TRUE(settle(240));

  std::vector<scr_ui_allText*> labels;
  std::vector<eng::SpriteRenderer*> sprites;
  for (eng::GameObject* r : engine.roots()) collect(*r, labels, sprites);

  // A still piece of the world (the first drawn: the room's back or the sky) moves a little.
  ASSERT_FALSE(sprites.empty());
  sprites.front()->transform().setPosition(sprites.front()->transform().position() + eng::Vec3{0.3f, 0, 0});
  EXPECT_LE(frame(), kTolerance) << sprites.front()->gameObject().name() << " moved";
  ASSERT_TRUE(settle(240));

  // Every label in Spanish, as the language switch writes them.
  int changed = 0;
  for (scr_ui_allText* l : labels)
    if (auto* t = l->gameObject().getComponent<eng::Text>(); t && !l->composed("sp").empty()) {
      changed += t->text != l->composed("sp");
      t->text = l->composed("sp");
    }
  EXPECT_GT(changed, 0);
  for (int i = 0; i < 3; ++i) EXPECT_LE(frame(), kTolerance) << "in Spanish, frame " << i;

  // A wider window: everything laid out and drawn again at the new size.
  ASSERT_TRUE(cached.backend().resize(1280, 540));
  ASSERT_TRUE(plain.backend().resize(1280, 540));
  for (int i = 0; i < 3; ++i) EXPECT_LE(frame(), kTolerance) << "at 1280x540, frame " << i;
  EXPECT_TRUE(settle(240)) << "at 1280x540";
}

INSTANTIATE_TEST_SUITE_P(RealScenes, CachedFrames,
                         ::testing::Values("level_7", "level_36", "level_50", "03_home_2", "01_home"),
                         [](const auto& info) { return std::string(info.param); });
