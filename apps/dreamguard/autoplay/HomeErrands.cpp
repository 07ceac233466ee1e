#include "autoplay/HomeErrands.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiRect.h"
#include "game/state/HeroData.h"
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

// A touch on the toys page's scroll bar that brings `tile` to the middle of `view`: the bar's value
// moves by the tile's distance from the view's middle over how far the tiles can scroll, so the
// touch holds whatever the page's layout makes of the tiles' widths.
HomeTouch scrollToTile(eng::Engine& e, const std::string& tile, const std::string& view) {
  eng::GameObject* bar = e.find("Canvas/toys/scrollbar");
  auto* sb = bar ? bar->getComponent<eng::ScrollBar>() : nullptr;
  auto* r = bar ? bar->getComponent<eng::UiRect>() : nullptr;
  eng::GameObject* t = e.find(tile);
  eng::GameObject* v = e.find(view);
  eng::GameObject* tiles = e.find(view + "/tiles");
  auto* tr = t ? t->getComponent<eng::UiRect>() : nullptr;
  auto* vr = v ? v->getComponent<eng::UiRect>() : nullptr;
  auto* cr = tiles ? tiles->getComponent<eng::UiRect>() : nullptr;
  if (!sb || !r || !tr || !vr || !cr) return {};
  const float range = cr->screenRect().w - vr->screenRect().w;
  if (range <= 0) return {};
  const float off = tr->screenRect().center().x - vr->screenRect().center().x;
  const float value = std::clamp(sb->value + off / range, 0.0f, 1.0f);
  float f = value * (1 - sb->size) + sb->size * 0.5f;
  // A tap on the handle only grabs it: tap just beside it, on the side the tile lies.
  const float start = std::clamp(sb->value, 0.0f, 1.0f) * (1 - sb->size);
  if (f >= start && f <= start + sb->size)
    f = std::clamp(off > 0 ? start + sb->size + 0.01f : start - 0.01f, 0.0f, 1.0f);
  const eng::Rect rr = r->screenRect();
  return {nullptr, true, {rr.x + f * rr.w, rr.y + rr.h * 0.5f}};
}

HomeTouch toysPage(eng::Engine& e, scr_ui_panelSwitch& shell, int toy, const char* part) {
  if (!shell.toys || !shell.toys->activeInHierarchy()) return {button(e, "Canvas/toolbar/toyIcon")};
  const std::string tile = "Canvas/toys/tilesView/tiles/tile_" + std::to_string(toy);
  if (!inView(e, tile, "Canvas/toys/tilesView")) return scrollToTile(e, tile, "Canvas/toys/tilesView");
  return {button(e, tile + "/" + part)};
}

// The damage rule ranks only the main-gun toys: a special gun's statistics row says nothing of
// what its bombs, boomerangs, beams or overheating are worth.
bool mainGun(int toy) { return toy != 1 && toy != 9 && toy != 10 && toy != 11; }

// Damage per second over a clip and its reload.
float firepower(int toy) {
  const HeroData h = scr_gameData::HeroStats(toy);
  return h.hitVal * h.clipSize / (h.fireRate * h.clipSize + h.reloadTime);
}

bool owned(const eng::Store& store, int toy) {
  const int state = store.loadInt(keys::hero(toy), -1);
  return state == 1 || (state == 0 && scr_gameData::ReturnCostOfHeroes(toy) == 0);
}

bool affordable(const eng::Store& store, int toy) {
  const int cost = scr_gameData::ReturnCostOfHeroes(toy);
  return store.loadInt(keys::hero(toy), -1) == 0 && cost > 0 && store.loadInt(keys::coinCount) >= cost;
}

// The hardest-shooting main-gun toy owned (and, with `orBuy`, one it can afford); -1 if none.
int bestToy(const eng::Store& store, bool orBuy) {
  int best = -1;
  for (int toy = 0; toy < keys::kHeroCount; ++toy)
    if (mainGun(toy) && (owned(store, toy) || (orBuy && affordable(store, toy))) &&
        (best < 0 || firepower(toy) > firepower(best)))
      best = toy;
  return best;
}

// The preferred toy when it is owned (or, with `orBuy`, affordable); else the hardest-shooting one.
int wantedToy(const eng::Store& store, bool orBuy, int preferred) {
  if (preferred >= 0 && (owned(store, preferred) || (orBuy && affordable(store, preferred))))
    return preferred;
  return bestToy(store, orBuy);
}

}  // namespace

bool betterToyAtHome(int preferred) {
  const eng::Store& store = eng::Saves::store();
  const int wanted = wantedToy(store, true, preferred);
  const int selected = store.loadInt(keys::selectedHero);
  if (wanted < 0 || wanted == selected) return false;
  return wanted == preferred || !mainGun(selected) || firepower(wanted) > firepower(selected);
}

HomeTouch nextHomeTouch(eng::Engine& e, int preferred) {
  eng::GameObject* canvas = e.find("Canvas");
  auto* shell = canvas ? canvas->getComponent<scr_ui_panelSwitch>() : nullptr;
  if (!shell) return {};
  const eng::Store& store = eng::Saves::store();
  if (const int buy = wantedToy(store, true, preferred); buy >= 0 && !owned(store, buy))
    return toysPage(e, *shell, buy, "butUnlock");
  if (const int best = wantedToy(store, false, preferred);
      best >= 0 && store.loadInt(keys::selectedHero) != best)
    return toysPage(e, *shell, best, "toyImage");
  for (int m = 0; m < keys::kMedalCount; ++m) {
    if (store.loadInt(keys::medals(m), -1) != 0) continue;
    if (!shell->medal || !shell->medal->activeInHierarchy()) return {button(e, "Canvas/toolbar/medalIcon")};
    return {button(e, "Canvas/medal/grid/medal_" + std::to_string(m))};
  }
  // Done: back to the map, where the caller finds the play control.
  for (const char* panel :
       {"Canvas/toys", "Canvas/powerUp", "Canvas/medal", "Canvas/book", "Canvas/settings"})
    if (shown(e, panel)) return {button(e, std::string(panel) + "/back")};
  return {};
}

}  // namespace dreamguard
