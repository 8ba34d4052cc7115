// The free gift's sprites: the gift box of its title, the received mark of
// a paid gift and the ribbon of the next gift.
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

void Register() {
  const Color32 red = Color32::Hex(0xE8372E), gold = Color32::Hex(0xFFC83A), green = Color32::Hex(0x3FAE4A);
  AddWorld("ui_gift_box", 1.0f, 1.0f, [=](Painter& p) {
    p.OutlineRect(0.12f, 0.42f, 0.76f, 0.52f, red);
    p.OutlineRect(0.06f, 0.28f, 0.88f, 0.18f, red.Lighter(0.15f));
    p.FillRect(0.43f, 0.28f, 0.14f, 0.66f, gold);
    p.FillEllipse(0.36f, 0.2f, 0.13f, 0.08f, gold);
    p.FillEllipse(0.64f, 0.2f, 0.13f, 0.08f, gold);
    p.StrokeEllipse(0.36f, 0.2f, 0.13f, 0.08f, 0.03f, INK);
    p.StrokeEllipse(0.64f, 0.2f, 0.13f, 0.08f, 0.03f, INK);
  });
  AddWorld("ui_gift_received", 1.0f, 1.0f, [=](Painter& p) {
    p.OutlineCircle(0.5f, 0.5f, 0.45f, green);
    p.Line(0.27f, 0.52f, 0.44f, 0.7f, 0.12f, WHITE);
    p.Line(0.44f, 0.7f, 0.75f, 0.32f, 0.12f, WHITE);
  });
  AddWorld("ui_gift_next", 3.0f, 0.8f, [=](Painter& p) {
    std::vector<PointF> ribbon = {{0.05f, 0.05f}, {2.95f, 0.05f}, {2.75f, 0.4f},
                                  {2.95f, 0.75f}, {0.05f, 0.75f}, {0.25f, 0.4f}};
    p.FillPolygon(ribbon, gold);
    p.StrokePolygon(ribbon, 0.05f, INK);
  });
}

const Section section("freegift", Register);

}  // namespace
