/*
 * Packs sprites into one grid image, rendering each at the largest size that fits its cell and
 * copying it pixel by pixel before saving the sheet as PNG.
 */
#include "engine/render/Tileset.h"

#include <algorithm>
#include <iostream>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

bool WriteTileset(const std::filesystem::path& png, const std::vector<std::string>& spriteNames, int tilePx,
                  int columns, std::string* error) {
  if (spriteNames.empty() || tilePx <= 0 || columns <= 0) {
    if (error) *error = "cannot write tileset " + png.string() + ": no tiles or a bad cell size";
    return false;
  }
  int count = static_cast<int>(spriteNames.size());
  int cols = std::min(columns, count);
  // Rounds up so a partly filled last row still gets space: 10 sprites at 8 columns need (10 + 7)
  // / 8 = 2 rows.
  int rows = (count + cols - 1) / cols;
  PixelImage sheet(cols * tilePx, rows * tilePx);
  for (int i = 0; i < count; ++i) {
    if (!SpriteLibrary::Has(spriteNames[static_cast<size_t>(i)])) {
      std::cerr << "tileset " << png.string() << ": sprite '" << spriteNames[static_cast<size_t>(i)]
                << "' is not registered; tile " << i << " is a placeholder\n";
    }
    // A sprite that is not square keeps its shape: fitted to the cell, centred, standing on its floor.
    const Sprite* sprite = SpriteLibrary::Get(spriteNames[static_cast<size_t>(i)]);
    float aspect = sprite->height > 0.0f ? sprite->width / sprite->height : 1.0f;
    int cw = tilePx, ch = tilePx;
    // Only the shorter side shrinks, rounded to the nearest pixel and kept at 1 or more: aspect 2
    // in a 32 pixel cell gives 32 x 16.
    if (aspect > 1.0f) ch = std::max(1, static_cast<int>(tilePx / aspect + 0.5f));
    if (aspect < 1.0f) cw = std::max(1, static_cast<int>(tilePx * aspect + 0.5f));
    PixelImage cell = SpriteLibrary::Render(spriteNames[static_cast<size_t>(i)], cw, ch);
    // Spare width is split between both sides and spare height goes above. Tile 9 of 8 columns,
    // drawn 32 x 16 in 32 pixel cells, starts at (32, 48).
    int ox = (i % cols) * tilePx + (tilePx - cw) / 2, oy = (i / cols) * tilePx + (tilePx - ch);
    for (int y = 0; y < ch; ++y) {
      for (int x = 0; x < cw; ++x) sheet.Set(ox + x, oy + y, cell.Get(x, y));
    }
  }
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  return sheet.SavePng(png, error);
}

}  // namespace engine
