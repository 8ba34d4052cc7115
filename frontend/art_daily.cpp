// The daily reward's sprites: the day frames (plain, today, received, and
// the wide seventh-day versions), the received stamp and the reward icons,
// from a few coins to a bag, one or several mushrooms and flowers.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

const Color32 GOLD = Color32::Hex(0xFFC83A), GOLD_DARK = Color32::Hex(0xD08A1A);

void Frame(const char* name, float w, float h, Color32 fill, Color32 rim) {
  AddWorld(name, w, h, [=](Painter& p) {
    // The fill starts 0.12 further in than the rim, which leaves a coloured band of that width on
    // all sides whatever the frame's size. The corner radius shrinks with it, from 0.3 to 0.21, so
    // the band keeps about the same width round the corners.
    const float r = 0.3f;
    p.FillRoundRect(0.05f, 0.05f, w - 0.1f, h - 0.1f, r, rim);
    p.FillRoundRect(0.17f, 0.17f, w - 0.34f, h - 0.34f, r * 0.7f, fill);
    p.StrokeRoundRect(0.05f, 0.05f, w - 0.1f, h - 0.1f, r, 0.05f, INK);
  });
}

void Coin(Painter& p, float x, float y, float r) {
  // Each measure is a share of r, so the coin keeps its look at any size: r = 0.4 gives an inner
  // ring of radius 0.272 and width 0.048.
  p.OutlineCircle(x, y, r, GOLD);
  p.StrokeCircle(x, y, r * 0.68f, r * 0.12f, GOLD_DARK);
  p.FillEllipse(x - r * 0.4f, y - r * 0.4f, r * 0.15f, r * 0.25f, WHITE.WithAlpha(200));
}

void Mush(Painter& p, float x, float y, float s) {
  // The stalk goes first, since its top at y - 0.03s must vanish under the cap, whose flat edge
  // lies at y + 0.05s. The whole figure spans y - 0.39s to y + 0.41s, so (x, y) is close to its
  // middle.
  p.OutlineRoundRect(x - 0.23f * s, y - 0.03f * s, 0.46f * s, 0.44f * s, 0.12f * s, Color32::Hex(0xFFE9C8));
  std::vector<PointF> cap;
  for (int i = 0; i <= 24; ++i) {
    // The angles run from PI to 2 PI, where the sine is zero or negative; with y growing downwards
    // this is the upper half of the ellipse. Step 12 is the top, and closing the polygon draws the
    // flat underside.
    float a = PI + PI * float(i) / 24.0f;
    cap.push_back({x + 0.42f * s * std::cos(a), y + 0.05f * s + 0.44f * s * std::sin(a)});
  }
  p.OutlinePolygon(cap, Color32::Hex(0xE8372E));
  p.FillCircle(x, y - 0.23f * s, 0.1f * s, WHITE);
  p.FillCircle(x - 0.25f * s, y - 0.07f * s, 0.07f * s, WHITE);
  p.FillCircle(x + 0.25f * s, y - 0.07f * s, 0.07f * s, WHITE);
  p.FillEllipse(x - 0.08f * s, y + 0.17f * s, 0.03f * s, 0.07f * s, INK);
  p.FillEllipse(x + 0.08f * s, y + 0.17f * s, 0.03f * s, 0.07f * s, INK);
}

void Flower(Painter& p, float x, float y, float s) {
  const Color32 green = Color32::Hex(0x3FB44A);
  // The wider ink line under the green one leaves an outline of 0.015s on each side of the stem.
  p.Line(x, y, x, y + 0.43f * s, 0.08f * s, INK);
  p.Line(x, y, x, y + 0.43f * s, 0.05f * s, green);
  std::vector<PointF> leafL = {{x, y + 0.33f * s}, {x - 0.25f * s, y + 0.17f * s}, {x - 0.33f * s, y + 0.27f * s}};
  std::vector<PointF> leafR = {{x, y + 0.33f * s}, {x + 0.25f * s, y + 0.17f * s}, {x + 0.33f * s, y + 0.27f * s}};
  p.OutlinePolygon(leafL, green);
  p.OutlinePolygon(leafR, green);
  // Drawn after the stem, which starts at y, because the bloom reaches down to y + 0.09s and hides
  // that end.
  p.OutlineEllipse(x, y - 0.15f * s, 0.36f * s, 0.24f * s, Color32::Hex(0xFF5A1E));
  p.FillEllipse(x, y - 0.15f * s, 0.25f * s, 0.16f * s, Color32::Hex(0xFFB02E));
  p.FillEllipse(x, y - 0.15f * s, 0.13f * s, 0.08f * s, Color32::Hex(0xFFF6D0));
}

