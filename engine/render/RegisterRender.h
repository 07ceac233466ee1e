#pragma once

namespace eng {

// Adds the render component types (Camera, SpriteRenderer, TextRenderer, LineRenderer,
// ParticleBurst) and the sprite loader. Safe to call more than once.
void registerRenderTypes();

}  // namespace eng
