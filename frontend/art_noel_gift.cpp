// The Christmas gift claim panel's pictures: a wrapped gift with its bow and
// Santa's face for the last gift.
#include "art/ArtKit.h"

using namespace art;

namespace {

// Shapes are painted back to front in a 2 x 2 space whose y runs down, so the order of the calls
// decides what covers what.
void Register() {
  const Color32 red = Color32::Hex(0xD8313A), green = Color32::Hex(0x2E9E55), gold = Color32::Hex(0xF5C542);
  AddWorld("noel_gift", 2.0f, 2.0f, [=](Painter& p) {
    p.OutlineRoundRect(0.25f, 0.8f, 1.5f, 1.05f, 0.08f, red);
    p.OutlineRoundRect(0.15f, 0.55f, 1.7f, 0.35f, 0.08f, red.Lighter(0.15f));
    // The ribbon runs from the lid's top at y 0.55 to 1.85, which is the box's bottom (0.8 +
    // 1.05).
    p.FillRect(0.88f, 0.55f, 0.24f, 1.3f, green);
    p.OutlineEllipse(0.72f, 0.4f, 0.26f, 0.16f, gold);
    p.OutlineEllipse(1.28f, 0.4f, 0.26f, 0.16f, gold);
    p.OutlineCircle(1.0f, 0.46f, 0.12f, gold.Darker(0.15f));
  });
  AddWorld("noel_santa", 2.0f, 2.0f, [=](Painter& p) {
    // Beard and face share their top edge at y 0.53, so the smaller face painted over it leaves
    // the beard showing at the sides and below.
    p.OutlineCircle(1.0f, 1.15f, 0.62f, WHITE);                       // beard
    p.OutlineCircle(1.0f, 0.95f, 0.42f, Color32::Hex(0xF6C9A8));      // face
    p.FillCircle(0.84f, 0.9f, 0.06f, INK);
    p.FillCircle(1.16f, 0.9f, 0.06f, INK);
    p.FillCircle(1.0f, 1.05f, 0.09f, red.Lighter(0.2f));              // nose
    std::vector<PointF> hat = {{0.5f, 0.62f}, {1.5f, 0.62f}, {1.25f, 0.12f}};
    p.OutlinePolygon(hat, red);
    // Painted after the hat to cover its lower edge at y 0.62.
    p.OutlineRoundRect(0.45f, 0.55f, 1.1f, 0.18f, 0.09f, WHITE);      // brim
    p.OutlineCircle(1.27f, 0.12f, 0.1f, WHITE);                       // pompom
  });
}

const Section section("noel_gift", Register);

}  // namespace
