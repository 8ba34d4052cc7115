/*
 * Stores a tile grid compactly and draws the part of it that the camera can see. Each cell holds a
 * 16-bit index into a palette of distinct sprite names, with its flip bits in a parallel array, so
 * Draw looks art up once per name and not once per tile. SetGrid sizes the arrays and must come
 * before SetTile, which ignores cells outside the grid. bounds() and Draw both work in the layer's
 * own space, where rows run towards lower y.
 */
#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSource.h"

namespace engine {

namespace {
const std::string EMPTY;
}

void TilemapRenderer::SetGrid(int columns, int rows, Vec2 origin) {
  columns_ = std::max(0, columns);
  rows_ = std::max(0, rows);
  origin_ = origin;
  // Entry 0 stays the empty name, so a zeroed cell means no tile and TileAt can index the palette
  // without a special case.
  palette_.assign(1, std::string());
  cells_.assign(size_t(columns_) * size_t(rows_), 0);
  flips_.assign(cells_.size(), 0);
  tileCount_ = 0;
}

int TilemapRenderer::Index(int column, int row) const {
  // The column needs its own check: in a grid 10 wide, column 12 of row 0 would otherwise land on
  // column 2 of row 1.
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return -1;
  return row * columns_ + column;
}

void TilemapRenderer::SetTile(int column, int row, const std::string& sprite, bool flipX, bool flipY) {
  int i = Index(column, row);
  if (i < 0) return;
  uint16_t entry = 0;
  if (!sprite.empty()) {
    auto it = std::find(palette_.begin(), palette_.end(), sprite);
    // For a new name this is the palette's current size, which is the index push_back then gives
    // it.
    entry = uint16_t(it - palette_.begin());
    if (it == palette_.end()) {
      // Entries must fit in 16 bits; with the palette full, the cell keeps its old tile.
      if (palette_.size() > std::numeric_limits<uint16_t>::max()) return;  // far more sprites than any tileset
      palette_.push_back(sprite);
    }
  }
  // Adds 1 when an empty cell is filled, subtracts 1 when a filled one is cleared, and adds 0 when
  // a tile replaces a tile. It must run before the cell is overwritten.
  tileCount_ += (entry != 0) - (cells_[size_t(i)] != 0);
  cells_[size_t(i)] = entry;
  flips_[size_t(i)] = uint8_t((flipX ? FLIP_X : 0) | (flipY ? FLIP_Y : 0));
}

// The result refers into the palette, which a later SetTile or SetGrid can reallocate, so copy the
// name to keep it.
const std::string& TilemapRenderer::TileAt(int column, int row) const {
  int i = Index(column, row);
  return i < 0 ? EMPTY : palette_[cells_[size_t(i)]];
}

bool TilemapRenderer::FlipXAt(int column, int row) const {
  int i = Index(column, row);
  return i >= 0 && (flips_[size_t(i)] & FLIP_X);
}

bool TilemapRenderer::FlipYAt(int column, int row) const {
  int i = Index(column, row);
  return i >= 0 && (flips_[size_t(i)] & FLIP_Y);
}

Vec3 TilemapRenderer::CellCenter(int column, int row) const {
  return transform()->TransformPoint(Vec3(origin_.x + column + 0.5f, origin_.y - row - 0.5f, 0));
}

Bounds TilemapRenderer::bounds() const {
  const Transform* t = transform();
  int c0 = columns_, c1 = -1, r0 = rows_, r1 = -1;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (cells_[size_t(r * columns_ + c)]) c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
  // c1 moves off -1 only when a filled cell is found.
  if (c1 < 0) return {t->position(), Vec3{}};
  float inf = std::numeric_limits<float>::infinity();
  Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
  // The lowest row gives the bottom edge: with origin (0, 0), tiles in columns 2 to 4 of row 1
  // span x 2 to 5 and y -2 to -1.
  const float x0 = origin_.x + c0, x1 = origin_.x + c1 + 1, y0 = origin_.y - r1 - 1, y1 = origin_.y - r0;
  for (Vec3 corner : {Vec3{x0, y0}, Vec3{x1, y0}, Vec3{x0, y1}, Vec3{x1, y1}}) {
    Vec3 w = t->TransformPoint(corner);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

void TilemapRenderer::Draw(Renderer& renderer, const Camera& camera) const {
  if (tileCount_ == 0) return;
  const Transform& t = *transform();
  // Art and texture once per distinct sprite, and how far any of them
  // reaches from its cell's centre.
  std::vector<const SpriteData*> art(palette_.size(), nullptr);
  std::vector<SDL_Texture*> textures(palette_.size(), nullptr);
  float reach = 0.5f;
  for (size_t i = 1; i < palette_.size(); ++i) {
    const SpriteData* s = FindSprite(palette_[i]);
    if (!s) continue;
    art[i] = s;
    textures[i] = renderer.Texture(*s);
    // Taking the longer side of the pivot covers flipped tiles too. A sprite 2 units high with
    // pivotY 0 reaches 2 units from the cell's centre.
    float px = std::max(std::fabs(s->pivotX), std::fabs(1 - s->pivotX)) * s->worldWidth;
    float py = std::max(std::fabs(s->pivotY), std::fabs(1 - s->pivotY)) * s->worldHeight;
    reach = std::max(reach, std::max(px, py));
  }
  // The camera's view in the layer's space, widened by that reach: only the
  // cells inside are visited (each tile is still clipped to the screen).
  float inf = std::numeric_limits<float>::infinity();
  float minX = inf, maxX = -inf, minY = inf, maxY = -inf;
  for (Vec3 screen : {Vec3{0, 0, 0}, Vec3{float(Screen::width), 0, 0}, Vec3{0, float(Screen::height), 0},
                      Vec3{float(Screen::width), float(Screen::height), 0}}) {
    Vec3 local = t.InverseTransformPoint(camera.ScreenToWorldPoint(screen));
    minX = std::min(minX, local.x), maxX = std::max(maxX, local.x);
    minY = std::min(minY, local.y), maxY = std::max(maxY, local.y);
  }
  // NaN never replaces the infinite starting values, so this also stops a transform that yields no
  // usable corner.
  if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
  // Clamps before the cast, because converting a float outside int's range is undefined.
  auto clampTo = [](float v, int hi) { return int(std::clamp(v, -1.0f, float(hi))); };
  // With origin x 0, a left view edge at 3.2 and reach 0.5, this starts at column 1. A view wholly
  // right of the grid clamps to columns_, which leaves the loop empty.
  const int c0 = clampTo(std::floor(minX - origin_.x - reach) - 1, columns_);
  const int c1 = clampTo(std::ceil(maxX - origin_.x + reach) + 1, columns_ - 1);
  // Rows count downwards, so the top of the view (maxY) picks the first row.
  const int r0 = clampTo(std::floor(origin_.y - maxY - reach) - 1, rows_);
  const int r1 = clampTo(std::ceil(origin_.y - minY + reach) + 1, rows_ - 1);
  // Row by row, as the tiles were laid out.
  for (int r = std::max(r0, 0); r <= r1; ++r) {
    for (int c = std::max(c0, 0); c <= c1; ++c) {
      const size_t i = size_t(r) * size_t(columns_) + size_t(c);
      const uint16_t entry = cells_[i];
      if (!entry || !art[entry]) continue;
      const Vec3 centre(origin_.x + c + 0.5f, origin_.y - r - 0.5f, 0);
      renderer.DrawSpriteQuad(*art[entry], textures[entry], t, centre, flips_[i] & FLIP_X, flips_[i] & FLIP_Y, color,
                              camera);
    }
  }
}

}  // namespace engine
