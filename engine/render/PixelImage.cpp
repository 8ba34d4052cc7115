/*
 * Keeps pixels in one row-major array and copies them to and from SDL surfaces and PNG files.
 * Single-pixel access passes a bounds check, so drawing code may run over the edges. SavePng goes
 * through ToSurface, and both copy directions work row by row because a surface may pad its rows
 * while the array does not.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

namespace engine {

// The array is sized from the clamped members, so width and height must stay declared before
// pixels. One zero side makes the whole image 0 x 0: (5, -2) ends with Width() 0.
PixelImage::PixelImage(int w, int h, Color32 fill)
    : width(std::max(0, w)), height(std::max(0, h)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {
  if (width == 0 || height == 0) {
    width = height = 0;
    pixels.clear();
  }
}

Color32 PixelImage::Get(int x, int y) const {
  if (!Contains(x, y)) return Color32{0, 0, 0, 0};
  return pixels[static_cast<size_t>(y) * width + x];
}

void PixelImage::Set(int x, int y, Color32 c) {
  if (!Contains(x, y)) return;
  pixels[static_cast<size_t>(y) * width + x] = c;
}

void PixelImage::Blend(int x, int y, Color32 c, float coverage) {
  if (!Contains(x, y) || coverage <= 0.0f) return;
  Color32& dst = pixels[static_cast<size_t>(y) * width + x];
  float sa = (c.a / 255.0f) * std::min(coverage, 1.0f);
  if (sa <= 0.0f) return;
  if (sa >= 0.999f) {
    dst = Color32{c.r, c.g, c.b, 255};
    return;
  }
  // Dividing by the combined alpha keeps the stored colour unpremultiplied, so over a fully
  // transparent pixel the result is c's own colour. Red 255 at alpha 128 over opaque black gives
  // sa 0.502, oa 1 and red 128. oa cannot be 0 here because sa is above 0.
  float da = dst.a / 255.0f;
  float oa = sa + da * (1.0f - sa);
  auto channel = [&](uint8_t s, uint8_t d) {
    float v = (s * sa + d * da * (1.0f - sa)) / oa;
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
  };
  dst = Color32{channel(c.r, dst.r), channel(c.g, dst.g), channel(c.b, dst.b),
              static_cast<uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f))};
}

void PixelImage::Fill(Color32 c) { std::fill(pixels.begin(), pixels.end(), c); }

SDL_Surface* PixelImage::ToSurface() const {
  if (Empty()) {
    SDL_SetError("empty image");
    return nullptr;
  }
  // RGBA32 means the bytes r, g, b, a in memory on either endianness; the plain copy needs Color32
  // to have that layout.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  auto* dst = static_cast<uint8_t*>(surface->pixels);
  const auto* src = reinterpret_cast<const uint8_t*>(pixels.data());
  for (int y = 0; y < height; ++y) {
    std::memcpy(dst + static_cast<size_t>(y) * surface->pitch, src + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  }
  SDL_UnlockSurface(surface);
  return surface;
}

PixelImage PixelImage::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  PixelImage image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  auto* dst = reinterpret_cast<uint8_t*>(image.pixels.data());
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(dst + static_cast<size_t>(y) * image.width * 4, src + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(image.width) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

bool PixelImage::SavePng(const std::filesystem::path& file, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + file.string() + ": " + why;
    return false;
  };
  if (Empty()) return fail("the image is empty");
  SDL_Surface* surface = ToSurface();
  if (!surface) return fail(SDL_GetError());
  int rc = IMG_SavePNG(surface, file.string().c_str());
  // Freed before rc is checked, so success and failure both release it.
  SDL_FreeSurface(surface);
  if (rc != 0) return fail(IMG_GetError());
  return true;
}

}  // namespace engine
