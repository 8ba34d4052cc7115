// The menus' and HUD's sprites: buttons, panels, the on-screen controls, the title.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtKit.h"
#include "art/Palette.h"

using namespace art;

namespace {

// ---------------------------------------------------------------- UI

void DrawButton(Painter& p, float w, float h, Color32 face) {
  float r = h * 0.35f;
  // The darker slab ends at h - 0.02 and the face over it at h - 0.14, so a strip 0.12 high stays
  // visible below the face and gives the button its thickness. The outline comes last and runs
  // around both.
  p.FillRoundRect(0.04f, 0.1f, w - 0.08f, h - 0.12f, r, face.Darker(0.35f));
  p.FillRoundRect(0.04f, 0.02f, w - 0.08f, h - 0.16f, r, face);
  p.FillRoundRect(0.2f, 0.1f, w - 0.4f, h * 0.22f, h * 0.11f, face.Lighter(0.35f));
  p.StrokeRoundRect(0.04f, 0.02f, w - 0.08f, h - 0.04f, r, 0.06f, INK);
}

void DrawGlyph(Painter& p, const std::string& kind, float c, Color32 ink) {
  // c is the centre on both axes, so the glyph suits a square sprite. A kind not matched below,
  // "shoot" among them, ends up as the fireball.
  const float s = 0.38f;
  if (kind == "left" || kind == "right" || kind == "down" || kind == "jump") {
    std::vector<PointF> tri;
    // The tip lies 0.38 from the centre and the back edge 0.228 on the other side, which puts the
    // triangle's balance point within about 0.03 of c. For c = 0.75, "left" has its tip at x =
    // 0.37 and its back edge at 0.978. Y grows downwards, so "down" adds to it.
    if (kind == "left") tri = {{c - s, c}, {c + s * 0.6f, c - s}, {c + s * 0.6f, c + s}};
    if (kind == "right") tri = {{c + s, c}, {c - s * 0.6f, c + s}, {c - s * 0.6f, c - s}};
    if (kind == "down") tri = {{c, c + s}, {c - s, c - s * 0.6f}, {c + s, c - s * 0.6f}};
    if (kind == "jump") tri = {{c, c - s}, {c + s, c + s * 0.6f}, {c - s, c + s * 0.6f}};
    p.FillPolygon(tri, ink);
    return;
  }
  if (kind == "pause") {
    p.FillRoundRect(c - 0.3f, c - 0.34f, 0.2f, 0.68f, 0.05f, ink);
    p.FillRoundRect(c + 0.1f, c - 0.34f, 0.2f, 0.68f, 0.05f, ink);
    return;
  }
  // Shoot: a fireball with a trail.
  p.Line(c - 0.38f, c + 0.2f, c - 0.05f, c + 0.05f, 0.12f, ink);
  p.Line(c - 0.34f, c - 0.12f, c - 0.05f, c - 0.05f, 0.1f, ink);
  // Drawn after the trail to cover its inner ends: the ball reaches left to c - 0.12, while the
  // lines run on to c - 0.05. Its colours are fixed; ink tints the trail alone.
  p.FillCircle(c + 0.12f, c, 0.24f, Color32::Hex(0xFF7A1E));
  p.FillCircle(c + 0.16f, c - 0.04f, 0.12f, Color32::Hex(0xFFF08A));
}

// Thick stroked letters for the title, each a set of polylines in a 1 x 1.4 cell.
void DrawTitle(Painter& p, float x0, float y0, float cell, const std::string& text, Color32 face, Color32 ink) {
  auto letter = [&](char ch) -> std::vector<std::vector<PointF>> {
    switch (ch) {
      case 'T': return {{{0, 0}, {1, 0}}, {{0.5f, 0}, {0.5f, 1.4f}}};
      case 'A': return {{{0, 1.4f}, {0.5f, 0}, {1, 1.4f}}, {{0.22f, 0.85f}, {0.78f, 0.85f}}};
      case 'M': return {{{0, 1.4f}, {0, 0}, {0.5f, 0.7f}, {1, 0}, {1, 1.4f}}};
      case 'S': return {{{1, 0.1f}, {0.2f, 0}, {0, 0.35f}, {0.2f, 0.65f}, {0.8f, 0.75f}, {1, 1.05f}, {0.8f, 1.4f}, {0, 1.3f}}};
      case 'O': {
        std::vector<PointF> ring;
        // The 25th point repeats the first, because the title's strokes are drawn as open lines
        // and the ring would otherwise keep a gap.
        for (int i = 0; i <= 24; ++i) {
          float a = 2 * PI * static_cast<float>(i) / 24.0f;
          ring.push_back({0.5f + 0.5f * std::cos(a), 0.7f + 0.7f * std::sin(a)});
        }
        return {ring};
      }
      // A character without a shape draws nothing but still moves the pen on, so it acts as a
      // space. A new title needs its letters added here.
      default: return {};
    }
  };
  // The whole word is drawn in ink first and in the face colour second. In a single pass, the ink
  // of a letter's second stroke would cut across the face of its first, as where the stem of the T
  // meets its bar. At cell = 1 the widths 0.5 and 0.3 leave a rim of 0.1 on each side.
  for (int pass = 0; pass < 2; ++pass) {
    float x = x0;
    for (char ch : text) {
      for (auto stroke : letter(ch)) {
        for (PointF& pt : stroke) pt = {x + pt.x * cell, y0 + pt.y * cell};
        p.StrokePolygon(stroke, pass == 0 ? cell * 0.5f : cell * 0.3f, pass == 0 ? ink : face, false);
      }
      x += cell * 1.4f;
    }
  }
}

void RegisterUi() {
  const Color32 orange = Color32::Hex(0xFFA62E), cream = Color32::Hex(0xFFF1D6);
  AddWorld("ui_button", 4.0f, 1.25f, [=](Painter& p) { DrawButton(p, 4.0f, 1.25f, orange); });
  // The same shape in a darker tone, so swapping the two sprites does not shift the button's
  // edges.
  AddWorld("ui_button_pressed", 4.0f, 1.25f, [=](Painter& p) { DrawButton(p, 4.0f, 1.25f, orange.Darker(0.2f)); });
  AddWorld("ui_panel", 6.0f, 4.0f, [=](Painter& p) {
    p.FillRoundRect(0.05f, 0.05f, 5.9f, 3.9f, 0.35f, cream);
    p.StrokeRoundRect(0.05f, 0.05f, 5.9f, 3.9f, 0.35f, 0.08f, INK);
    p.StrokeRoundRect(0.2f, 0.2f, 5.6f, 3.6f, 0.25f, 0.04f, orange.Darker(0.2f));
  });
  for (const char* kind : {"left", "right", "down", "jump", "shoot", "pause"}) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      // Six kinds in two states make twelve sprites, with names such as "ui_control_left" and
      // "ui_control_left_pressed". The painter gets its own copies of the kind and the state, as
      // both change while the loops run on.
      std::string name = std::string("ui_control_") + kind + (pressed ? "_pressed" : "");
      std::string k = kind;
      AddWorld(name, 1.5f, 1.5f, [k, pressed](Painter& p) {
        Color32 face = pressed ? Color32::Hex(0xB8C4D8, 220) : Color32::Hex(0xFFFFFF, 150);
        p.FillCircle(0.75f, 0.75f, 0.7f, face);
        p.StrokeCircle(0.75f, 0.75f, 0.7f, 0.07f, INK.WithAlpha(200));
        DrawGlyph(p, k, 0.75f, INK.WithAlpha(pressed ? 255 : 210));
      });
    }
  }
  AddWorld("ui_slider_background", 4.0f, 0.4f, [](Painter& p) {
    p.FillRoundRect(0.02f, 0.02f, 3.96f, 0.36f, 0.18f, Color32::Hex(0x5A4E6E));
    p.StrokeRoundRect(0.02f, 0.02f, 3.96f, 0.36f, 0.18f, 0.05f, INK);
  });
  AddWorld("ui_slider_fill", 4.0f, 0.4f, [=](Painter& p) {
    // The body and outline use the same numbers as the slider's background, so the fill covers it
    // exactly when laid over it at full length.
    p.FillRoundRect(0.02f, 0.02f, 3.96f, 0.36f, 0.18f, orange);
    p.FillRoundRect(0.15f, 0.07f, 3.7f, 0.09f, 0.045f, orange.Lighter(0.4f));
    p.StrokeRoundRect(0.02f, 0.02f, 3.96f, 0.36f, 0.18f, 0.05f, INK);
  });
  AddWorld("ui_slider_handle", 0.6f, 0.6f, [](Painter& p) {
    p.OutlineCircle(0.3f, 0.3f, 0.28f, WHITE);
    p.FillCircle(0.3f, 0.3f, 0.1f, Color32::Hex(0xFFA62E));
  });
  AddWorld("ui_logo_mainMenu", 8.0f, 3.0f, [](Painter& p) {
    std::vector<PointF> banner = {{0.3f, 0.4f}, {7.7f, 0.2f}, {7.4f, 2.7f}, {0.6f, 2.8f}};
    p.FillPolygon(banner, Color32::Hex(0x2F5FD0));
    p.StrokePolygon(banner, 0.1f, INK, true);
    // Letters advance by 1.4, so the five start at 0.75, 2.15, 3.55, 4.95 and 6.35, and the last
    // cell ends at 7.35. A longer title needs a smaller cell to stay on the banner.
    DrawTitle(p, 0.75f, 0.7f, 1.0f, "TAMSO", Color32::Hex(0xFFD93A), INK);
    p.FillPolygon(Star(7.5f, 0.45f, 0.3f, 0.14f, 5), Color32::Hex(0xFFD93A));
    p.StrokePolygon(Star(7.5f, 0.45f, 0.3f, 0.14f, 5), 0.06f, INK, true);
  });
  AddWorld("ui_loading_background", 20.0f, 11.25f, [](Painter& p) {
    const Palette& pal = Palette::Spring();
    // Painted from back to front: sky, clouds, far ridge, near ridge, ground. Each layer hides the
    // lower part of the one behind it, so the order matters. The ground starts at 9.6 and is 1.65
    // high, which ends it at the sprite's bottom, 11.25.
    p.VerticalGradient(0, 0, 20.0f, 11.25f, pal.skyTop, pal.skyBottom);
    DrawCloud(p, 4.0f, 2.0f, 0.9f, WHITE, pal.outline.WithAlpha(90));
    DrawCloud(p, 15.0f, 1.5f, 0.7f, WHITE, pal.outline.WithAlpha(90));
    DrawRidge(p, Ridge(7.5f, 0.7f, 2, 0.3f, 5, 0.4f, 11.25f), pal.farHills, pal.outline.WithAlpha(110));
    DrawRidge(p, Ridge(8.6f, 0.4f, 3, 0.2f, 7, 1.1f, 11.25f), pal.nearHills, pal.outline.WithAlpha(160));
    p.FillRect(0, 9.6f, 20.0f, 1.65f, pal.ground);
    p.FillRect(0, 9.6f, 20.0f, 0.35f, pal.groundTop);
    // The line spans 9.55 to 9.62 and so straddles the ground's upper edge at 9.6.
    p.FillRect(0, 9.55f, 20.0f, 0.07f, pal.outline);
  }, INK, 0.5f, 0.5f, 32);
}

