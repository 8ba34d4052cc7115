#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color32.h"

struct SDL_Surface;

namespace engine {

// A CPU-side RGBA image, row by row from the top-left corner.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Color32 fill = Color32{0, 0, 0, 0});

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return width == 0 || height == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Color32 Get(int x, int y) const;
  void Set(int x, int y, Color32 c);
  // Source-over blend of c, its alpha scaled by coverage (0..1).
  void Blend(int x, int y, Color32 c, float coverage = 1.0f);
  void Fill(Color32 c);

  const std::vector<Color32>& Pixels() const { return pixels; }
  std::vector<Color32>& Pixels() { return pixels; }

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
  std::vector<Color32> pixels;
};

}  // namespace engine
