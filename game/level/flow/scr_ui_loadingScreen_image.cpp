/*
 * Swaps the picture on its own object and remembers the index in placed_, which stays -1 until the
 * first call with a valid index.
 */
#include "game/level/flow/scr_ui_loadingScreen_image.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

void scr_ui_loadingScreen_image::describe(eng::TypeBuilder<scr_ui_loadingScreen_image>& b) {
  b.field("images", &scr_ui_loadingScreen_image::images)
      .op("PlaceCorrectImage", &scr_ui_loadingScreen_image::PlaceCorrectImage);
}

void scr_ui_loadingScreen_image::PlaceCorrectImage(int p) {
  if (p < 0 || p >= static_cast<int>(images.size())) return;
  placed_ = p;
  const auto& picture = images[static_cast<size_t>(p)];
  // The two components are tried independently, so the object may carry either one; with neither,
  // only placed_ changes.
  if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = picture;
  if (auto* sr = gameObject().getComponent<eng::SpriteRenderer>()) sr->sprite = picture;
}
