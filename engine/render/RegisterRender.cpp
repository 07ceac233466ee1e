/*
 * Makes the render components known to the global type registry under their names, and teaches the
 * asset store to load sprites by name.
 */
#include "engine/render/RegisterRender.h"

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/render/CoverWindow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace eng {

void registerRenderTypes() {
  // A function-local static is initialised once, so repeated calls do not add the types again.
  static const bool types = [] {
    auto& t = ComponentTypes::global();
    t.add<Camera>("Camera");
    t.add<SpriteRenderer>("SpriteRenderer");
    t.add<TextRenderer>("TextRenderer");
    t.add<LineRenderer>("LineRenderer");
    t.add<ParticleBurst>("ParticleBurst");
    t.add<CoverWindow>("CoverWindow");
    return true;
  }();
  (void)types;
  // Checked on every call, unlike the types: a sprite loader already present is kept, and one is
  // added whenever none is registered.
  if (!Assets::instance().hasLoader<Sprite>())
    Assets::instance().registerLoader<Sprite>([](const std::string& name) { return Sprite::load(name); });
}

}  // namespace eng
