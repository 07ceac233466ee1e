/*
 * Sizes and places a sprite so that its rectangle exactly matches the world area shown by the main
 * camera. The fit is recomputed every late frame, and the object is left as it is when there is no
 * camera or sprite.
 */
#include "engine/render/CoverWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void CoverWindow::fit() {
  Camera* cam = Camera::main();
  auto* r = gameObject().getComponent<SpriteRenderer>();
  if (!cam || !r || !r->sprite) return;
  const Vec2 art = r->sprite->size(), shown = cam->shownWorldSize();
  if (art.x <= 0 || art.y <= 0) return;
  const Vec2 k{shown.x / art.x, shown.y / art.y};
  // The art's centre, not its pivot, goes to the middle of the view.
  const Vec2 pivotToCentre{(0.5f - r->sprite->pivot().x) * shown.x, (0.5f - r->sprite->pivot().y) * shown.y};
  Transform& t = transform();
  const Vec2 at = cam->center() - pivotToCentre;
  // With pivot (0, 0) and 16 x 9 units shown, the object sits (8, 4.5) below and left of the
  // view's centre; z is kept.
  t.setPosition({at.x, at.y, t.position().z});
  t.setLocalScale({k.x, k.y, 1});
}

}  // namespace eng
