// Every control of the game's scenes (title, home, loading screen, nights), every panel laid out
// as if shown, as a 915x412 phone shows it (the 16:9 picture in its middle, one CSS px a pixel of
// that window) takes touches over at least 44 x 44 CSS px, the platforms' least for a thumb; and no
// two controls that can show together take touches in the same place, where a tap meant for one
// would reach the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SceneWithUi.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr eng::Vec2 kPhone{915, 412};
constexpr float kMinTouchPx = 44;
constexpr float kPhoneScale = 412.f / 1080;  // the 1920x1080 interface fills the phone's height

// The scenes a player sees.
bool playerScene(const std::string& name) {
  return name == "01_home" || name == "02_loading" || name == "03_home_2" || name.rfind("level_", 0) == 0;
}

// The interface in drawing order: canvases by sorting order, each parent before its children.
std::vector<eng::GameObject*> drawingOrder(eng::Engine& engine) {
  std::vector<eng::Canvas*> canvases;
  for (eng::GameObject* r : engine.roots())
    if (auto* c = r->getComponent<eng::Canvas>()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<eng::GameObject*> out;
  std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
    out.push_back(&o);
    for (eng::Transform* ch : o.transform().children()) walk(ch->gameObject());
  };
  for (eng::Canvas* c : canvases) walk(c->gameObject());
  return out;
}

