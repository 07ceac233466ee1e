#pragma once
// SDL_image helpers of the desktop backends (internal to engine/render).
#include <SDL.h>

namespace eng {
class Sprite;
}

namespace eng::sdl {

// The sprite's art as a surface: an SVG rasterised `widthPx` wide (height by its aspect), a
// bitmap at its own size. Null with SDL_GetError() set when it fails.
SDL_Surface* rasterise(const Sprite& sprite, int widthPx);

}  // namespace eng::sdl
