// The platforms, lifts and launchers, drawn by code.
#include <cmath>
#include <string>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

// Some of these names also exist in the other art files with different values; each file uses its
// own.
const Color32 WOOD = Color32::Hex(0xC98A4B), WOOD_DARK = Color32::Hex(0x8A5A2B);
const Color32 STEEL = Color32::Hex(0x9AA7B8), STEEL_DARK = Color32::Hex(0x5D6B7E);
const Color32 STONE = Color32::Hex(0xB7A58C), CRACK = Color32::Hex(0x3B2E24);
const Color32 RED = Color32::Hex(0xE8372E), YELLOW = Color32::Hex(0xF5C542);

// A plank with rivets: the look of the platforms that move on their own.
void Plank(Painter& p, float w, float h, Color32 top, Color32 bottom) {
  // The band and the rivets are placed by fractions of the height, so one painter suits planks of
  // different thickness: at 0.4 the band runs from 0.22 to 0.34, at 0.3 from 0.165 to 0.255.
  // Rivets stay at a fixed step, so a plank 2 wide gets four and one 3 wide gets six.
  p.OutlineRoundRect(0.03f, 0.03f, w - 0.06f, h - 0.06f, 0.06f, top);
  p.FillRect(0.08f, h * 0.55f, w - 0.16f, h * 0.3f, bottom);
  for (float x = 0.2f; x < w - 0.1f; x += 0.5f) p.FillCircle(x, h * 0.3f, 0.035f, INK);
}

void RegisterPlatforms() {
  // Each size is written twice, for the canvas and for the plank, and repeats the sizes in
  // platforms.h by hand. Change them together, or the picture no longer fits the piece.
  AddWorld("platform_moving", 2, 0.4f, [](Painter& p) { Plank(p, 2, 0.4f, WOOD, WOOD_DARK); });
  AddWorld("platform_shuttle", 2, 0.4f, [](Painter& p) { Plank(p, 2, 0.4f, Color32::Hex(0x7FCB6A), Color32::Hex(0x3F8A3A)); });
  AddWorld("platform_lift", 2, 0.3f, [](Painter& p) { Plank(p, 2, 0.3f, STEEL, STEEL_DARK); });
  AddWorld("platform_zigzag", 2, 0.3f, [](Painter& p) { Plank(p, 2, 0.3f, Color32::Hex(0x6EC6E8), Color32::Hex(0x3A7FA8)); });
  AddWorld("wheel_seat", 1.6f, 0.3f, [](Painter& p) { Plank(p, 1.6f, 0.3f, YELLOW, Color32::Hex(0xB8862A)); });
  AddWorld("platform_tilt", 3, 0.3f, [](Painter& p) {
    Plank(p, 3, 0.3f, WOOD, WOOD_DARK);
    p.OutlineCircle(1.5f, 0.15f, 0.1f, STEEL);  // the pivot
  });
  AddWorld("platform_hinge", 3, 0.3f, [](Painter& p) {
    Plank(p, 3, 0.3f, Color32::Hex(0xD9A066), WOOD_DARK);
    p.OutlineCircle(0.12f, 0.15f, 0.1f, STEEL);  // the hinge end
  });
  AddWorld("box_lift", 1, 1, [](Painter& p) {
    p.OutlineRect(0.04f, 0.04f, 0.92f, 0.92f, WOOD);
    p.StrokeRect(0.14f, 0.14f, 0.72f, 0.72f, 0.05f, WOOD_DARK);
    p.Line(0.16f, 0.16f, 0.84f, 0.84f, 0.07f, WOOD_DARK);
    p.Line(0.84f, 0.16f, 0.16f, 0.84f, 0.07f, WOOD_DARK);
  });
  // The wheel: rim, hub and spokes to the four seats.
  const float d = 2 * 2.5f + 0.6f;
  // The canvas is 5.6 wide, which leaves 0.3 around the rim of radius 2.5 for its stroke. The
  // spokes end on the rim at quarter turns.
  AddWorld("wheel", d, d, [d](Painter& p) {
    const float c = d / 2;
    p.StrokeCircle(c, c, 2.5f, 0.12f, STEEL_DARK);
    for (int i = 0; i < 4; ++i) {
      float a = i * PI / 2;
      p.Line(c, c, c + 2.5f * std::cos(a), c + 2.5f * std::sin(a), 0.1f, STEEL);
    }
    // Drawn last to cover the point where the spokes meet.
    p.OutlineCircle(c, c, 0.3f, STEEL);
  });
}