// The level map: the level buttons (2.4 x 1.9 units at 64 px), stars, lock,
// castles and the page arrows.
void RegisterMap() {
  const Color32 green = Color32::Hex(0x5CC25A), grey = Color32::Hex(0x9A9AA8), gold = Color32::Hex(0xFFC83A);
  // Returns a painter for one face colour. The inner function must hold face by value, since the
  // parameter is gone once tile returns.
  auto tile = [](Color32 face) {
    return [face](Painter& p) {
      p.FillRoundRect(0.05f, 0.05f, 2.3f, 1.8f, 0.3f, face.Darker(0.25f));
      p.FillRoundRect(0.05f, 0.05f, 2.3f, 1.65f, 0.3f, face);
      p.FillRoundRect(0.2f, 0.15f, 2.0f, 0.25f, 0.12f, face.Lighter(0.35f));
      p.StrokeRoundRect(0.05f, 0.05f, 2.3f, 1.8f, 0.3f, 0.07f, INK);
    };
  };
  AddWorld("ui_level_unlocked", 2.4f, 1.9f, tile(green));
  AddWorld("ui_level_locked", 2.4f, 1.9f, tile(grey));
  AddWorld("ui_level_empty", 2.4f, 1.9f, [](Painter& p) {
    p.FillRoundRect(0.05f, 0.05f, 2.3f, 1.8f, 0.3f, Color32::Hex(0xFFFFFF, 60));
  });
  for (int on = 0; on < 2; ++on) {
    AddWorld(on ? "ui_star_on" : "ui_star_off", 0.6f, 0.6f, [on, gold](Painter& p) {
      auto star = Star(0.3f, 0.32f, 0.28f, 0.13f, 5);
      InkPolygon(p, star, on ? gold : Color32::Hex(0x6A6A78), 0.05f, INK);
    });
  }
  AddWorld("ui_lock", 0.8f, 0.9f, [](Painter& p) {
    // The shackle goes first: it reaches down to 0.6, and the body, which starts at 0.38, hides
    // its lower part.
    p.StrokeRoundRect(0.2f, 0.05f, 0.4f, 0.55f, 0.2f, 0.1f, INK);
    p.FillRoundRect(0.1f, 0.38f, 0.6f, 0.47f, 0.08f, Color32::Hex(0xE8B030));
    p.StrokeRoundRect(0.1f, 0.38f, 0.6f, 0.47f, 0.08f, 0.05f, INK);
    p.FillCircle(0.4f, 0.58f, 0.07f, INK);
  });
  for (int open = 0; open < 2; ++open) {
    AddWorld(open ? "ui_castle_unlocked" : "ui_castle_locked", 1.6f, 1.4f, [open](Painter& p) {
      const Color32 wall = open ? Color32::Hex(0xC8A070) : Color32::Hex(0x8A8A96);
      p.OutlineRect(0.2f, 0.5f, 1.2f, 0.85f, wall);
      // The battlements start at x = 0.2, 0.52, 0.84 and 1.16, with gaps of 0.12. They reach down
      // to 0.52, just past the wall's top at 0.5, so no slit shows between them.
      for (int i = 0; i < 4; ++i) p.OutlineRect(0.2f + 0.32f * float(i), 0.3f, 0.2f, 0.22f, wall);
      p.FillRoundRect(0.6f, 0.85f, 0.4f, 0.5f, 0.2f, INK);
      p.FillPolygon(std::vector<PointF>{{0.8f, 0.05f}, {1.1f, 0.15f}, {0.8f, 0.25f}}, open ? Color32::Hex(0xE8372E) : INK);
      p.FillRect(0.78f, 0.05f, 0.04f, 0.3f, INK);
    });
  }
  for (int fwd = 0; fwd < 2; ++fwd) {
    AddWorld(fwd ? "ui_arrow_forward" : "ui_arrow_back", 1.2f, 1.2f, [fwd](Painter& p) {
      p.OutlineCircle(0.6f, 0.6f, 0.55f, Color32::Hex(0xFFA62E));
      // d mirrors the arrow about the middle, x = 0.6: forward puts the tip at 0.85 and the base
      // at 0.4, back puts them at 0.35 and 0.8.
      const float d = fwd ? 1.0f : -1.0f;
      p.FillPolygon(std::vector<PointF>{{0.6f - 0.2f * d, 0.3f}, {0.6f + 0.25f * d, 0.6f}, {0.6f - 0.2f * d, 0.9f}}, WHITE);
    });
  }
}

