// Every monster the real nights send is big enough to read on a phone: drawn, as it comes out of
// the pool, at least 24 CSS px across on a 915 x 412 phone held sideways (the room's 10 world
// units fill the 412 px height there), measured on the art's drawn pixels, not its canvas.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/scr_objectPooler.h"
#include "support/RealScenes.h"

namespace {

constexpr float kPhoneCssHeight = 412, kRoomUnitsHigh = 10;
constexpr float kLeastCssPx = 24;

// The drawn part of a sprite, in fractions of its canvas (x from the left, y from the bottom).
struct Drawn {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Drawn drawnPart(const eng::Sprite& sprite) {
  static std::map<std::string, Drawn> known;
  auto it = known.find(sprite.origin());
  if (it != known.end()) return it->second;
  const eng::PixelImage image = eng::loadImageFile(sprite.origin());
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.pixel(x, y)[3] > 64) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  Drawn d;
  if (right >= 0) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    d = {left / w, (h - 1 - bottom) / h, (right + 1) / w, (h - top) / h};
  }
  return known[sprite.origin()] = d;
}

// The largest extent, in world units, of the biggest picture an object draws right now.
float drawnSize(eng::GameObject& o) {
  float best = 0;
  std::vector<eng::SpriteRenderer*> renderers;
  o.getComponentsInChildren<eng::SpriteRenderer>(renderers);
  for (auto* r : renderers) {
    if (!r->sprite || !r->enabled() || r->color.a < 0.5f) continue;
    const Drawn d = drawnPart(*r->sprite);
    const eng::Vec2 size = r->sprite->size(), pivot = r->sprite->pivot();
    const eng::Affine2 m = r->localToWorld();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float fx : {d.x0, d.x1})
      for (float fy : {d.y0, d.y1}) {
        const eng::Vec2 p = m.apply({(fx - pivot.x) * size.x, (fy - pivot.y) * size.y});
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
    best = std::max(best, std::max(x1 - x0, y1 - y0));
  }
  return best;
}

class MonsterSize : public RealScenes {
 protected:
  eng::PhysicsWorld world{engine};
};

TEST_F(MonsterSize, EveryMonsterOfEveryNightIsReadableOnAPhone) {
  std::set<std::string> measured;
  for (int night = 1; night <= 50; ++night) {
    const std::string scene = "level_" + std::to_string(night);
    eng::Random::seed(1);
    open(scene.c_str());
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    // Only the monster measured is out: the night's own waves stay off.
    for (const char* quiet : {"waveScript", "ghostPapa"})
      if (eng::GameObject* o = engine.find(quiet)) o->setActive(false);
    auto* pool = scr_objectPooler::Instance;
    ASSERT_NE(pool, nullptr) << scene;
    for (const auto& entry : pool->pools) {
      if (measured.count(entry.tag)) continue;
      eng::GameObject* o = scr_objectPooler::Spawn(entry.tag, {0, 3, 0}, 0);
      if (!o || !o->compareTag("ghost")) continue;
      measured.insert(entry.tag);
      frames(10);  // its first frames out: the size it shows at
      const float css = drawnSize(*o) * kPhoneCssHeight / kRoomUnitsHigh;
      EXPECT_GE(css, kLeastCssPx) << entry.tag << " (first sent on " << scene << ") is drawn " << css
                                  << " CSS px across on a 915 x 412 phone";
      o->setActive(false);
    }
  }
  EXPECT_TRUE(measured.count("ghost_kid")) << "no night sends the kid ghosts any more";
}

// The kid ghosts a bag bursts into scatter for a moment, then make for the child: slowly enough
// to be seen and shot, at most 1.5 world units a second (62 CSS px on the phone).
TEST_F(MonsterSize, KidGhostsComeAtTheChildSlowlyEnoughToFollow) {
  eng::Random::seed(1);
  open("level_36");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  for (const char* quiet : {"waveScript", "ghostPapa"})
    if (eng::GameObject* o = engine.find(quiet)) o->setActive(false);
  eng::GameObject* kid = scr_objectPooler::Spawn("ghost_kid", {0, 3, 0}, 0);
  ASSERT_NE(kid, nullptr);
  frames(60);  // the burst
  const eng::Vec3 from = kid->transform().position();
  frames(30);
  ASSERT_TRUE(kid->activeInHierarchy());
  const eng::Vec3 to = kid->transform().position();
  const float unitsPerSecond = std::hypot(to.x - from.x, to.y - from.y) * 2;
  EXPECT_LE(unitsPerSecond, 1.5f);
  EXPECT_GT(unitsPerSecond, 0.3f) << "the kid ghost no longer comes at the child";
}

}  // namespace
