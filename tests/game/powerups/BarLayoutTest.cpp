// Where the power-up slots sit on every real level, on the screens the game is played on: the
// bottom bar only once the toy is in play and clear of the child and her bed, the panel's slots
// before the night clear of her body.
#include <algorithm>
#include <functional>
#include <vector>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/state/SaveKeys.h"
#include "game/toys/GunPowerUps.h"
#include "support/RealScenes.h"

namespace {

struct Box {
  float left, top, right, bottom;  // pixels, y down
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}

class BarLayout : public RealScenes {
 protected:
  BarLayout() {
    ui.setViewport([this] { return eng::Rect{0, 0, screen.x, screen.y}; });
    engine.addSystem(&ui);
    store->saveInt(keys::currentLevel, 16);
    store->saveInt(keys::powerUpSlots, 1);
    store->saveBool(keys::powerUpUi, true);
    store->saveBool(keys::powerUpSlot_2, true);
    store->saveBool(keys::powerUpSlot_3, true);
    store->saveBool(keys::introPowerUp, true);  // night 2 brings its bar in with the tutorial
  }
  ~BarLayout() override { engine.removeSystem(&ui); }

  Box uiBox(const std::string& path) {
    // Layout is run again for each query, since the screen size may have changed since the last
    // one and the rectangles would be stale.
    ui.layout();
    const eng::Rect r = engine.find(path)->getComponent<eng::UiRect>()->screenRect();
    return {r.x, r.y, r.x + r.w, r.y + r.h};
  }
  // A world quad on the screen.
  Box onScreen(const eng::Affine2& toWorld, eng::Vec2 from, eng::Vec2 to) {
    // The right-hand matrix applies first: local to world, then world to pixels for the current
    // screen size.
    const eng::Affine2 m = eng::Camera::main()->worldToPixels(screen) * toWorld;
    // Starts inside out, so the first corner replaces all four sides.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    // Four corners are needed because a turned or mirrored object, or the flip to y down, can make
    // any of them the outermost.
    for (eng::Vec2 c : {from, to, eng::Vec2{from.x, to.y}, eng::Vec2{to.x, from.y}}) {
      const eng::Vec2 p = m.apply(c);
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    }
    return b;
  }
  // The whole picture of a sprite object, margins included.
  Box picture(const std::string& path) {
    auto* r = engine.find(path)->getComponent<eng::SpriteRenderer>();
    // The pivot is a fraction of the size. A width of 2 with pivot 0.5 runs from -1 to 1, with
    // pivot 0 from 0 to 2.
    const eng::Vec2 size = r->sprite->size(), pivot = r->sprite->pivot();
    return onScreen(r->localToWorld(), {-pivot.x * size.x, -pivot.y * size.y},
                    {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
  }
  // The child as monsters reach her: her body's box on the bed.
  Box childBody() {
    auto* box = engine.find("bed/sleepingBaby")->getComponent<eng::BoxCollider2D>();
    return onScreen(box->transform().worldMatrix(), box->size * -0.5f, box->size * 0.5f);
  }
  // Also demands that the slot lies fully on the screen, because a slot pushed outside would pass
  // the overlap check. Touching the screen edge is allowed.
  void expectClear(const std::string& path, const char* what, const Box& other) {
    const Box slot = uiBox(path);
    EXPECT_FALSE(slot.overlaps(other)) << path << " " << slot << " over " << what << " " << other;
    EXPECT_TRUE(slot.left >= 0 && slot.top >= 0 && slot.right <= screen.x && slot.bottom <= screen.y)
        << path << " " << slot << " off the screen";
  }

  eng::UiSystem ui{engine, input.get()};
  eng::Vec2 screen{1280, 720};
};

// The panel is measured before the night starts and the bar after the toy has arrived, since they
// are shown at different times. The panel only has to miss the body's box; the bar has to miss the
// child's whole picture and the bed frame.
TEST_F(BarLayout, NoSlotCoversTheChildAndTheBarWaitsForTheToy) {
  const std::string panel = "Canvas/startHolder/powerUpSlots/powerUpHolder";
  const std::string bar = "Canvas/HUD/PowerUpMaster/threeSlot";
  for (int level = 1; level <= 50; ++level) {
    const std::string scene = "level_" + std::to_string(level);
    SCOPED_TRACE(scene);
    open(scene.c_str());
    frames(30);
    ASSERT_FALSE(shown("Canvas/HUD/PowerUpMaster/oneSlot") || shown(bar.c_str())) << "a bar before the night";
    for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
      screen = size;
      for (int k = 1; k <= 3; ++k) expectClear(panel + std::to_string(k), "the child", childBody());
    }
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    // The wait is capped at 300 frames, so a toy that does not arrive leads to the failed
    // assertion below and not to an endless loop. The extra frame lets the bar react to the toy.
    for (int k = 0; k < 300 && !GunPowerUps::inPlay(engine); ++k) frames(1);
    frames(1);
    ASSERT_TRUE(shown(bar.c_str())) << "the three-slot bar once the toy is in play";
    for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
      screen = size;
      for (int k = 1; k <= 3; ++k) {
        const std::string slot = bar + "/slot" + std::to_string(k);
        expectClear(slot, "the child's picture", picture("bed/sleepingBaby/vure"));
        expectClear(slot, "the bed", picture("bed/bedFrame"));
      }
    }
    // Stops at the first level with a failure, which keeps one layout mistake from being reported
    // up to fifty times.
    if (HasFailure()) return;
  }
}

// The final night's machine stands by the bed; the bar, once the toy is in play, must not hide
// it (nor it the bar), whatever the camera's opening move did.
TEST_F(BarLayout, TheFinalNightsMachineStandsClearOfTheBar) {
  const std::string bar = "Canvas/HUD/PowerUpMaster/threeSlot";
  open("level_50");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  for (int k = 0; k < 300 && !GunPowerUps::inPlay(engine); ++k) frames(1);
  frames(60 * 3);  // the camera has settled on the room and the bar has come in
  ASSERT_TRUE(shown(bar.c_str()));
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    screen = size;
    for (int k = 1; k <= 3; ++k)
      expectClear(bar + "/slot" + std::to_string(k), "the machine", picture("mm fullThing"));
  }
}

