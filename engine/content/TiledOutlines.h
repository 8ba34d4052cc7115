#pragma once
// The ground of a level as closed outlines, ready for Box2D chain loops.

#include <vector>

#include "engine/content/TiledGeometry.h"

namespace engine {

class TiledMap;
struct TiledTileLayer;

// Traces the boundary of every 4-connected region of non-empty tiles, holes
// included, as closed loops in world units. The solid side is always on the
// left of the direction of travel, so outer boundaries run counter-clockwise
// and holes clockwise (y up). Straight runs are merged into single edges, and
// no loop repeats a point. Where boundaries touch at a tile corner (two
// regions, or two holes, meeting diagonally) they become separate loops that
// share that point. The layer's pixel offset is applied.
std::vector<std::vector<Vec2>> SolidOutlines(const TiledTileLayer& layer, const TiledMap& map);

}  // namespace engine
