// The shop's own sprites: the green video button with its play mark and the
// show-hidden-blocks item.
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

void Register() {
  const Color32 green = Color32::Hex(0x4CB84C);
  AddWorld("ui_button_video", 4.0f, 1.25f, [=](Painter& p) {
    const float r = 1.25f * 0.35f;
    p.FillRoundRect(0.04f, 0.1f, 3.92f, 1.13f, r, green.Darker(0.35f));
    p.FillRoundRect(0.04f, 0.02f, 3.92f, 1.09f, r, green);
    p.FillRoundRect(0.2f, 0.1f, 3.6f, 0.27f, 0.14f, green.Lighter(0.35f));
    p.StrokeRoundRect(0.04f, 0.02f, 3.92f, 1.21f, r, 0.06f, INK);
  });
  AddWorld("ui_icon_video", 0.6f, 0.6f, [](Painter& p) {
    p.OutlineCircle(0.3f, 0.3f, 0.27f, WHITE);
    std::vector<PointF> play = {{0.22f, 0.16f}, {0.44f, 0.3f}, {0.22f, 0.44f}};
    p.FillPolygon(play, Color32::Hex(0x4CB84C));
  });
  // A see-through block with an open eye: the level's secret blocks shown.
  AddWorld("shop_show_hidden", 0.9f, 0.9f, [](Painter& p) {
    p.FillRoundRect(0.08f, 0.08f, 0.74f, 0.74f, 0.1f, Color32::Hex(0xBFE6FF, 170));
    p.StrokeRoundRect(0.08f, 0.08f, 0.74f, 0.74f, 0.1f, 0.05f, INK);
    p.OutlineEllipse(0.45f, 0.45f, 0.3f, 0.17f, WHITE);
    p.OutlineCircle(0.45f, 0.45f, 0.11f, Color32::Hex(0x2F5FD0));
    p.FillCircle(0.45f, 0.45f, 0.05f, INK);
  });
}

const Section section("shop", Register);

}  // namespace