// The slot-unlock pop-up: each option's look stays inside the option, and the options inside
// the pop-up's frame; a purse short of the price says so in words.
TEST_F(BarLayout, TheSlotUnlockPopUpKeepsItsOptionsInsideAndSaysWhenCoinsAreShort) {
  store->saveBool(keys::powerUpSlot_2, false);
  store->saveBool(keys::powerUpSlot_3, false);
  store->saveInt(keys::coinCount, 100);
  ServiceHooks::get().networkReachable = [] {
    return true;
  };  // the video option's online look, every part shown
  open("level_8");
  const std::string popUp = "Canvas/startHolder/powerUpSlots/extraSlotPopUp";
  engine.find("Canvas/startHolder/powerUpSlots/powerUpHolder2")->sendMessage("PopUpPowerup");
  frames(1);
  ASSERT_TRUE(shown(popUp.c_str()));
  auto inside = [](const Box& in, const Box& out) {
    return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
  };
  const Box frame = uiBox(popUp);
  for (const char* option : {"coinOption", "options/videoOption"}) {
    const Box o = uiBox(popUp + "/" + option);
    EXPECT_TRUE(inside(o, frame)) << option << " " << o << " in " << frame;
  }
  const Box video = uiBox(popUp + "/options/videoOption");
  for (const char* part : {"lightGreen_bg", "icon", "getItText", "FreeText", "cost"}) {
    ASSERT_TRUE(shown((popUp + "/options/videoOption/" + part).c_str())) << part;
    const Box b = uiBox(popUp + "/options/videoOption/" + part);
    EXPECT_TRUE(inside(b, video)) << part << " " << b << " in " << video;
  }
  const std::string shortMark = popUp + "/coinOption/shortMark";
  ASSERT_TRUE(shown(shortMark.c_str()));
  auto* label = engine.find(shortMark + "/label");
  ASSERT_NE(label, nullptr) << "a short purse is told in words";
  EXPECT_EQ(label->getComponent<eng::Text>()->text, "NOT ENOUGH");
  EXPECT_TRUE(inside(uiBox(shortMark + "/label"), uiBox(popUp + "/coinOption")));
}

}  // namespace

// The interface is laid out again only when something it places changed: frames of a night in
// which nothing on the interface moves do not lay it out, a moved rectangle, a moved transform or
// an element shown does; writing the values held is no change.
TEST_F(BarLayout, ANightLaysOutItsInterfaceOnlyWhenItChanges) {
  open("level_7");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  for (int k = 0; k < 300 && !GunPowerUps::inPlay(engine); ++k) frames(1);
  frames(60 * 3);
  eng::Time::setScale(0);  // the night holds still; its code still runs every frame
  frames(60);
  const uint64_t still = ui.layoutCount();
  frames(60);
  EXPECT_EQ(ui.layoutCount(), still) << "a second of frames with nothing changed";

  eng::GameObject& hud = *engine.find("Canvas/HUD/PowerUpMaster");
  auto& rect = *hud.getComponent<eng::UiRect>();
  const eng::Vec3 at = hud.transform().localPosition();
  struct Write {
    const char* what;
    std::function<void()> write;
    bool changes;
  };
  const std::vector<Write> writes = {
      {"the anchored position it has", [&] { rect.anchoredPosition = rect.anchoredPosition; }, false},
      {"the position it has", [&] { hud.transform().setLocalPosition(at); }, false},
      {"the scale it has", [&] { hud.transform().setLocalScale(hud.transform().localScale()); }, false},
      {"shown as it is", [&] { hud.setActive(true); }, false},
      {"a rectangle moved", [&] { rect.anchoredPosition.x += 5; }, true},
      {"a transform moved",
       [&] {
         hud.transform().setLocalPosition(at + eng::Vec3{0, 3, 0});
       },
       true},
      {"a transform scaled",
       [&] {
         hud.transform().setLocalScale({0.5f, 0.5f, 1});
       },
       true},
      {"an element hidden", [&] { hud.setActive(false); }, true},
      {"an element shown", [&] { hud.setActive(true); }, true},
  };
  for (const Write& w : writes) {
    const uint64_t before = ui.layoutCount();
    w.write();
    frames(10);
    EXPECT_EQ(ui.layoutCount() > before, w.changes) << w.what;
    const uint64_t after = ui.layoutCount();
    frames(10);
    EXPECT_EQ(ui.layoutCount(), after) << "still again after " << w.what;
  }
}
