// The profile and leaderboard sprites: the gold and silver cups, the row
// backgrounds, the empty avatar and the rating star.
#include "art/ArtKit.h"

using namespace art;

namespace {

// The shades are derived from the one metal colour, so the gold and silver cups share a shape and
// differ just in tint. The numbers assume the 0.9 x 0.9 sprites made in Register.
void Cup(Painter& p, Color32 metal) {
  std::vector<PointF> bowl = {{0.12f, 0.1f}, {0.78f, 0.1f}, {0.7f, 0.42f}, {0.55f, 0.55f}, {0.35f, 0.55f},
                              {0.2f, 0.42f}};
  // The handles come before the bowl, which then hides their inner parts: the left one spans x
  // 0.02 to 0.22, and the bowl's side passes x 0.16 at that height.
  p.StrokeEllipse(0.12f, 0.26f, 0.1f, 0.12f, 0.06f, metal.Darker(0.3f));
  p.StrokeEllipse(0.78f, 0.26f, 0.1f, 0.12f, 0.06f, metal.Darker(0.3f));
  p.OutlinePolygon(bowl, metal);
  p.OutlineRect(0.4f, 0.55f, 0.1f, 0.14f, metal.Darker(0.2f));
  p.OutlineRoundRect(0.25f, 0.69f, 0.4f, 0.13f, 0.04f, metal.Darker(0.35f));
  p.FillRect(0.26f, 0.16f, 0.08f, 0.2f, metal.Lighter(0.5f));
}

// Tied to an 8 x 1 sprite: 0.02 + 7.96 leaves a margin of 0.02 at either end.
void Row(Painter& p, Color32 fill) {
  p.FillRoundRect(0.02f, 0.02f, 7.96f, 0.96f, 0.2f, fill);
  p.StrokeRoundRect(0.02f, 0.02f, 7.96f, 0.96f, 0.2f, 0.04f, fill.Darker(0.35f));
}

void Register() {
  AddWorld("lb_cup_gold", 0.9f, 0.9f, [](Painter& p) { Cup(p, Color32::Hex(0xF2C230)); });
  AddWorld("lb_cup_silver", 0.9f, 0.9f, [](Painter& p) { Cup(p, Color32::Hex(0xC9D2DC)); });
  AddWorld("lb_row_gold", 8.0f, 1.0f, [](Painter& p) { Row(p, Color32::Hex(0xFFE79A)); });
  AddWorld("lb_row_silver", 8.0f, 1.0f, [](Painter& p) { Row(p, Color32::Hex(0xE4EAF2)); });
  AddWorld("lb_row_light", 8.0f, 1.0f, [](Painter& p) { Row(p, Color32::Hex(0xFFF6E4)); });
  AddWorld("lb_row_dark", 8.0f, 1.0f, [](Painter& p) { Row(p, Color32::Hex(0xF3DDB8)); });
  // A head and shoulders on a pale disc: no picture yet.
  AddWorld("profile_avatar", 1.6f, 1.6f, [](Painter& p) {
    p.OutlineCircle(0.8f, 0.8f, 0.76f, Color32::Hex(0xCFE3F5));
    p.FillCircle(0.8f, 0.62f, 0.27f, Color32::Hex(0x7A8CA8));
    p.FillEllipse(0.8f, 1.3f, 0.46f, 0.3f, Color32::Hex(0x7A8CA8));
    // The shoulders reach down to y 1.6, past the disc's lower edge at 1.56, so the rim is stroked
    // again over them.
    p.StrokeCircle(0.8f, 0.8f, 0.76f, 0.05f, INK);
  });
  AddWorld("rate_star", 1.0f, 1.0f, [](Painter& p) {
    InkPolygon(p, Star(0.5f, 0.53f, 0.46f, 0.2f, 5), Color32::Hex(0xFFCC33), 0.045f, INK);
  });
}

const Section section("profile", Register);

}  // namespace
