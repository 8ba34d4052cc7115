// The level-end bonus spin's sprites: the coin tile, the gold glow around a
// lit tile, and the multiplier window's frame.
#include "art/ArtKit.h"

using namespace art;

namespace {

void Register() {
  const Color32 gold = Color32::Hex(0xF5C542);
  const Color32 night = Color32::Hex(0x243256);
  AddWorld("bonus_tile", 1.8f, 1.1f, [=](Painter& p) {
    p.FillRoundRect(0.04f, 0.08f, 1.72f, 0.98f, 0.2f, night.Darker(0.3f));
    p.FillRoundRect(0.04f, 0.04f, 1.72f, 0.96f, 0.2f, night.Lighter(0.12f));
    p.FillRoundRect(0.14f, 0.1f, 1.52f, 0.2f, 0.1f, night.Lighter(0.3f));
    p.StrokeRoundRect(0.04f, 0.04f, 1.72f, 1.0f, 0.2f, 0.05f, INK);
  });
  AddWorld("bonus_tile_glow", 2.0f, 1.3f, [=](Painter& p) {
    p.FillRoundRect(0.0f, 0.0f, 2.0f, 1.3f, 0.3f, Color32::Hex(0xFFE27A, 90));
    p.StrokeRoundRect(0.06f, 0.06f, 1.88f, 1.18f, 0.26f, 0.08f, gold);
  });
  AddWorld("bonus_window", 4.8f, 1.0f, [=](Painter& p) {
    p.FillRoundRect(0.02f, 0.02f, 4.76f, 0.96f, 0.22f, Color32::Hex(0x151C33));
    p.StrokeRoundRect(0.02f, 0.02f, 4.76f, 0.96f, 0.22f, 0.06f, gold);
  });
}

const Section section("bonus", Register);

}  // namespace