// The hidden objects that must be shown for `o` to show: `o` and its hidden ancestors.
std::set<const eng::GameObject*> hiddenOnTheWay(const eng::GameObject& o) {
  std::set<const eng::GameObject*> out;
  for (const eng::GameObject* p = &o; p; p = p->parent())
    if (!p->activeSelf()) out.insert(p);
  return out;
}
bool within(const std::set<const eng::GameObject*>& small, const std::set<const eng::GameObject*>& big) {
  return std::includes(big.begin(), big.end(), small.begin(), small.end());
}
bool under(const eng::GameObject& o, const eng::GameObject& ancestor) {
  for (const eng::GameObject* p = &o; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

eng::Rect intersection(const eng::Rect& a, const eng::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
constexpr float kSlack = 0.5f;  // screen px: edges that meet do not overlap
bool empty(const eng::Rect& r) { return r.w <= kSlack || r.h <= kSlack; }
bool covers(const eng::Rect& outer, const eng::Rect& r) {
  return outer.x <= r.x + kSlack && outer.y <= r.y + kSlack && outer.x + outer.w >= r.x + r.w - kSlack &&
         outer.y + outer.h >= r.y + r.h - kSlack;
}

// The nearest ancestor that shows its children only inside its rectangle.
const eng::GameObject* clippingWindow(const eng::GameObject& o) {
  for (const eng::GameObject* p = o.parent(); p; p = p->parent())
    if (auto* r = p->getComponent<eng::UiRect>(); r && r->clipChildren) return p;
  return nullptr;
}
bool cutBy(const eng::Rect& hit, const eng::GameObject& window, eng::Vec2 screen) {
  const auto* r = window.getComponent<eng::UiRect>();
  eng::Rect w = r->screenRect();
  if (r->clipToWindowSides) w = {0, w.y, screen.x, w.h};
  auto at = [](float a, float b) { return std::abs(a - b) <= kSlack; };
  return at(hit.x, w.x) || at(hit.x + hit.w, w.x + w.w) || at(hit.y, w.y) || at(hit.y + hit.h, w.y + w.h);
}

std::string describe(const eng::Rect& r) {
  std::ostringstream s;
  s << int(r.x) << "," << int(r.y) << " " << int(r.w + 0.5f) << "x" << int(r.h + 0.5f);
  return s.str();
}

TEST(HitAreas, EveryControlTakesAThumbOnAPhoneAndNoneTakesAnothersTouch) {
  useRealContent();
  const eng::Vec2 screenBefore = eng::Screen::size();
  std::ostringstream faults;
  int checked = 0;
  for (const std::string& scene : eng::listScenes()) {
    if (!playerScene(scene)) continue;
    SceneWithUi run(scene, "en");
    eng::Screen::setSize(kPhone);
    const eng::Rect picture = eng::Screen::letterbox(kPhone, 16.f / 9);
    run.ui.setViewport([picture] { return picture; });
    run.ui.setLayoutHidden(true);
    run.ui.layout();
    const std::vector<eng::GameObject*> order = drawingOrder(run.engine);
    struct Area {
      eng::Selectable* control;
      size_t drawn;   // its place in the drawing order
      eng::Rect hit;  // where it takes touches
      eng::Rect art;  // where its pictures are
    };
    struct Cover {
      eng::GameObject* object;
      size_t drawn;
      eng::Rect rect;
    };
    std::vector<Area> areas;
    std::vector<Cover> targets;  // every raycast target, in drawing order
    for (size_t i = 0; i < order.size(); ++i) {
      eng::GameObject& o = *order[i];
      auto* rect = o.getComponent<eng::UiRect>();
      if (auto* img = o.getComponent<eng::Image>(); img && img->enabled() && img->raycastTarget && rect)
        targets.push_back({&o, i, rect->screenRect()});
      for (auto& comp : o.components())
        if (auto* c = dynamic_cast<eng::Selectable*>(comp.get()); c && c->enabled())
          if (const eng::Rect hit = run.ui.hitRect(*c); !empty(hit))  // else pressed by its operations only
            areas.push_back({c, i, hit, run.ui.hitRect(*c, false)});
    }
    for (const Area& a : areas) {
      const eng::GameObject& o = a.control->gameObject();
      const eng::Rect& hit = a.hit;
      // A scrolling window shows a control at its edge in part: the player scrolls it into view.
      if (const eng::GameObject* window = clippingWindow(o); window && cutBy(hit, *window, kPhone)) continue;
      ++checked;
      // As laid out at rest: an animation scaling a panel in (from 0) is not its size.
      auto* rect = o.getComponent<eng::UiRect>();
      const float rest = rect && rect->drawScale() > 0 ? kPhoneScale / rect->drawScale() : 1;
      const float w = hit.w * rest, h = hit.h * rest;
      if (w < kMinTouchPx - 0.01f || h < kMinTouchPx - 0.01f)
        faults << scene << ": \"" << o.path() << "\" takes touches over " << w << " x " << h
               << " CSS px, under " << kMinTouchPx << "\n";
    }
    // A tap reaches the topmost control there: where the touch areas of two controls shown
    // together meet, a tap meant for the one below would reach the one above, unless the upper
    // one's picture or a layer shown with it covers that spot, or the lower one lies under a
    // dialog's dim or wholly under the upper one's picture.
    for (const Area& a : areas)
      for (const Area& b : areas) {
        const eng::GameObject& ao = a.control->gameObject();
        const eng::GameObject& bo = b.control->gameObject();
        if (b.drawn <= a.drawn || under(bo, ao)) continue;
        const auto ha = hiddenOnTheWay(ao), hb = hiddenOnTheWay(bo);
        if (!within(ha, hb) && !within(hb, ha)) continue;  // in two panels shown one at a time
        // A catch-all behind a popup (a tap beside it closes it) has no picture of its own.
        if (covers(a.art, picture)) continue;
        const eng::Rect taken = intersection(b.hit, a.hit);
        if (empty(taken)) continue;
        // Drawn wholly over the other (a medal over its empty place), it stands in its place.
        if (covers(b.art, a.art)) continue;
        // A layer over the whole picture between them is a dialog's dim: it comes with the dialog.
        const bool dialogAbove = std::any_of(targets.begin(), targets.end(), [&](const Cover& t) {
          return t.drawn > a.drawn && t.drawn < b.drawn && !under(*t.object, ao) && covers(t.rect, picture);
        });
        if (dialogAbove) continue;
        std::set<const eng::GameObject*> both = ha;
        both.insert(hb.begin(), hb.end());
        const bool covered = std::any_of(targets.begin(), targets.end(), [&](const Cover& t) {
          return t.drawn > a.drawn && !under(*t.object, ao) && within(hiddenOnTheWay(*t.object), both) &&
                 covers(t.rect, taken);
        });
        if (!covered)
          faults << scene << ": \"" << bo.path() << "\" takes touches at " << describe(taken)
                 << " meant for \"" << ao.path() << "\"\n";
      }
  }
  eng::Screen::setSize(screenBefore);
  EXPECT_GT(checked, 100);
  EXPECT_EQ(faults.str(), "");
}

}  // namespace
