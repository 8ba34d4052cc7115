// Ground outlines traced from solid tiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/TiledMap.h"
#include "engine/content/TiledOutlines.h"

using namespace engine;

namespace {

// A tile layer drawn as text: '#' is a tile (with a flip bit on some, which
// must not matter), anything else empty.
TiledTileLayer Layer(const std::vector<std::string>& rows) {
  TiledTileLayer l;
  l.name = "ground";
  l.height = static_cast<int>(rows.size());
  // The width comes from the first row alone, and cells are stored row after row without gaps. All
  // rows must therefore have the same length, or later tiles would end up in the wrong column.
  l.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const auto& row : rows) {
    for (char ch : row) {
      l.gids.push_back(ch == '#' ? 3u : 0u);
      l.flips.push_back(ch == '#' ? TILED_FLIP_H : 0);
    }
  }
  return l;
}

// The shoelace formula: positive when the loop runs counter-clockwise with y up, negative when it
// runs clockwise. For the square (1,4) (2,4) (2,5) (1,5) the terms are -4 + 2 + 5 - 1 = 2, and
// half of that is an area of 1.
double SignedArea(const std::vector<Vec2>& loop) {
  double a = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec2& p = loop[i];
    const Vec2& q = loop[(i + 1) % loop.size()];
    // Widened to double before multiplying, so float rounding does not build up and the areas can
    // be compared with whole tile counts.
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return a / 2;
}

// What Box2D needs of a chain loop, and what merging promises.
void ExpectCleanLoop(const std::vector<Vec2>& loop) {
  // No closed loop along the grid has fewer than four corners. The fatal check leaves only this
  // helper, and the calling test goes on.
  ASSERT_GE(loop.size(), 4u);
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec2& a = loop[i];
    const Vec2& b = loop[(i + 1) % loop.size()];
    const Vec2& c = loop[(i + 2) % loop.size()];
    EXPECT_FALSE(a == b) << "repeated point at " << i;
    EXPECT_TRUE(a.x == b.x || a.y == b.y) << "edge " << i << " is not along the grid";
    // Three neighbouring points on one grid line mean that the middle one should have been merged
    // away. The indices wrap around, so the joint between the last and the first point is checked
    // too.
    bool straight = (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
    EXPECT_FALSE(straight) << "point " << (i + 1) % loop.size() << " is not a corner";
  }
}

}  // namespace

TEST(TiledOutlines, SingleTileIsOneCounterClockwiseSquare) {
  TiledMap map;
  auto loops = SolidOutlines(Layer({"...", ".#.", "..."}), map);
  ASSERT_EQ(loops.size(), 1u);
  // The tile at column 1, row 1 spans x 1..2 and y 5..4 below the top at 6.
  std::vector<Vec2> expected = {{1, 4}, {2, 4}, {2, 5}, {1, 5}};
  // Compares the exact list, so the start at the lower-left corner is checked along with the
  // direction.
  EXPECT_EQ(loops[0], expected);
}

TEST(TiledOutlines, FlatFloorIsOneBoxWhateverItsLength) {
  TiledMap map;
  for (int width : {2, 10, 100}) {
    std::string row(static_cast<size_t>(width), '#');
    // The empty row above puts the floor in row 1, between y 5 and 4. The edges of neighbouring
    // tiles must merge, so 100 tiles need four points just as 2 do; joints along a flat floor can
    // catch a body sliding over it.
    auto loops = SolidOutlines(Layer({std::string(static_cast<size_t>(width), '.'), row}), map);
    ASSERT_EQ(loops.size(), 1u) << width;
    std::vector<Vec2> expected = {{0, 4}, {static_cast<float>(width), 4},
                                  {static_cast<float>(width), 5}, {0, 5}};
    EXPECT_EQ(loops[0], expected) << width;
  }
}

