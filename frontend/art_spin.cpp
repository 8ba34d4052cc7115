// The lucky wheel's sprites: the ten-slot wheel (slot 0 at the top, the next
// slots clockwise), the pointer over its rim and the sparkle ring shown when
// it stops.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

constexpr int SLOTS = 10;

// A point at `deg` degrees (counter-clockwise from the right, y up on screen)
// in drawing coordinates, whose y runs down.
PointF At(float cx, float cy, float r, float deg) {
  const float a = deg * PI / 180.0f;
  return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

void Register() {
  const Color32 faces[2] = {Color32::Hex(0xD8453A), Color32::Hex(0x2F6FD0)};
  const Color32 gold = Color32::Hex(0xF5C542);
  constexpr float S = 5.0f, C = S / 2, R = 2.4f, FACE = 2.12f;
  Add(
      "spin_wheel", S, S, S, S,
      [=](Painter& p) {
        p.FillCircle(C, C, R, gold.Darker(0.25f));
        p.FillCircle(C, C, R - 0.06f, gold);
        // Slot i is centred at 90 - 36 i degrees: clockwise from the top.
        for (int i = 0; i < SLOTS; ++i) {
          const float mid = 90.0f - 36.0f * float(i);
          std::vector<PointF> fan{{C, C}};
          for (int k = 0; k <= 12; ++k) fan.push_back(At(C, C, FACE, mid - 18.0f + 3.0f * float(k)));
          const Color32 face = faces[i % 2];
          p.FillPolygon(fan, i % 4 < 2 ? face : face.Lighter(0.12f));
        }
        for (int i = 0; i < SLOTS; ++i) {
          const PointF edge = At(C, C, FACE, 90.0f - 36.0f * float(i) + 18.0f);
          p.Line(C, C, edge.x, edge.y, 0.05f, Color32::Hex(0xFFF1D6));
          const PointF stud = At(C, C, (R + FACE) / 2, 90.0f - 36.0f * float(i) + 18.0f);
          p.OutlineCircle(stud.x, stud.y, 0.08f, WHITE);
        }
        p.StrokeCircle(C, C, FACE, 0.05f, INK);
        p.StrokeCircle(C, C, R, 0.06f, INK);
        p.OutlineCircle(C, C, 0.32f, gold);
        p.FillCircle(C, C, 0.12f, gold.Darker(0.3f));
      },
      INK, 0.5f, 0.5f, 96);
  AddWorld("spin_pointer", 0.8f, 1.0f, [=](Painter& p) {
    const std::vector<PointF> arrow = {{0.06f, 0.1f}, {0.74f, 0.1f}, {0.4f, 0.94f}};
    p.OutlinePolygon(arrow, Color32::Hex(0xFFF1D6));
    p.OutlineCircle(0.4f, 0.3f, 0.12f, gold);
  });
  AddWorld("spin_sparkle", 5.0f, 5.0f, [=](Painter& p) {
    for (int i = 0; i < 12; ++i) {
      const PointF c = At(2.5f, 2.5f, 2.3f, 15.0f + 30.0f * float(i));
      const float r = i % 2 ? 0.2f : 0.28f;
      p.FillCircle(c.x, c.y, r * 0.55f, Color32::Hex(0xFFC93C, 110));
      p.FillPolygon(Star(c.x, c.y, r, r * 0.42f, 4), Color32::Hex(0xFFC93C));
    }
  });
}

const Section section("spin", Register);

}  // namespace
