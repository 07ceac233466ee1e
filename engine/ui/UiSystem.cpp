/*
 * Lays out, draws and routes touches for the canvases of one engine. layout() walks the canvas
 * trees into nodes_, a flat list in drawing order whose entries point at ranges of graphics_;
 * draw() reads it forwards and raycast() backwards, so the element on top gets the touch.
 * frameBegin() lays out and dispatches touches, then marks the result stale because game code runs
 * next. A layout is skipped when the recorded canvases, rectangle fields, counters and viewport
 * match the last one. A press stays tied to the control it began on, wherever the touch moves.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiSystem::UiSystem(Engine& engine, InputSystem* input)
    : engine_(engine), input_(input), viewport_([] { return Screen::viewport(); }) {}

UiSystem::~UiSystem() = default;

InputSystem* UiSystem::input() const { return input_ ? input_ : InputSystem::instance(); }

namespace {

bool hasCanvasAbove(const GameObject& o) {
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

std::vector<Canvas*> rootCanvases(const Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : Canvas::enabledCanvases()) {
    const GameObject& o = c->gameObject();
    // The registry is shared by all engines in the process, and a nested canvas is laid out as
    // part of its outer one.
    if (&o.engine() == &engine && c->isActiveAndEnabled() && !o.isDestroyed() && !hasCanvasAbove(o))
      out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace

void UiSystem::layout() {
  // Controls first: they move the anchors of their fills and handles.
  const auto& controls = Selectable::all();
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i]->isActiveAndEnabled() && &controls[i]->gameObject().engine() == &engine_)
      controls[i]->syncVisuals();

  std::vector<CanvasRead> canvases;
  for (Canvas* c : rootCanvases(engine_)) canvases.push_back({c, c->sortingOrder, c->referenceResolution});
  const Rect vp = viewport_();
  const Vec2 screen = Screen::size();
  // Cleared before the early return, since a layout found unchanged is as current as a new one.
  stale_ = false;
  if (!changedSinceLayout(canvases, vp, screen)) return;

  nodes_.clear();
  graphics_.clear();
  reads_.clear();
  picture_ = vp;
  window_ = {0, 0, screen.x, screen.y};
  for (const CanvasRead& cr : canvases) {
    Canvas* c = cr.canvas;
    Vec2 ref = c->referenceResolution;
    if (!(ref.x > 0) || !(ref.y > 0)) ref = {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    float s = std::min(vp.w / ref.x, vp.h / ref.y);
    if (!(s > 0)) s = 1;
    c->scale_ = s;
    c->rect_ = vp;
    layoutTree(c->gameObject(), vp, MapXY{}, s, true, nullptr, false);
  }
  // What this layout was based on, recorded for changedSinceLayout; a new input to the layout
  // needs a record here and a test there.
  canvasReads_ = std::move(canvases);
  laidOutHidden_ = layoutHidden_;
  laidOutAfter_ = Graphic::destroyedCount();
  layoutClockAt_ = Transform::layoutClock();
  laidOut_ = true;
  ++layouts_;
}

bool UiSystem::laidOut(const GameObject& o) const {
  return (o.activeInHierarchy() || layoutHidden_) && !o.isDestroyed();
}

// Copies the fields that place and clip an element. One left out here could change without causing
// a new layout.
UiSystem::Read UiSystem::readOf(const UiRect& u) {
  return {u.anchorMin,    u.anchorMax,        u.pivot, u.anchoredPosition, u.sizeDelta,
          u.clipChildren, u.clipToWindowSides};
}

// The clock comes first: an element destroyed since the last layout moved it, so a rectangle
// freed since is never read.
bool UiSystem::changedSinceLayout(const std::vector<CanvasRead>& canvases, const Rect& vp,
                                  Vec2 screen) const {
  // A layout with hidden objects is never reused, nor is one after a Graphic died, as graphics_
  // holds plain pointers.
  if (!laidOut_ || layoutHidden_ || laidOutHidden_ || laidOutAfter_ != Graphic::destroyedCount() ||
      canvases != canvasReads_)
    return true;
  if (vp.x != picture_.x || vp.y != picture_.y || vp.w != picture_.w || vp.h != picture_.h ||
      screen.x != window_.w || screen.y != window_.h)
    return true;
  if (Transform::layoutClock() != layoutClockAt_) return true;
  // These fields are public and can be written without notice, so the copies are compared one by
  // one, after the cheaper tests.
  for (const auto& [rect, read] : reads_)
    if (!(readOf(*rect) == read)) return true;
  return false;
}

// `parent` is the parent's rectangle in layout space (screen pixels before any transform
// scale); `map` takes layout space to the screen.
namespace {
// Within half a pixel on every side: a stretched element of a whole canvas.
bool covers(const Rect& r, const Rect& picture) {
  return r.x <= picture.x + 0.5f && r.y <= picture.y + 0.5f && r.x + r.w >= picture.x + picture.w - 0.5f &&
         r.y + r.h >= picture.y + picture.h - 0.5f;
}

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that lie apart give size 0, not a negative one: spans 0 to 10 and 20 to 30 yield x
  // 20, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// Places one object, then recurses, so nodes_ gets a parent before its children. r is worked out
// without transform scales, which gather in the map instead: a child anchors to its parent's
// unscaled rectangle and inherits the scale through m. clip is the area inherited from above, null
// for none; beyond says the element may show outside the picture.
void UiSystem::layoutTree(GameObject& o, const Rect& parent, const MapXY& map, float s, bool root,
                          const Rect* clip, bool beyond) {
  UiRect* u = nullptr;
  // Gathered before any child is visited, so this object's graphics form one unbroken range.
  auto graphicsBegin = static_cast<uint32_t>(graphics_.size());
  for (auto& comp : o.components()) {
    Component* c = comp.get();
    switch (roleOf(*c)) {
      case Role::Graphic:
        graphics_.push_back(static_cast<Graphic*>(c));
        break;
      case Role::Rect:
        if (!u) u = static_cast<UiRect*>(c);
        break;
      case Role::Other:
        break;
    }
  }
  Rect r = parent;
  Vec2 pivotPx = parent.center();
  Vec3 k{1, 1, 1};
  if (!root) {
    Vec3 lp = o.transform().localPosition();
    k = o.transform().localScale();
    if (u) {
      float left = parent.x + u->anchorMin.x * parent.w, right = parent.x + u->anchorMax.x * parent.w;
      // Anchors count up from the bottom while screen y runs down: anchorMin.y 0.25 in a parent
      // 1080 high at y 0 gives bottom 810.
      float bottom = parent.y + parent.h * (1 - u->anchorMin.y),
            top = parent.y + parent.h * (1 - u->anchorMax.y);
      float w = (right - left) + u->sizeDelta.x * s, h = (bottom - top) + u->sizeDelta.y * s;
      Vec2 offset = u->anchoredPosition + lp.xy();
      pivotPx = {left + u->pivot.x * (right - left) + offset.x * s,
                 bottom - u->pivot.y * (bottom - top) - offset.y * s};
      // With centre anchors in a 1920 x 1080 parent at the origin, pivot (0, 0), size 100 x 100
      // and scale 1, the pivot lands at (960, 540) and the rectangle at (960, 440), its lower-left
      // corner on the pivot.
      r = {pivotPx.x - u->pivot.x * w, pivotPx.y - (1 - u->pivot.y) * h, w, h};
    } else {
      r.x += lp.x * s;
      r.y -= lp.y * s;
      pivotPx = r.center();
    }
  }
  MapXY m;
  m.ax = map.ax * k.x;
  // The offset holds the pivot still. With an identity map, pivot 100 and scale 2, ax is 2 and bx
  // -100, so 100 stays at 100 and 150 goes to 200.
  m.bx = map.ax * pivotPx.x * (1 - k.x) + map.bx;
  m.ay = map.ay * k.y;
  m.by = map.ay * pivotPx.y * (1 - k.y) + map.by;
  float x0 = m.ax * r.x + m.bx, x1 = m.ax * (r.x + r.w) + m.bx;
  float y0 = m.ay * r.y + m.by, y1 = m.ay * (r.y + r.h) + m.by;
  // A negative scale swaps the corners; min and fabs keep the size from going negative.
  Rect screen{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
  if (u) {
    u->screen_ = screen;
    u->scale_ = s * std::fabs(m.ay);
  }
  o.transform().watchForLayout();
  if (u) reads_.emplace_back(u, readOf(*u));
  // Pushed before beyond and the child clip change below, which concern only the children. A
  // clipped element never counts as covering the whole canvas.
  nodes_.push_back({&o, screen, s * std::fabs(m.ay), graphicsBegin, static_cast<uint32_t>(graphics_.size()),
                    clip != nullptr, clip ? *clip : Rect{}, !clip && covers(screen, picture_), beyond});
  Rect childClip{};
  const Rect* passed = clip;
  if (u && u->clipChildren) {
    Rect own = screen;
    if (u->clipToWindowSides) {
      own.x = window_.x;
      own.w = window_.w;
      beyond = true;
    }
    childClip = clip ? intersect(*clip, own) : own;
    passed = &childClip;
  }
  for (Transform* ch : o.transform().children()) {
    GameObject& c = ch->gameObject();
    if (laidOut(c)) layoutTree(c, r, m, s, false, passed, beyond);
  }
}

UiSystem::Role UiSystem::roleOf(Component& c) {
  auto decide = [&c] {
    if (dynamic_cast<Graphic*>(&c)) return Role::Graphic;
    if (dynamic_cast<UiRect*>(&c)) return Role::Rect;
    return Role::Other;
  };
  if (!c.type()) return decide();  // unregistered types (tests) are cast each time
  // The role follows from the class, so the casts run once per registered type.
  auto [it, added] = roles_.try_emplace(c.type(), Role::Other);
  if (added) it->second = decide();
  return it->second;
}

GameObject* UiSystem::raycast(Vec2 px) {
  // Game code may have moved or destroyed elements since the last layout, and the graphics
  // pointers below must be live.
  if (stale_ || laidOutAfter_ != Graphic::destroyedCount()) layout();
  const bool inPicture = picture_.contains(px);
  if (!inPicture && !window_.contains(px)) return nullptr;
  for (size_t i = nodes_.size(); i-- > 0;) {
    const Node& n = nodes_[i];
    if (n.clipped && !n.clip.contains(px)) continue;
    for (uint32_t k = n.graphicsBegin; k < n.graphicsEnd; ++k) {
      const Graphic& g = *graphics_[k];
      if (!g.raycastTarget || !g.isActiveAndEnabled()) continue;
      const bool within = g.hitRect(n.rect, n.scale).contains(px);
      // In the bars around the picture, only elements allowed beyond it and plain fills over the
      // whole canvas are hit, the same ones draw() shows there.
      if (inPicture || n.beyond ? within : n.wholeCanvas && g.fillsPlainly()) return n.object;
    }
  }
  return nullptr;
}

// Bounding box of the control's parts that take touches, each cut to its clip and to the picture
// or window; all zeros if nothing is left.
Rect UiSystem::hitRect(const Selectable& s, bool outsets) const {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const Node& n : nodes_) {
    if (nearestControl(n.object) != &s) continue;
    for (uint32_t k = n.graphicsBegin; k < n.graphicsEnd; ++k) {
      const Graphic& g = *graphics_[k];
      if (!g.raycastTarget || !g.enabled()) continue;
      Rect r = intersect(outsets ? g.hitRect(n.rect, n.scale) : n.rect, n.beyond ? window_ : picture_);
      if (n.clipped) r = intersect(r, n.clip);
      if (r.w <= 0 || r.h <= 0) continue;
      x0 = any ? std::min(x0, r.x) : r.x;
      y0 = any ? std::min(y0, r.y) : r.y;
      x1 = any ? std::max(x1, r.x + r.w) : r.x + r.w;
      y1 = any ? std::max(y1, r.y + r.h) : r.y + r.h;
      any = true;
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

const Selectable* UiSystem::nearestControl(const GameObject* o) {
  for (; o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* s = dynamic_cast<const Selectable*>(comp.get()); s && s->enabled()) return s;
  return nullptr;
}

// Climbs past disabled or inactive controls, so a touch on one can reach an active control further
// up. interactable is not tested: such a control still takes the touch and decides for itself.
Selectable* UiSystem::controlFor(GameObject* hit) const {
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* s = dynamic_cast<Selectable*>(comp.get()); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

Rect UiSystem::rectOf(const Selectable& s) const {
  if (auto* u = s.gameObject().getComponent<UiRect>()) return u->screenRect();
  for (const Node& n : nodes_)
    if (n.object == &s.gameObject()) return n.rect;
  return {};
}

void UiSystem::frameBegin() {
  layout();
  dispatch();
  stale_ = true;  // the frame's code runs next
}

void UiSystem::dispatch() {
  InputSystem* in = input();
  if (!in) {
    presses_.clear();
    return;
  }
  const std::vector<Touch> touches = in->touches();  // controls may run game code
  auto controlAt = [this](Vec2 p) {
    GameObject* hit = raycast(p);
    return hit ? controlFor(hit) : nullptr;
  };
  for (const Touch& t : touches) {
    PointerEvent ev{t.id, t.position, t.startPosition, {}, false};
    if (t.phase == TouchPhase::Began) {
      GameObject* hit = raycast(t.position);
      if (!hit) continue;
      // Marked even when no control is found, since a plain image can take a touch as well.
      in->markOverInterface(t.id);
      Selectable* c = controlFor(hit);
      if (!c) continue;
      if (auto old = presses_.find(t.id); old != presses_.end()) {  // its end was never seen
        Press stale = old->second;
        presses_.erase(old);
        letGo(stale, PointerEvent{});
      }
      presses_[t.id] = {c, true};
      // Counted before pointerDown, so isPressed() is already true inside it.
      ++c->presses_;
      ++c->over_;
      ev.rect = rectOf(*c);
      ev.over = true;
      c->pointerDown(ev);
      continue;
    }
    auto it = presses_.find(t.id);
    if (it == presses_.end()) continue;
    Selectable* c = it->second.control.get();
    // A control destroyed while held leaves a null handle, and its press is dropped.
    if (!c) {
      presses_.erase(it);
      continue;
    }
    if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
      // Over means topmost here, so another control covering this one turns it off; dragging goes
      // on regardless.
      bool over = controlAt(t.position) == c;
      if (over != it->second.over) {
        c->over_ += over ? 1 : -1;
        it->second.over = over;
      }
      if (t.phase == TouchPhase::Moved && c->isActiveAndEnabled()) {
        ev.rect = rectOf(*c);
        ev.over = over;
        c->pointerDrag(ev);
      }
      continue;
    }
    // Ended or Canceled.
    Press p = it->second;
    presses_.erase(it);
    ev.over = t.phase == TouchPhase::Ended && controlAt(t.position) == c;
    letGo(p, ev);
  }
  // Touches that vanished without ending (the input system was replaced) let go quietly.
  for (auto it = presses_.begin(); it != presses_.end();) {
    bool present =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == it->first; });
    if (present) {
      ++it;
      continue;
    }
    Press p = it->second;
    PointerEvent ev{};
    ev.touchId = it->first;
    it = presses_.erase(it);
    letGo(p, ev);
  }
}

void UiSystem::letGo(const Press& p, PointerEvent ev) {
  Selectable* c = p.control.get();
  if (!c) return;
  // Both counts drop before pointerUp, so isPressed() there tells whether another touch still
  // holds the control.
  --c->presses_;
  if (p.over) --c->over_;
  ev.rect = rectOf(*c);
  c->pointerUp(ev);
}

void UiSystem::draw(Painter& painter) {
  // Game code has run since frameBegin, so the layout is checked again; if nothing changed, the
  // old nodes are used.
  layout();
  // Elements slid out of the picture (panels waiting above it, say) stay out of the bars.
  painter.setClip(picture_);
  // Clips nest: an element inside a clipping rectangle draws within it and the picture.
  for (const Node& n : nodes_) {
    if (n.clipped && (n.clip.w <= 0 || n.clip.h <= 0)) continue;
    for (uint32_t k = n.graphicsBegin; k < n.graphicsEnd; ++k) {
      Graphic& g = *graphics_[k];
      // Tested now because layout does not look at whether a component is enabled.
      if (!g.isActiveAndEnabled()) continue;
      if (n.wholeCanvas && g.fillsPlainly()) {  // over the bars too: no seam at the picture's edges
        painter.clearClip();
        g.drawUi(painter, window_, n.scale);
        painter.setClip(picture_);
        continue;
      }
      if (n.beyond) painter.clearClip();  // its clip lies partly outside the picture's
      if (n.clipped) painter.setClip(n.clip);
      g.drawUi(painter, n.rect, n.scale);
      if (n.clipped) painter.clearClip();
      if (n.beyond) painter.setClip(picture_);
    }
  }
  painter.clearClip();
}

}  // namespace eng