// The HUD's counters: a coin seen face on beside the coin total, a cup
// beside the score.
void RegisterHud() {
  const Color32 gold = Color32::Hex(0xFFC83A), goldDark = Color32::Hex(0xD08A1A);
  AddWorld("ui_icon_coin", 0.7f, 0.7f, [=](Painter& p) {
    p.OutlineCircle(0.35f, 0.35f, 0.32f, gold);
    p.StrokeCircle(0.35f, 0.35f, 0.22f, 0.04f, goldDark);
    // The bar is centred on the coin: 0.31 + 0.04 and 0.2 + 0.15 both give 0.35.
    p.FillRoundRect(0.31f, 0.2f, 0.08f, 0.3f, 0.04f, goldDark);
    p.FillEllipse(0.22f, 0.22f, 0.05f, 0.08f, WHITE.WithAlpha(200));
  });
  AddWorld("ui_icon_score", 0.7f, 0.7f, [=](Painter& p) {
    // Handles first, so the bowl's outline covers where they meet it.
    p.StrokeEllipse(0.13f, 0.25f, 0.09f, 0.1f, 0.09f, INK);
    p.StrokeEllipse(0.57f, 0.25f, 0.09f, 0.1f, 0.09f, INK);
    // The same ellipses at half the line width leave an ink rim of about 0.02 on both sides of the
    // gold.
    p.StrokeEllipse(0.13f, 0.25f, 0.09f, 0.1f, 0.045f, gold);
    p.StrokeEllipse(0.57f, 0.25f, 0.09f, 0.1f, 0.045f, gold);
    p.OutlinePolygon(std::vector<PointF>{{0.12f, 0.06f}, {0.58f, 0.06f}, {0.5f, 0.34f}, {0.4f, 0.44f},
                                         {0.3f, 0.44f}, {0.2f, 0.34f}},
                     gold);
    // The cup's parts are stacked without gaps: the bowl ends at 0.44, the stem fills 0.44 to
    // 0.54, and the foot starts there.
    p.OutlineRect(0.3f, 0.44f, 0.1f, 0.1f, goldDark);
    p.OutlineRoundRect(0.18f, 0.54f, 0.34f, 0.11f, 0.03f, goldDark);
    p.FillEllipse(0.24f, 0.16f, 0.03f, 0.07f, WHITE.WithAlpha(200));
  });
}

void Register() {
  RegisterUi();
  RegisterMap();
  RegisterHud();
}

// Nothing here calls Register directly; this constant hands it to the art kit while the program's
// statics are being set up.
const Section section("frontend", Register);

}  // namespace
