#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Canvas;
class Component;
struct ComponentType;
class Engine;
class GameObject;
class Graphic;
class InputSystem;
class UiRect;

// The interface: lays out every enabled canvas, routes touches to its controls right after
// input (frameBegin), and draws the canvases over the world (an overlay layer).
//
// Each frame, for every touch the input system reports:
// - Began: the topmost raycast target under it (canvases by sortingOrder, then hierarchy
//   order, later on top) makes it an interface touch for its whole length
//   (InputSystem::markOverInterface); the nearest control on that element or above it gets
//   pointerDown and follows the touch.
// - Moved: the control gets pointerDrag.
// - Ended / Canceled: the control gets pointerUp, `over` telling whether the touch was released
//   over it (a button clicks then).
// A touch that began outside the interface never reaches a control. The frame's touches are hit
// tested against the layout made at its start (again only if a control's callback destroyed
// interface objects).
//
// The owner adds it to the engine (engine.addSystem) and to the render system
// (RenderSystem::addOverlay), and removes it from both before destroying it.
class UiSystem : public EngineSystem, public OverlayLayer {
 public:
  static constexpr int kPriority = -800;  // after InputSystem::kPriority
  static constexpr int kOverlayOrder = 0;

  // `input` null: InputSystem::instance() at each frame.
  explicit UiSystem(Engine& engine, InputSystem* input = nullptr);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  int priority() const override { return kPriority; }
  void frameBegin() override;
  int order() const override { return kOverlayOrder; }
  void draw(Painter& painter) override;

  // The rectangle canvases fill, in screen pixels; Screen::viewport() unless set.
  void setViewport(std::function<Rect()> viewport) { viewport_ = std::move(viewport); }

  // Brings every control's visuals and every rectangle up to date now. The tree is laid out
  // again only when something it reads changed: a rectangle's fields, a transform's position
  // or scale, which children are active, an object's components, a canvas, the viewport or the
  // window. Texts and sprites are read when drawn.
  void layout();
  // How many times the tree has been laid out.
  uint64_t layoutCount() const { return layouts_; }
  // Lays out hidden elements too (they are still neither drawn nor hit): for content checks
  // that look at every element of a scene.
  void setLayoutHidden(bool on) {
    layoutHidden_ = on;
    stale_ = true;
  }
  // The topmost raycast target at a screen point (as of the last layout), or null. Outside the
  // picture only plain fills that cover a whole canvas (a dimming layer) are there.
  GameObject* raycast(Vec2 px);
  // Where touches reach control `s`, screen pixels, as of the last layout: the box around the
  // raycast targets that lead to it (hit outsets and clips applied), empty when there are none.
  // Laid out with setLayoutHidden, hidden elements count as if shown. Without `outsets`: only
  // where its pictures are drawn.
  Rect hitRect(const Selectable& s, bool outsets = true) const;

 private:
  struct Node {
    GameObject* object;
    Rect rect;                            // screen pixels
    float scale;                          // reference pixels -> screen pixels, including transform scale
    uint32_t graphicsBegin, graphicsEnd;  // its graphics in graphics_
    bool clipped = false;                 // drawn and touched only inside `clip` (a clipping ancestor)
    Rect clip{};
    bool wholeCanvas = false;  // covers its canvas: plain fills reach the window's edges
    bool beyond = false;       // its clip reaches past the picture to the window's sides
  };
  // What laying out one rectangle read of it, to tell whether doing it again would give the
  // same. Its fields are plain data, so they are compared; what transforms, children, activity
  // and components do is told by Transform::layoutClock.
  struct Read {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool clipChildren, clipToWindowSides;
    bool operator==(const Read&) const = default;
  };
  struct CanvasRead {
    Canvas* canvas;
    int sortingOrder;
    Vec2 referenceResolution;
    bool operator==(const CanvasRead&) const = default;
  };
  static Read readOf(const UiRect& u);
  bool laidOut(const GameObject& o) const;
  bool changedSinceLayout(const std::vector<CanvasRead>& canvases, const Rect& viewport, Vec2 screen) const;
  struct MapXY {  // layout space -> screen: x' = ax x + bx, y' = ay y + by
    float ax = 1, bx = 0, ay = 1, by = 0;
  };
  struct Press {
    Ref<Selectable> control;  // null once the control is destroyed
    bool over;                // the touch is over its control now
  };
  InputSystem* input() const;
  void layoutTree(GameObject& o, const Rect& parent, const MapXY& map, float canvasScale, bool root,
                  const Rect* clip, bool beyond);
  // What a component is to the layout, decided once per registered type: casting every
  // component of the interface every frame costs more than the layout itself.
  enum class Role : uint8_t { Other, Graphic, Rect };
  Role roleOf(Component& c);
  Selectable* controlFor(GameObject* hit) const;
  // The nearest enabled control on `o` or above it, shown or not.
  static const Selectable* nearestControl(const GameObject* o);
  Rect rectOf(const Selectable& s) const;
  void dispatch();
  // Ends a control's hold on a touch (pointerUp), if the control still exists.
  void letGo(const Press& p, PointerEvent ev);

  Engine& engine_;
  InputSystem* input_;
  bool layoutHidden_ = false;
  Rect picture_{0, 0, 1920, 1080};  // the viewport of the last layout: all the interface may use
  Rect window_{0, 0, 1920, 1080};   // the whole target, for fills over whole canvases
  std::function<Rect()> viewport_;
  std::vector<Node> nodes_;                      // drawing order
  std::vector<std::pair<UiRect*, Read>> reads_;  // one per laid-out rectangle
  uint64_t layoutClockAt_ = 0;                   // Transform::layoutClock() at the last layout
  std::vector<CanvasRead> canvasReads_;
  bool laidOutHidden_ = false;
  uint64_t layouts_ = 0;
  std::vector<Graphic*> graphics_;
  std::map<int, Press> presses_;
  std::unordered_map<const ComponentType*, Role> roles_;
  bool stale_ = true;  // game code ran since the last layout
  bool laidOut_ = false;
  uint64_t laidOutAfter_ = 0;  // Graphic::destroyedCount() at the last layout
};

}  // namespace eng
