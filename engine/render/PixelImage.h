#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Surface;

namespace engine {

// A CPU-side RGBA image, row by row from the top-left corner.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Color fill = Color{0, 0, 0, 0});

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return width == 0 || height == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Color Get(int x, int y) const;
  void Set(int x, int y, Color c);
  // Source-over blend of c, its alpha scaled by coverage (0..1).
  void Blend(int x, int y, Color c, float coverage = 1.0f);
  void Fill(Color c);

  const std::vector<Color>& Pixels() const { return pixels; }
  std::vector<Color>& Pixels() { return pixels; }

  // Writes a PNG; on failure returns false and says why in *error.
  bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
  // A new 32-bit RGBA surface holding a copy of the pixels; the caller frees it.
  // Null (with SDL's error set) when the image is empty or SDL fails.
  SDL_Surface* ToSurface() const;
  // A copy of any SDL surface, converted to RGBA; empty when surface is null.
  static PixelImage FromSurface(SDL_Surface* surface);

 private:
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

}  // namespace engine
