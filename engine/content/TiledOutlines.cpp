#include "engine/content/TiledOutlines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/content/TiledMap.h"

namespace engine {

namespace {

// Grid corners are (column, row) with rows growing downwards, as in the file.
// Directions are kept in world orientation (y up): a step of (dx, dy) moves to
// column + dx, row - dy.
struct Edge {
  int fromCol, fromRow;
  int dx, dy;
  bool used = false;
};

}  // namespace

std::vector<std::vector<Vec2>> SolidOutlines(const TiledTileLayer& layer, const TiledMap& map) {
  std::vector<std::vector<Vec2>> loops;
  const int w = layer.width, h = layer.height;
  if (w <= 0 || h <= 0) return loops;

  auto solid = [&](int c, int r) { return layer.GidAt(c, r) != 0; };
  const int cornersPerRow = w + 1;
  auto cornerIndex = [&](int c, int r) {
    return static_cast<size_t>(r) * static_cast<size_t>(cornersPerRow) + static_cast<size_t>(c);
  };

  // Every tile side between a solid and an empty cell becomes one directed
  // edge with the solid cell on its left. A corner starts at most two edges
  // (where two regions touch diagonally).
  std::vector<Edge> edges;
  std::vector<std::array<int32_t, 2>> outgoing(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1),
                                               {-1, -1});
  auto addEdge = [&](int c, int r, int dx, int dy) {
    auto& slots = outgoing[cornerIndex(c, r)];
    slots[slots[0] < 0 ? 0 : 1] = static_cast<int32_t>(edges.size());
    edges.push_back({c, r, dx, dy});
  };
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      if (!solid(c, r)) continue;
      if (!solid(c, r + 1)) addEdge(c, r + 1, 1, 0);       // bottom, eastwards
      if (!solid(c + 1, r)) addEdge(c + 1, r + 1, 0, 1);   // right, northwards
      if (!solid(c, r - 1)) addEdge(c + 1, r, -1, 0);      // top, westwards
      if (!solid(c - 1, r)) addEdge(c, r, 0, -1);          // left, southwards
    }
  }

  const double offX = layer.offsetX, offY = layer.offsetY;
  const double tw = map.tileWidth > 0 ? map.tileWidth : 32;  // as ToWorld assumes
  const double th = map.tileHeight > 0 ? map.tileHeight : 32;
  auto toWorld = [&](int c, int r) { return map.ToWorld(c * tw + offX, r * th + offY); };

  // Turns a closed run of unit edges into its corner points.
  auto emitLoop = [&](const std::vector<size_t>& run) {
    std::vector<Vec2> loop;
    for (size_t i = 0; i < run.size(); ++i) {
      const Edge& e = edges[run[i]];
      const Edge& prev = edges[run[(i + run.size() - 1) % run.size()]];
      if (e.dx != prev.dx || e.dy != prev.dy) loop.push_back(toWorld(e.fromCol, e.fromRow));
    }
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  };

  std::vector<size_t> run;
  std::unordered_map<size_t, size_t> runPos;  // corner -> index in run of the edge leaving it
  for (size_t start = 0; start < edges.size(); ++start) {
    if (edges[start].used) continue;
    run.clear();
    runPos.clear();
    size_t cur = start;
    while (!edges[cur].used) {
      Edge& e = edges[cur];
      e.used = true;
      // A walk that comes back to a corner it left before has closed a
      // smaller loop (a hole pinched at a corner, say): split it off so that
      // every loop is simple.
      size_t from = cornerIndex(e.fromCol, e.fromRow);
      if (auto it = runPos.find(from); it != runPos.end()) {
        // The loop's start is read before its corners leave the map (it is one of them).
        const size_t loopStart = it->second;
        std::vector<size_t> inner(run.begin() + static_cast<std::ptrdiff_t>(loopStart), run.end());
        for (size_t k : inner) runPos.erase(cornerIndex(edges[k].fromCol, edges[k].fromRow));
        run.resize(loopStart);
        emitLoop(inner);
      }
      runPos[from] = run.size();
      run.push_back(cur);

      int nc = e.fromCol + e.dx, nr = e.fromRow - e.dy;
      const auto& slots = outgoing[cornerIndex(nc, nr)];
      int32_t next = slots[0];
      if (slots[1] >= 0) {
        // Two regions meet at this corner: turning left stays on the region
        // being traced, which keeps diagonal neighbours apart.
        const Edge& a = edges[static_cast<size_t>(slots[0])];
        bool aIsLeft = a.dx == -e.dy && a.dy == e.dx;
        next = aIsLeft ? slots[0] : slots[1];
      }
      if (next < 0) break;  // cannot happen for a closed boundary
      cur = static_cast<size_t>(next);
    }
    if (!run.empty()) emitLoop(run);
  }
  return loops;
}

}  // namespace engine
