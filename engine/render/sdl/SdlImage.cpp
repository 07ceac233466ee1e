/*
 * Moves pictures between encoded bytes, SDL surfaces and plain RGBA pixels through SDL_image. The
 * codec functions only probe data and report trouble as text, an empty string meaning success.
 * rasterise instead returns null with SDL's error set, and the file functions throw RenderError.
 * Every surface made along the way is freed here except the one rasterise returns, which its
 * caller must free.
 */
#include "engine/render/sdl/SdlImage.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {

// SDL_RWFromConstMem refuses empty buffers; callers report that as a decode error.
SDL_RWops* reader(const std::string& bytes) {
  if (bytes.empty()) return nullptr;
  // The stream reads the string's own memory, so `bytes` must outlive the returned SDL_RWops.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::string sdlError(const char* fallback) {
  const char* e = SDL_GetError();
  // SDL_GetError() gives an empty string, not null, when no error was set, so both cases take the
  // fallback.
  return e && *e ? e : fallback;
}

}  // namespace

namespace codec {

std::string checkSvg(const std::string& svg) {
  SDL_RWops* rw = reader(svg);
  if (!rw) return "empty data";
  // A tiny raster proves the parser accepts it without paying for a full one.
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 8, 0);
  SDL_RWclose(rw);
  if (!s) return sdlError("SDL_image could not parse it");
  SDL_FreeSurface(s);
  return "";
}

// `width` and `height` are written only on success.
std::string bitmapSize(const std::string& bytes, int& width, int& height) {
  SDL_RWops* rw = reader(bytes);
  if (!rw) return "empty data";
  // The 1 makes SDL_image close the stream, even on failure, so there is no SDL_RWclose here as
  // there is in checkSvg.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return sdlError("SDL_image could not decode it");
  width = s->w;
  height = s->h;
  SDL_FreeSurface(s);
  return "";
}

}  // namespace codec

namespace sdl {

SDL_Surface* rasterise(const Sprite& sprite, int widthPx) {
  SDL_RWops* rw = reader(sprite.bytes());
  if (!rw) {
    // No SDL call has failed at this point, so without this SDL_GetError() could report some older
    // problem.
    SDL_SetError("no data");
    return nullptr;
  }
  SDL_Surface* s =
      sprite.format() == Sprite::Format::Svg ? IMG_LoadSizedSVG_RW(rw, widthPx, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}

}  // namespace sdl

void savePng(const PixelImage& image, const std::string& path) {
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    throw RenderError("cannot write " + path + ": the image is empty");
  // The surface borrows the image's pixels, packed at width * 4 bytes a row; freeing it leaves
  // them alone.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw RenderError("cannot write " + path + ": " + sdlError("no surface"));
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw RenderError("cannot write " + path + ": " + sdlError("IMG_SavePNG failed"));
}

PixelImage loadImageFile(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) throw RenderError("cannot read " + path + ": " + sdlError("IMG_Load failed"));
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) throw RenderError("cannot read " + path + ": " + sdlError("conversion failed"));
  PixelImage out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may be wider than width * 4, while `out.rgba`
  // has no padding.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace eng
