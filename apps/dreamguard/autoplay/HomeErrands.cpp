#include "autoplay/HomeErrands.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiRect.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/shell/scr_ui_panelSwitch.h"

namespace dreamguard {

namespace {

eng::Button* button(eng::Engine& e, const std::string& path) {
  eng::GameObject* o = e.find(path);
  return o && o->activeInHierarchy() ? o->getComponent<eng::Button>() : nullptr;
}

bool shown(eng::Engine& e, const std::string& path) {
  eng::GameObject* o = e.find(path);
  return o && o->activeInHierarchy();
}

// Whether the middle of `path` lies inside its clipping window `view`, i.e. can be touched.
bool inView(eng::Engine& e, const std::string& path, const std::string& view) {
  eng::GameObject* o = e.find(path);
  eng::GameObject* v = e.find(view);
  auto* r = o ? o->getComponent<eng::UiRect>() : nullptr;
  auto* w = v ? v->getComponent<eng::UiRect>() : nullptr;
  return r && w && w->screenRect().contains(r->screenRect().center());
}

// A touch on the toys page's scroll bar that brings toy `toy` into view.
HomeTouch scrollToToy(eng::Engine& e, int toy) {
  eng::GameObject* bar = e.find("Canvas/toys/scrollbar");
  auto* sb = bar ? bar->getComponent<eng::ScrollBar>() : nullptr;
  auto* r = bar ? bar->getComponent<eng::UiRect>() : nullptr;
  if (!sb || !r) return {};
  const float value = std::clamp((toy - 2) / 9.0f, 0.0f, 1.0f);
  const float f = value * (1 - sb->size) + sb->size * 0.5f;
  const eng::Rect rr = r->screenRect();
  return {nullptr, true, {rr.x + f * rr.w, rr.y + rr.h * 0.5f}};
}

HomeTouch toysPage(eng::Engine& e, scr_ui_panelSwitch& shell, int toy, const char* part) {
  if (!shell.toys || !shell.toys->activeInHierarchy()) return {button(e, "Canvas/toolbar/toyIcon")};
  const std::string tile = "Canvas/toys/tilesView/tiles/tile_" + std::to_string(toy);
  if (!inView(e, tile, "Canvas/toys/tilesView")) return scrollToToy(e, toy);
  return {button(e, tile + "/" + part)};
}

}  // namespace

HomeTouch nextHomeTouch(eng::Engine& e) {
  eng::GameObject* canvas = e.find("Canvas");
  auto* shell = canvas ? canvas->getComponent<scr_ui_panelSwitch>() : nullptr;
  if (!shell) return {};
  const eng::Store& store = eng::Saves::store();
  const int coins = store.loadInt(keys::coinCount);
  for (int toy = 0; toy < keys::kHeroCount; ++toy) {
    const int cost = scr_gameData::ReturnCostOfHeroes(toy);
    if (store.loadInt(keys::hero(toy), -1) == 0 && cost > 0 && coins >= cost) return toysPage(e, *shell, toy, "butUnlock");
  }
  int newest = 0;
  for (int toy = 0; toy < keys::kHeroCount; ++toy) {
    const int state = store.loadInt(keys::hero(toy), -1);
    if (state == 1 || (state == 0 && scr_gameData::ReturnCostOfHeroes(toy) == 0)) newest = toy;
  }
  if (store.loadInt(keys::selectedHero) != newest) return toysPage(e, *shell, newest, "toyImage");
  for (int m = 0; m < keys::kMedalCount; ++m) {
    if (store.loadInt(keys::medals(m), -1) != 0) continue;
    if (!shell->medal || !shell->medal->activeInHierarchy()) return {button(e, "Canvas/toolbar/medalIcon")};
    return {button(e, "Canvas/medal/grid/medal_" + std::to_string(m))};
  }
  // Done: back to the map, where the caller finds the play control.
  for (const char* panel : {"Canvas/toys", "Canvas/powerUp", "Canvas/medal", "Canvas/book", "Canvas/settings"})
    if (shown(e, panel)) return {button(e, std::string(panel) + "/back")};
  return {};
}

}  // namespace dreamguard
