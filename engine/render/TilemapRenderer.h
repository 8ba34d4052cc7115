#pragma once
// Draws a whole grid of tiles (a tile layer) as one renderer: one entry in the
// drawing order, no object per tile, and only the cells in the camera's view
// are visited when drawing. Each tile is drawn exactly as a sprite renderer
// at the cell's centre would draw it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

class TilemapRenderer : public Drawable {
 public:
  Color color = Color::White();

  // Sets the grid and clears every cell. Cells are one unit square; column c,
  // row r (rows run downwards) has its centre at (origin.x + c + 0.5,
  // origin.y - r - 0.5) in the object's space.
  void SetGrid(int columns, int rows, Vec2 origin);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Vec2 origin() const { return origin_; }

  // A named sprite in a cell (an empty name clears it); cells outside the
  // grid are ignored.
  void SetTile(int column, int row, const std::string& sprite, bool flipX = false, bool flipY = false);
  // The sprite in a cell, empty for an empty cell or one outside the grid.
  const std::string& TileAt(int column, int row) const;
  bool FlipXAt(int column, int row) const;
  bool FlipYAt(int column, int row) const;
  // Cells that hold a sprite.
  int tileCount() const { return tileCount_; }
  // A cell's centre in world space.
  Vec3 CellCenter(int column, int row) const;
  // World box of the cells that hold a sprite (their full cells); size 0 at
  // the position when there are none.
  Bounds bounds() const;

  bool HasContent() const override { return tileCount_ > 0; }
  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  static constexpr uint8_t FLIP_X = 1, FLIP_Y = 2;
  int Index(int column, int row) const;
  int columns_ = 0, rows_ = 0;
  Vec2 origin_;
  std::vector<std::string> palette_{std::string()};  // entry 0: no tile
  std::vector<uint16_t> cells_;                       // palette entries, row by row
  std::vector<uint8_t> flips_;
  int tileCount_ = 0;
};

}  // namespace engine