// The crumbling block, whole and in two stages of cracking. Its top stands a
// little above its position (pivot), where the standing probes reach.
void RegisterCrumbling() {
  // Returns a painter that holds its own copy of the stage, since the parameter is gone once this
  // call returns.
  auto block = [](int stage) {
    return [stage](Painter& p) {
      p.OutlineRect(0.04f, 0.04f, 0.92f, 0.92f, STONE);
      p.FillRect(0.1f, 0.5f, 0.8f, 0.05f, Color32::Hex(0x8E7C64));
      // The stages add up: stage 2 passes both tests and keeps the first crack, so the damage
      // grows in place.
      if (stage >= 1) {
        std::vector<PointF> c1 = {{0.3f, 0.05f}, {0.42f, 0.3f}, {0.35f, 0.5f}, {0.5f, 0.75f}};
        p.StrokePolygon(c1, 0.05f, CRACK, false);
      }
      if (stage >= 2) {
        std::vector<PointF> c2 = {{0.75f, 0.05f}, {0.62f, 0.35f}, {0.72f, 0.6f}, {0.6f, 0.95f}};
        p.StrokePolygon(c2, 0.05f, CRACK, false);
        p.Line(0.05f, 0.4f, 0.4f, 0.3f, 0.05f, CRACK);
      }
    };
  };
  const char* names[] = {"crumble_block", "crumble_block_1", "crumble_block_2"};
  // The vertical pivot counts from the bottom, so on a tile 1 high 0.8 puts the top 0.2 above the
  // position, which is PROBE_TOP.
  for (int i = 0; i < 3; ++i) AddWorld(names[i], 1, 1, block(i), INK, 0.5f, 0.8f);
}

// The trampoline: a red pad on springs, at rest, pressed and deepest.
void RegisterTrampoline() {
  // A larger press lowers the pad while the base stays at 0.4. The springs fill what is left
  // between them, so they shorten by losing coils: four per spring at rest, two at 0.1 and one at
  // 0.2.
  auto pad = [](float press) {
    return [press](Painter& p) {
      const float top = 0.05f + press;
      for (float x : {0.2f, 0.5f, 0.8f})
        for (float y = top + 0.12f; y < 0.42f; y += 0.08f) p.Line(x - 0.06f, y, x + 0.06f, y + 0.04f, 0.03f, STEEL_DARK);
      p.OutlineRect(0.05f, 0.4f, 0.9f, 0.08f, STEEL);
      p.OutlineRoundRect(0.03f, top, 0.94f, 0.12f, 0.05f, RED);
    };
  };
  // All three frames share a canvas and a pivot, so the base does not jump between them. The top
  // edge is 0.5 * (1 - 0.6) = 0.2 above the position, again PROBE_TOP.
  AddWorld("trampoline_0", 1, 0.5f, pad(0), INK, 0.5f, 0.6f);
  AddWorld("trampoline_1", 1, 0.5f, pad(0.1f), INK, 0.5f, 0.6f);
  AddWorld("trampoline_2", 1, 0.5f, pad(0.2f), INK, 0.5f, 0.6f);
}

void Register() {
  RegisterPlatforms();
  RegisterCrumbling();
  RegisterTrampoline();
}

const Section section("platforms", Register);

}  // namespace