void Register() {
  const Color32 cream = Color32::Hex(0xFFF6E2), blue = Color32::Hex(0x7FB7E8);
  const Color32 green = Color32::Hex(0x8FD98A), greenRim = Color32::Hex(0x4CB84C);
  const Color32 orange = Color32::Hex(0xFFD27A), orangeRim = Color32::Hex(0xFF8A1E);
  Frame("daily_frame", 2.7f, 2.7f, cream, blue);
  Frame("daily_frame_today", 2.7f, 2.7f, orange.Lighter(0.4f), orangeRim);
  Frame("daily_frame_received", 2.7f, 2.7f, green.Lighter(0.4f), greenRim);
  // 5.7 is two plain frames of 2.7 plus 0.3, so the seventh day can span two columns set 0.3
  // apart.
  Frame("daily_frame7", 5.7f, 2.7f, cream, Color32::Hex(0xB07FE8));
  Frame("daily_frame7_today", 5.7f, 2.7f, orange.Lighter(0.4f), orangeRim);
  Frame("daily_frame7_received", 5.7f, 2.7f, green.Lighter(0.4f), greenRim);

  // A green tick in a ring: the day is taken.
  AddWorld("daily_received", 1.2f, 1.2f, [=](Painter& p) {
    p.FillCircle(0.6f, 0.6f, 0.52f, WHITE.WithAlpha(150));
    p.StrokeCircle(0.6f, 0.6f, 0.52f, 0.08f, greenRim);
    std::vector<PointF> tick = {{0.3f, 0.62f}, {0.52f, 0.84f}, {0.92f, 0.36f}};
    // The tick stays an open line and is drawn twice; widths of 0.22 and 0.14 leave an ink rim of
    // 0.04.
    p.StrokePolygon(tick, 0.22f, INK, false);
    p.StrokePolygon(tick, 0.14f, greenRim, false);
  });

  // Coins: one, a pair, a stack and a bag.
  AddWorld("daily_coins_1", 1.0f, 1.0f, [](Painter& p) { Coin(p, 0.5f, 0.5f, 0.4f); });
  AddWorld("daily_coins_2", 1.0f, 1.0f, [](Painter& p) {
    // The two coins overlap, and the one drawn later appears in front.
    Coin(p, 0.36f, 0.58f, 0.3f);
    Coin(p, 0.64f, 0.42f, 0.3f);
  });
  AddWorld("daily_coins_3", 1.0f, 1.0f, [](Painter& p) {
    Coin(p, 0.28f, 0.66f, 0.24f);
    Coin(p, 0.72f, 0.66f, 0.24f);
    Coin(p, 0.5f, 0.34f, 0.26f);
  });
  AddWorld("daily_coins_4", 1.0f, 1.0f, [](Painter& p) {
    const Color32 bag = Color32::Hex(0xC88A4A);
    p.OutlineEllipse(0.5f, 0.62f, 0.4f, 0.34f, bag);
    std::vector<PointF> neck = {{0.36f, 0.3f}, {0.64f, 0.3f}, {0.58f, 0.18f}, {0.42f, 0.18f}};
    p.OutlinePolygon(neck, bag.Darker(0.15f));
    // This coin must follow the bag's body, which would otherwise hide it.
    Coin(p, 0.5f, 0.64f, 0.2f);
    Coin(p, 0.26f, 0.12f, 0.1f);
    Coin(p, 0.76f, 0.12f, 0.1f);
  });
  AddWorld("daily_mush", 1.0f, 1.0f, [](Painter& p) { Mush(p, 0.5f, 0.5f, 1.0f); });
  AddWorld("daily_mush_many", 1.0f, 1.0f, [](Painter& p) {
    Mush(p, 0.34f, 0.42f, 0.62f);
    Mush(p, 0.66f, 0.62f, 0.62f);
  });
  AddWorld("daily_flower", 1.0f, 1.0f, [](Painter& p) { Flower(p, 0.5f, 0.42f, 1.0f); });
  AddWorld("daily_flower_many", 1.0f, 1.0f, [](Painter& p) {
    Flower(p, 0.3f, 0.4f, 0.6f);
    Flower(p, 0.7f, 0.52f, 0.6f);
  });
}

// Statics within one source file are set up from top to bottom, so keeping this below GOLD and
// GOLD_DARK means the colours are ready whenever Register runs.
const Section section("daily", Register);

}  // namespace