TEST(TiledOutlines, ShapesGiveTheirLoops) {
  struct Case {
    const char* label;
    std::vector<std::string> rows;
    std::vector<size_t> outerPoints;  // point count of each outer loop, sorted
    std::vector<size_t> holePoints;   // point count of each hole, sorted
  };
  // Tiles belong together only when they share an edge, so diagonal neighbours give two loops of
  // four points. The same goes for gaps: two holes that meet at a corner are two squares and not
  // one loop of eight points.
  const Case cases[] = {
      {"L shape", {"#..", "#..", "###"}, {6}, {}},
      {"ring with a hole", {"####", "#..#", "####"}, {4}, {4}},
      {"two separate blocks", {"##..##", "##..##"}, {4, 4}, {}},
      {"blocks touching at a corner", {"#.", ".#"}, {4, 4}, {}},
      {"other diagonal", {".#", "#."}, {4, 4}, {}},
      {"stairs", {"..#", ".##", "###"}, {8}, {}},
      {"filling the whole layer", {"###", "###"}, {4}, {}},
      {"plus", {".#.", "###", ".#."}, {12}, {}},
      {"ring with a block inside", {"#####", "#...#", "#.#.#", "#...#", "#####"}, {4, 4}, {4}},
      {"two holes", {"#######", "#.###.#", "#######"}, {4}, {4, 4}},
      {"hole pinched at a corner", {"####", "#.##", "##.#", "####"}, {4}, {4, 4}},
      {"empty", {"...", "..."}, {}, {}},
  };
  TiledMap map;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TiledTileLayer layer = Layer(c.rows);
    auto loops = SolidOutlines(layer, map);
    std::vector<size_t> outer, holes;
    double area = 0;
    for (const auto& loop : loops) {
      ExpectCleanLoop(loop);
      // The sign alone tells an outer loop from a hole, because the outlines carry no other mark.
      double a = SignedArea(loop);
      (a > 0 ? outer : holes).push_back(loop.size());
      area += a;
    }
    // The order in which loops are returned is not part of what is checked, so the counts are
    // sorted before comparing.
    std::sort(outer.begin(), outer.end());
    std::sort(holes.begin(), holes.end());
    EXPECT_EQ(outer, c.outerPoints);
    EXPECT_EQ(holes, c.holePoints);
    // Outer loops counter-clockwise and holes clockwise: together they
    // enclose exactly the solid tiles.
    size_t tiles = std::count_if(layer.gids.begin(), layer.gids.end(), [](uint32_t g) { return g != 0; });
    // Holes count as negative, so the sum is the solid area. For the "ring with a hole" it is 12 -
    // 2 = 10, one unit for each tile.
    EXPECT_DOUBLE_EQ(area, static_cast<double>(tiles));
  }
}

TEST(TiledOutlines, CheckerboardStaysApartAndClean) {
  std::vector<std::string> rows;
  for (int r = 0; r < 6; ++r) {
    std::string row;
    // Six rows of alternately four and three tiles make 3 x 7 = 21. Every inner corner is shared
    // by two diagonal tiles, the hardest pattern for choosing where a loop turns.
    for (int c = 0; c < 7; ++c) row += (r + c) % 2 ? '.' : '#';
    rows.push_back(row);
  }
  TiledMap map;
  auto loops = SolidOutlines(Layer(rows), map);
  EXPECT_EQ(loops.size(), 21u);  // every tile its own region
  for (const auto& loop : loops) {
    ExpectCleanLoop(loop);
    EXPECT_DOUBLE_EQ(SignedArea(loop), 1.0);
  }
}

TEST(TiledOutlines, FollowsWorldTopAndLayerOffset) {
  TiledMap map;
  TiledProperty top;
  top.name = "worldTop";
  top.type = "int";
  // Uses an int property where the file tests use a float one, so the top must accept both kinds
  // of number.
  top.value = int64_t{0};
  map.properties.Set(top);
  TiledTileLayer layer = Layer({"#"});
  layer.offsetX = 64;
  layer.offsetY = 32;
  auto loops = SolidOutlines(layer, map);
  ASSERT_EQ(loops.size(), 1u);
  // The offset of 64 pixels moves the tile 2 units right, and 32 pixels move it 1 down from the
  // top at 0. It therefore spans y -1 to -2.
  std::vector<Vec2> expected = {{2, -2}, {3, -2}, {3, -1}, {2, -1}};
  EXPECT_EQ(loops[0], expected);
}

