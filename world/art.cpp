// The flag pole and the castle, drawn by code.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

// ---------------------------------------------------------------- finish

void RegisterFinish() {
  AddWorld("flag_pole", 0.3f, 8.0f, [](Painter& p) {
    p.OutlineRect(0.09f, 0.28f, 0.12f, 7.72f, Color32::Hex(0x7FCB6A));
    p.OutlineCircle(0.15f, 0.15f, 0.14f, Color32::Hex(0x3FB44A));
  }, INK, 0.5f, 0.0f);
  // The pivot (0, 0.5) is the middle of the left edge, the pennant's wide side, so the flag
  // extends to the right of its position.
  AddWorld("flag", 1.2f, 0.9f, [](Painter& p) {
    std::vector<PointF> pennant = {{0.03f, 0.05f}, {1.15f, 0.45f}, {0.03f, 0.85f}};
    p.OutlinePolygon(pennant, WHITE);
    p.FillPolygon(Star(0.35f, 0.45f, 0.17f, 0.08f, 5), Color32::Hex(0xE8372E));
  }, INK, 0.0f, 0.5f);
  AddWorld("castle", 5.0f, 5.0f, [](Painter& p) {
    const Color32 wall = Color32::Hex(0xC8643A), mortar = Color32::Hex(0x7A3A22), dark = Color32::Hex(0x2A1A1A);
    // Lays bricks over a mortar ground, so the 0.06 gaps between them are the ground showing
    // through. Odd rows start 0.3 further left and are clipped to the wall: with x = 0.3 the first
    // brick there runs from 0.3 to 0.57.
    auto bricks = [&](float x, float y, float w, float h) {
      p.FillRect(x, y, w, h, mortar);
      int row = 0;
      // The 0.01 keeps rounding from adding an empty row at the bottom edge.
      for (float by = y; by < y + h - 0.01f; by += 0.35f, ++row) {
        for (float bx = x - (row % 2) * 0.3f; bx < x + w; bx += 0.6f) {
          float x0 = std::max(x, bx + 0.03f), x1 = std::min(x + w, bx + 0.57f);
          if (x1 > x0) p.FillRect(x0, by + 0.03f, x1 - x0, std::min(0.29f, y + h - by - 0.03f), wall);
        }
      }
      p.StrokeRect(x, y, w, h, 0.06f, INK);
    };
    auto battlement = [&](float x, float y, float w) {
      // A width of 2 gives four blocks, at 0, 0.5, 1 and 1.5 from x, with gaps of 0.2.
      for (float bx = x; bx < x + w - 0.01f; bx += 0.5f) bricks(bx, y, 0.3f, 0.35f);
    };
    bricks(0.3f, 2.3f, 4.4f, 2.7f);
    battlement(0.3f, 1.95f, 4.4f);
    // Drawn after the lower battlement, so the tower hides the blocks behind it.
    bricks(1.5f, 0.85f, 2.0f, 1.5f);
    battlement(1.5f, 0.5f, 2.0f);
    // The next rectangle squares off the lower round corners, which leaves an arched door.
    p.FillRoundRect(2.05f, 3.5f, 0.9f, 1.6f, 0.45f, dark);
    p.FillRect(2.05f, 4.3f, 0.9f, 0.7f, dark);
    p.FillRoundRect(2.25f, 1.25f, 0.5f, 0.7f, 0.25f, dark);
    p.FillRoundRect(0.9f, 2.9f, 0.45f, 0.6f, 0.22f, dark);
    p.FillRoundRect(3.65f, 2.9f, 0.45f, 0.6f, 0.22f, dark);
  }, INK, 0.5f, 0.0f);
}

// A quarter of a brick flying off when it breaks.
void RegisterDebris() {
  AddWorld("brick_piece", 0.45f, 0.45f, [](Painter& p) {
    p.OutlineRect(0.04f, 0.04f, 0.37f, 0.37f, Color32::Hex(0xC8643A));
    p.FillRect(0.04f, 0.2f, 0.37f, 0.04f, Color32::Hex(0x7A3A22));
  });
}

void Register() {
  RegisterFinish();
  RegisterDebris();
}

// Register has no other caller, so this object is what connects the sprites above to the art kit.
const Section section("world", Register);

}  // namespace