TEST(TiledOutlines, ShortTileDataCountsAsEmpty) {
  TiledMap map;
  TiledTileLayer layer = Layer({"##", "##"});
  // Width and height still say 2 x 2, so the tracer must check the length of the data before it
  // reads a cell. The missing row counts as empty and leaves an area of 2.
  layer.gids.resize(2);  // a hand-made layer missing its second row
  auto loops = SolidOutlines(layer, map);
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_DOUBLE_EQ(SignedArea(loops[0]), 2.0);
}

// Holes that touch the outside, another hole or a block inside them only at a
// tile corner: every loop stays simple (no point visited twice), and outer
// loops and holes together still enclose exactly the solid tiles.
TEST(TiledOutlines, CornerTouchesGiveSimpleLoops) {
  struct Case {
    const char* label;
    std::vector<std::string> rows;
    size_t outer, holes;  // loop counts
  };
  // The expected counts follow from the edge rule. In "ring whose corners are pinched" the four
  // sides meet only at corners, so they are four separate blocks and the space between them is no
  // hole. In "top held on only at corners" the gaps lie between two separate regions, so again
  // there are no holes.
  const Case cases[] = {
      {"hole pinched to the outside at the top left", {".###", "#.##", "####"}, 1, 1},
      {"hole pinched to the outside at the top right", {"###.", "##.#", "####"}, 1, 1},
      {"hole pinched to the outside at the bottom left", {"####", "#.##", ".###"}, 1, 1},
      {"hole pinched to the outside at the bottom right", {"####", "##.#", "###."}, 1, 1},
      {"two holes pinched together, falling", {"####", "#.##", "##.#", "####"}, 1, 2},
      {"two holes pinched together, rising", {"####", "##.#", "#.##", "####"}, 1, 2},
      {"top held on only at corners", {".###.", "#.#.#", "##.##", "#####"}, 2, 0},
      {"five holes pinched around a centre", {"#####", "#.#.#", "##.##", "#.#.#", "#####"}, 1, 5},
      {"diagonal chain of blocks", {"#...", ".#..", "..#.", "...#"}, 4, 0},
      {"block touching its ring inside at a corner", {"#####", "#...#", "#.#.#", "#..##", "#####"}, 2, 1},
      {"ring inside a ring", {"#######", "#.....#", "#.###.#", "#.#.#.#", "#.###.#", "#.....#", "#######"}, 2, 2},
      {"ring whose corners are pinched", {".#####.", "#.....#", "#.....#", ".#####."}, 4, 0},
      {"rings touching at a corner", {"###...", "#.#...", "####..", "..####", "...#.#", "...###"}, 1, 2},
  };
  TiledMap map;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TiledTileLayer layer = Layer(c.rows);
    auto loops = SolidOutlines(layer, map);
    size_t outer = 0, holes = 0;
    double area = 0;
    for (const auto& loop : loops) {
      ExpectCleanLoop(loop);
      // Compares every pair of points, since the helper above looks only at neighbours. A loop
      // shaped like an eight, which comes back to a corner later on, would pass there and is
      // caught here.
      for (size_t i = 0; i < loop.size(); ++i)
        for (size_t j = i + 1; j < loop.size(); ++j)
          EXPECT_FALSE(loop[i] == loop[j]) << "point " << i << " comes again at " << j;
      double a = SignedArea(loop);
      // The conditional picks one of the two counters itself, not its value, so the increment
      // changes the right one.
      ++(a > 0 ? outer : holes);
      area += a;
    }
    EXPECT_EQ(outer, c.outer);
    EXPECT_EQ(holes, c.holes);
    size_t tiles = std::count_if(layer.gids.begin(), layer.gids.end(), [](uint32_t g) { return g != 0; });
    EXPECT_DOUBLE_EQ(area, static_cast<double>(tiles));
  }
}
