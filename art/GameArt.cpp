/*
 * Draws the game's tiles, backgrounds and two kinds of enemy from code and registers them by name
 * in the sprite library. Registration stores closures that draw later, given a painter, so the
 * palettes they point to must outlive them. Names join a kind and a theme suffix, and the
 * functions that map a theme number to a suffix have to agree with the lists that drive
 * registration. Other art queues its own section during static initialisation, and one guarded
 * call registers everything. Writing the tilesets makes that call first and then exports one image
 * per tile theme.
 */
#include "art/GameArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art/ArtKit.h"
#include "engine/render/Painter.h"
#include "art/Palette.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tileset.h"

using engine::Color32;
using engine::Painter;

using engine::PointF;
using engine::SpriteDef;
using engine::SpriteLibrary;

namespace {

using namespace art;

// Background layers use y down from 0 at the top to 12 at the bottom, so the layer's centre is at
// y = 6.
constexpr float LAYER_HEIGHT = 12.0f;
// ---------------------------------------------------------------- tiles

void DrawGroundFill(Painter& p, const Palette& pal) {
  p.FillRect(0, 0, 1, 1, pal.ground);
  // A few stones, kept clear of the edges so neighbouring tiles join.
  const PointF stones[] = {{0.25f, 0.3f}, {0.7f, 0.55f}, {0.35f, 0.78f}, {0.8f, 0.15f}};
  for (PointF s : stones) p.FillEllipse(s.x, s.y, 0.08f, 0.05f, pal.groundDark);
}

// Paints the plain ground first and lays the surface over it. The stone at y 0.15 disappears under
// the surface, which reaches down to between 0.24 and 0.36.
void DrawGroundTop(Painter& p, const Palette& pal) {
  DrawGroundFill(p, pal);
  std::vector<PointF> top = {{0, 0}, {1, 0}};
  // Runs from right to left so the outline continues from the top right corner without crossing
  // itself. The sine makes two whole waves per tile and is 0 at both sides, so neighbours meet at
  // y = 0.3; x = 1/8 gives 0.36 and x = 3/8 gives 0.24.
  for (int i = 8; i >= 0; --i) {
    float x = static_cast<float>(i) / 8.0f;
    top.push_back({x, 0.3f + 0.06f * std::sin(x * 2 * PI * 2)});
  }
  p.FillPolygon(top, pal.groundTop);
  // The same wave again as an open line. Stroking the closed shape instead would draw dark lines
  // down the tile's sides and show a seam between neighbours.
  std::vector<PointF> edge;
  for (int i = 0; i <= 8; ++i) {
    float x = static_cast<float>(i) / 8.0f;
    edge.push_back({x, 0.3f + 0.06f * std::sin(x * 2 * PI * 2)});
  }
  p.StrokePolygon(edge, 0.04f, pal.groundTop.Darker(0.35f), false);
  p.FillRect(0, 0, 1, 0.05f, pal.outline);
  p.FillRect(0, 0.07f, 1, 0.05f, pal.groundTop.Lighter(0.35f));
}

void DrawBrick(Painter& p, const Palette& pal) {
  p.FillRect(0, 0, 1, 1, pal.brickMortar);
  const float gap = 0.05f;
  for (int row = 0; row < 2; ++row) {
    float y = row * 0.5f;
    // The lower row starts a quarter unit to the left, which staggers the joints. Its bricks cover
    // x 0 to 0.225, 0.275 to 0.725 and 0.775 to 1, so the two cut ones add up to one full brick of
    // 0.45.
    float offset = row == 0 ? 0.0f : -0.25f;
    for (int i = 0; i < 3; ++i) {
      float x = offset + i * 0.5f;
      float x0 = std::max(0.0f, x + gap / 2), x1 = std::min(1.0f, x + 0.5f - gap / 2);
      // In the upper row the third brick would start at 1.025, past the clamped end of 1, and
      // would have a negative width.
      if (x1 <= x0) continue;
      p.FillRect(x0, y + gap / 2, x1 - x0, 0.5f - gap, pal.brick);
      p.FillRect(x0, y + gap / 2, x1 - x0, 0.07f, pal.brick.Lighter(0.25f));
    }
  }
  p.StrokeRect(0, 0, 1, 1, 0.04f, pal.outline);
}

void DrawRivets(Painter& p, Color32 c) {
  const PointF rivets[] = {{0.14f, 0.14f}, {0.86f, 0.14f}, {0.14f, 0.86f}, {0.86f, 0.86f}};
  for (PointF r : rivets) p.FillCircle(r.x, r.y, 0.05f, c);
}

void DrawQuestionMark(Painter& p, float cx, float cy, float s, Color32 c, Color32 shadow) {
  auto glyph = [&](float dx, float dy, Color32 col) {
    std::vector<PointF> hook;
    for (int i = 0; i <= 10; ++i) {
      // With y pointing down, the angle runs from the left (PI) over the top to 45 degrees below
      // the right (2.25 PI). The point added after the loop brings the stroke back to the middle,
      // above the dot.
      float a = PI + PI * 1.25f * static_cast<float>(i) / 10.0f;
      hook.push_back({cx + dx + s * 0.22f * std::cos(a), cy + dy - s * 0.15f + s * 0.2f * std::sin(a)});
    }
    hook.push_back({cx + dx, cy + dy + s * 0.12f});
    p.StrokePolygon(hook, s * 0.12f, col, false);
    p.FillCircle(cx + dx, cy + dy + s * 0.33f, s * 0.075f, col);
  };
  // The shadow goes first, shifted right and down by 4% of the size, so the mark itself covers
  // most of it.
  glyph(s * 0.04f, s * 0.04f, shadow);
  glyph(0, 0, c);
}

void DrawBonusBlock(Painter& p, const Palette& pal) {
  p.FillRoundRect(0.02f, 0.02f, 0.96f, 0.96f, 0.1f, pal.block);
  p.FillRect(0.08f, 0.08f, 0.84f, 0.08f, pal.block.Lighter(0.4f));
  p.StrokeRoundRect(0.02f, 0.02f, 0.96f, 0.96f, 0.1f, 0.05f, pal.outline);
  DrawRivets(p, pal.blockDark);
  DrawQuestionMark(p, 0.5f, 0.5f, 1.0f, WHITE, pal.blockDark);
}

void DrawUsedBlock(Painter& p, const Palette& pal) {
  p.FillRoundRect(0.02f, 0.02f, 0.96f, 0.96f, 0.1f, pal.usedBlock);
  p.StrokeRoundRect(0.02f, 0.02f, 0.96f, 0.96f, 0.1f, 0.05f, pal.outline);
  DrawRivets(p, pal.usedBlock.Darker(0.35f));
}

void DrawHiddenBlock(Painter& p, const Palette& pal) {
  p.FillRoundRect(0.04f, 0.04f, 0.92f, 0.92f, 0.1f, pal.block.WithAlpha(60));
  // Dashed edge: short strokes around the square.
  const float d = 0.12f;
  // Dashes start at 0.06, 0.30, 0.54 and 0.78, each 0.12 long with an equal gap. The last ends at
  // 0.90; the min keeps a different dash length from running past the corner at 0.94.
  for (float t = 0.06f; t < 0.94f; t += 2 * d) {
    float e = std::min(t + d, 0.94f);
    p.Line(t, 0.06f, e, 0.06f, 0.05f, pal.outline);
    p.Line(t, 0.94f, e, 0.94f, 0.05f, pal.outline);
    p.Line(0.06f, t, 0.06f, e, 0.05f, pal.outline);
    p.Line(0.94f, t, 0.94f, e, 0.05f, pal.outline);
  }
  // The fully transparent shadow leaves just the faint mark, as DrawQuestionMark draws both passes
  // whatever the colours.
  DrawQuestionMark(p, 0.5f, 0.5f, 0.8f, pal.outline.WithAlpha(120), Color32{0, 0, 0, 0});
}

// Draws in a w x h box at the top left. The platform tile passes a height of 0.45 inside a 1 x 1
// sprite, so the part below stays empty.
void DrawPlank(Painter& p, const Palette& pal, float w, float h) {
  p.FillRoundRect(0.02f, 0.02f, w - 0.04f, h - 0.04f, 0.08f, pal.platform);
  p.FillRect(0.08f, 0.06f, w - 0.16f, h * 0.18f, pal.platform.Lighter(0.3f));
  // Starting at 0.25 with a step of 0.5 puts two rivets on a 1-wide plank and four on a 2-wide
  // one. The spacing also carries on unbroken across neighbouring tiles.
  for (float x = 0.25f; x < w; x += 0.5f) p.FillCircle(x, h * 0.55f, 0.045f, pal.platform.Darker(0.45f));
  p.StrokeRoundRect(0.02f, 0.02f, w - 0.04f, h - 0.04f, 0.08f, 0.045f, pal.outline);
}

// The pipe in a 2 x `height` box: a lip `lip` deep on top, the body below.
void DrawPipe(Painter& p, const Palette& pal, float height, float lip) {
  // The body spans x 0.15 to 1.85, narrower than the lip's 0.02 to 1.98, and begins where the lip
  // ends. With lip 0 it fills the box from the top, which is what the body tiles ask for.
  if (height > lip) {
    p.HorizontalGradient(0.15f, lip, 1.7f, height - lip, pal.pipe.Lighter(0.25f), pal.pipeDark);
    p.FillRect(0.4f, lip, 0.16f, height - lip, pal.pipe.Lighter(0.5f));
    p.FillRect(0.15f, lip, 0.05f, height - lip, pal.outline);
    p.FillRect(1.8f, lip, 0.05f, height - lip, pal.outline);
  }
  // Without this test a lip of 0 would give the shapes below a height of -0.04.
  if (lip > 0.0f) {
    p.HorizontalGradient(0.02f, 0.02f, 1.96f, lip - 0.04f, pal.pipe.Lighter(0.3f), pal.pipeDark);
    p.FillRect(0.3f, 0.02f, 0.18f, lip - 0.04f, pal.pipe.Lighter(0.55f));
    p.StrokeRoundRect(0.02f, 0.02f, 1.96f, lip - 0.04f, 0.06f, 0.05f, pal.outline);
  }
}

// Works in a unit square and picks the drawing by tile suffix. A suffix that no branch matches
// gets the banner, which is how "castle" is served.
void DrawDecor(Painter& p, const Palette& pal, const std::string& suffix) {
  if (suffix == "spring" || suffix == "noel" || suffix == "winter") {
    // A bush (spring), a snowy bush (winter) or a small decorated fir (Christmas).
    if (suffix == "noel") {
      std::vector<PointF> tree = {{0.5f, 0.08f}, {0.82f, 0.5f}, {0.68f, 0.5f}, {0.9f, 0.85f}, {0.1f, 0.85f},
                                  {0.32f, 0.5f}, {0.18f, 0.5f}};
      InkPolygon(p, tree, pal.decor, 0.04f, pal.outline);
      p.FillRect(0.44f, 0.85f, 0.12f, 0.15f, Color32::Hex(0x7A4A2A));
      const PointF lights[] = {{0.42f, 0.4f}, {0.6f, 0.62f}, {0.35f, 0.72f}, {0.7f, 0.78f}};
      for (int i = 0; i < 4; ++i) p.FillCircle(lights[i].x, lights[i].y, 0.04f, i % 2 ? pal.accent : pal.block);
      p.FillPolygon(Star(0.5f, 0.1f, 0.09f, 0.04f, 5), pal.block);
      return;
    }
    // The winter bush takes the ground's surface colour, so it follows the palette's ground top.
    Color32 leaf = suffix == "winter" ? pal.groundTop : pal.decor;
    p.OutlineCircle(0.3f, 0.68f, 0.22f, leaf);
    p.OutlineCircle(0.7f, 0.68f, 0.22f, leaf);
    p.OutlineCircle(0.5f, 0.55f, 0.26f, leaf);
    // Covers the circle outlines that cross the lower middle, so the three circles read as one
    // bush. It has to come after them and before the flowers.
    p.FillRect(0.12f, 0.7f, 0.76f, 0.2f, leaf);
    p.FillEllipse(0.45f, 0.45f, 0.08f, 0.05f, leaf.Lighter(0.4f));
    p.FillRect(0.05f, 0.9f, 0.9f, 0.05f, pal.outline);
    if (suffix == "spring") {
      p.FillCircle(0.3f, 0.62f, 0.04f, pal.accent);
      p.FillCircle(0.68f, 0.58f, 0.04f, pal.accent);
    }
    return;
  }
  if (suffix == "desert") {
    std::vector<PointF> cactus = {{0.4f, 0.15f}, {0.6f, 0.15f}, {0.6f, 0.45f}, {0.75f, 0.45f}, {0.75f, 0.25f},
                                  {0.88f, 0.25f}, {0.88f, 0.58f}, {0.6f, 0.58f}, {0.6f, 0.95f}, {0.4f, 0.95f},
                                  {0.4f, 0.65f}, {0.12f, 0.65f}, {0.12f, 0.35f}, {0.25f, 0.35f}, {0.25f, 0.52f},
                                  {0.4f, 0.52f}};
    InkPolygon(p, cactus, pal.decor, 0.045f, pal.outline);
    p.Line(0.5f, 0.22f, 0.5f, 0.9f, 0.03f, pal.decor.Lighter(0.35f));
    return;
  }
  if (suffix == "dungeon") {
    // A wall torch.
    p.OutlineRect(0.42f, 0.5f, 0.16f, 0.42f, Color32::Hex(0x6A4A2A));
    p.OutlineRect(0.34f, 0.44f, 0.32f, 0.1f, Color32::Hex(0x8A8A96));
    std::vector<PointF> flame = {{0.5f, 0.05f}, {0.66f, 0.3f}, {0.62f, 0.44f}, {0.38f, 0.44f}, {0.34f, 0.3f}};
    p.FillPolygon(flame, pal.accent);
    std::vector<PointF> core = {{0.5f, 0.2f}, {0.58f, 0.34f}, {0.56f, 0.42f}, {0.44f, 0.42f}, {0.42f, 0.34f}};
    p.FillPolygon(core, pal.block.Lighter(0.5f));
    return;
  }
  // Castle: a hanging banner.
  p.FillRect(0.15f, 0.08f, 0.7f, 0.07f, pal.outline);
  std::vector<PointF> banner = {{0.25f, 0.12f}, {0.75f, 0.12f}, {0.75f, 0.9f}, {0.5f, 0.72f}, {0.25f, 0.9f}};
  InkPolygon(p, banner, pal.accent, 0.04f, pal.outline);
  p.FillPolygon(Star(0.5f, 0.4f, 0.13f, 0.06f, 5), pal.block);
}

// The closures keep a pointer to the palette, not a copy, so pal has to stay alive for as long as
// a sprite may be drawn. The suffix is copied into the decor closure.
void RegisterTiles(const std::string& s, const Palette& pal) {
  const Palette* pp = &pal;
  Color32 ink = pal.outline;
  AddWorld("ground_top_" + s, 1, 1, [pp](Painter& p) { DrawGroundTop(p, *pp); }, ink);
  AddWorld("ground_fill_" + s, 1, 1, [pp](Painter& p) { DrawGroundFill(p, *pp); }, ink);
  AddWorld("brick_" + s, 1, 1, [pp](Painter& p) { DrawBrick(p, *pp); }, ink);
  AddWorld("bonus_block_" + s, 1, 1, [pp](Painter& p) { DrawBonusBlock(p, *pp); }, ink);
  AddWorld("used_block_" + s, 1, 1, [pp](Painter& p) { DrawUsedBlock(p, *pp); }, ink);
  AddWorld("hidden_block_" + s, 1, 1, [pp](Painter& p) { DrawHiddenBlock(p, *pp); }, ink);
  AddWorld("platform_tile_" + s, 1, 1, [pp](Painter& p) { DrawPlank(p, *pp, 1.0f, 0.45f); }, ink);
  AddWorld("platform_" + s, 2, 0.5f, [pp](Painter& p) { DrawPlank(p, *pp, 2.0f, 0.5f); }, ink);
  AddWorld("decor_" + s, 1, 1, [pp, s](Painter& p) { DrawDecor(p, *pp, s); }, ink);
  AddWorld("pipe_" + s, 2, 2, [pp](Painter& p) { DrawPipe(p, *pp, 2.0f, 0.9f); }, ink, 0.5f, 0.0f);
  // The pipe tiles are windows onto the same 2-wide pipe.
  auto half = [pp](float shiftX, bool top) {
    return [pp, shiftX, top](Painter& p) {
      // Replaces the transform that Add has just set. In an image 64 pixels wide, a shift of 1
      // gives an offset of -64, so pipe x 1 lands on the left edge and the tile shows the pipe's
      // right half.
      float unit = static_cast<float>(p.Width());
      p.SetTransform(unit, static_cast<float>(p.Height()), -shiftX * unit, 0.0f);
      if (top) {
        // The lip takes 0.9 of the tile and the last 0.1 is body, so the tile joins a body tile
        // below it at the same x positions.
        DrawPipe(p, *pp, 1.0f, 0.9f);
      } else {
        DrawPipe(p, *pp, 1.0f, 0.0f);
      }
    };
  };
  AddWorld("pipe_top_left_" + s, 1, 1, half(0.0f, true), ink);
  AddWorld("pipe_top_right_" + s, 1, 1, half(1.0f, true), ink);
  AddWorld("pipe_body_left_" + s, 1, 1, half(0.0f, false), ink);
  AddWorld("pipe_body_right_" + s, 1, 1, half(1.0f, false), ink);
}

// ---------------------------------------------------------------- backgrounds

// Calls draw at x and at x +- width so shapes crossing an edge wrap around.
void Wrapped(float x, float reach, const std::function<void(float)>& draw) {
  // The callback may run more than once and must place everything from the x it is given. Reach
  // has to cover the shape's half width: with x = 0.5 and reach 1 a second copy is drawn one width
  // to the right, where its left part fills the other edge.
  draw(x);
  if (x - reach < 0) draw(x + BACKGROUND_WIDTH);
  if (x + reach > BACKGROUND_WIDTH) draw(x - BACKGROUND_WIDTH);
}




void DrawPine(Painter& p, float x, float baseY, float h, Color32 leaf, Color32 ink, Color32 snow) {
  p.FillRect(x - 0.08f * h, baseY - 0.2f * h, 0.16f * h, 0.2f * h, Color32::Hex(0x5A3A22));
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier starts 0.25 h below the last and is 0.45 h tall, so it overlaps the one above by
    // 0.2 h and hides that tier's lower edge. The last tier ends 0.05 h above baseY, leaving a bit
    // of trunk.
    float top = baseY - h + tier * 0.25f * h, bottom = top + 0.45f * h, half = 0.22f * h + tier * 0.08f * h;
    std::vector<PointF> tri = {{x, top}, {x + half, bottom}, {x - half, bottom}};
    InkPolygon(p, tri, leaf, 0.05f, ink);
    // Alpha 0 means no snow. The cap is 0.18 h deep on a 0.45 h tier, and 0.18 / 0.45 = 0.4 is the
    // factor on its half width, so its corners lie on the tier's sides.
    if (snow.a > 0) {
      std::vector<PointF> cap = {{x, top}, {x + half * 0.4f, top + 0.18f * h}, {x - half * 0.4f, top + 0.18f * h}};
      p.FillPolygon(cap, snow);
    }
  }
}

// x is the tower's centre and baseY its foot. The roof adds 0.9 w above h and overhangs each wall
// by 0.15 w, so a caller's reach for Wrapped must be at least 0.65 w.
void DrawTower(Painter& p, float x, float baseY, float w, float h, Color32 wall, Color32 roof, Color32 ink, Color32 window) {
  p.OutlineRect(x - w / 2, baseY - h, w, h, wall);
  std::vector<PointF> cone = {{x, baseY - h - w * 0.9f}, {x + w * 0.65f, baseY - h}, {x - w * 0.65f, baseY - h}};
  InkPolygon(p, cone, roof, 0.05f, ink);
  p.FillRoundRect(x - w * 0.15f, baseY - h * 0.7f, w * 0.3f, w * 0.45f, w * 0.15f, window);
}

void DrawSky(Painter& p, const Palette& pal, const std::string& key) {
  p.VerticalGradient(0, 0, BACKGROUND_WIDTH, LAYER_HEIGHT, pal.skyTop, pal.skyBottom);
  if (key == "noel" || key == "ghost" || key == "dungeon") {
    for (int i = 0; i < 40; ++i) {
      // Each coordinate uses its own salt, so x, y and radius vary independently yet repeat on
      // every run. Stars stay in the top 55% of the layer, down to y = 6.6.
      float x = Hash(i, 1) * BACKGROUND_WIDTH, y = Hash(i, 2) * LAYER_HEIGHT * 0.55f;
      p.FillCircle(x, y, 0.025f + 0.03f * Hash(i, 3), WHITE.WithAlpha(key == "dungeon" ? 60 : 200));
    }
  }
  if (key == "ghost" || key == "noel") {
    p.FillCircle(15.5f, 2.2f, 0.9f, Color32::Hex(0xFFF6D8));
    // A second disc, close to the sky's colour and shifted right and up, bites into the moon and
    // leaves a crescent on the left about half a unit wide. It needs the full disc drawn first.
    p.FillCircle(15.9f, 2.0f, 0.8f, Color32::Lerp(pal.skyTop, Color32::Hex(0xFFF6D8), 0.15f));
  } else if (key == "spring" || key == "desert" || key == "wedding") {
    p.FillCircle(4.0f, 2.0f, 0.9f, Color32::Hex(0xFFF2A8).WithAlpha(120));
    p.FillCircle(4.0f, 2.0f, 0.65f, Color32::Hex(0xFFF2A8));
  }
}

void DrawFar(Painter& p, const Palette& pal, const std::string& key) {
  Color32 ink = pal.outline.WithAlpha(110);
  if (key == "winter" || key == "noel") {
    for (int i = 0; i < 6; ++i) {
      float x = i * BACKGROUND_WIDTH / 6 + 1.2f, h = 2.6f + 1.4f * Hash(i, 7), w = 2.4f + Hash(i, 8);
      // The first peak sits at x = 1.2 with a half width of at least 2.4, so it does cross the
      // left edge and needs its copy on the right.
      Wrapped(x, w, [&](float cx) {
        std::vector<PointF> m = {{cx, 8.5f - h}, {cx + w, 8.5f}, {cx - w, 8.5f}};
        InkPolygon(p, m, pal.farHills, 0.05f, ink);
        // The outer corners lie on the mountain's sides, 30% of the way down. The middle point
        // reaches 38% down, which gives the snow a pointed lower edge.
        std::vector<PointF> cap = {{cx, 8.5f - h}, {cx + w * 0.3f, 8.5f - h * 0.7f}, {cx, 8.5f - h * 0.62f},
                                   {cx - w * 0.3f, 8.5f - h * 0.7f}};
        p.FillPolygon(cap, WHITE);
      });
    }
    // Starts 0.06 above the feet at 8.5 to paint over the outline along each mountain's base, so
    // the range merges into solid ground.
    p.FillRect(0, 8.44f, BACKGROUND_WIDTH, LAYER_HEIGHT - 8.44f, pal.farHills);
    return;
  }
  if (key == "ghost" || key == "wedding") {
    DrawRidge(p, Ridge(8.2f, 0.4f, 2, 0.2f, 5, 0.6f, LAYER_HEIGHT), pal.farHills, ink);
    Color32 window = key == "ghost" ? Color32::Hex(0xF5E07A) : WHITE;
    for (int i = 0; i < 4; ++i) {
      float x = 2.5f + i * BACKGROUND_WIDTH / 4, h = 2.5f + 1.5f * Hash(i, 9);
      Wrapped(x, 1.2f, [&](float cx) {
        DrawTower(p, cx, 8.0f, 1.1f, h, pal.farHills.Lighter(0.1f), pal.accent.Darker(0.2f), ink, window);
      });
    }
    return;
  }
  if (key == "dungeon") {
    p.FillRect(0, 0, BACKGROUND_WIDTH, LAYER_HEIGHT, Color32{0, 0, 0, 0});
    for (int col = 0; col < 6; ++col) {
      float x = col * BACKGROUND_WIDTH / 6;
      p.OutlineRect(x + 0.6f, 1.0f, 1.0f, LAYER_HEIGHT - 1.0f, pal.farHills);
      p.OutlineRect(x + 0.4f, 1.0f, 1.4f, 0.4f, pal.farHills.Lighter(0.1f));
    }
    return;
  }
  // Spring and desert: rolling hills or dunes.
  DrawRidge(p, Ridge(7.6f, 0.9f, 3, 0.4f, 7, 0.3f, LAYER_HEIGHT), pal.farHills, ink);
}

// Below the level's ground line (y = -3 with the layer centred on y = 0) the
// near layer is a dark shade, so a pit in the ground reads as a hole.
constexpr float GROUND_LINE = LAYER_HEIGHT / 2 + 3.0f;

// GROUND_LINE works out to 6 + 3 = 9, so the shade fills the bottom three units. DrawNear calls it
// last because it has to cover the lower part of the hills.
void DrawPitShade(Painter& p, const Palette& pal) {
  p.VerticalGradient(0, GROUND_LINE, BACKGROUND_WIDTH, LAYER_HEIGHT - GROUND_LINE, pal.outline.Lighter(0.15f),
                     pal.outline.Darker(0.5f));
}

void DrawNear(Painter& p, const Palette& pal, const std::string& key) {
  Color32 ink = pal.outline.WithAlpha(160);
  if (key == "dungeon") {
    for (int i = 0; i < 8; ++i) {
      // The spikes hang from the top edge and are between 1.2 and 3 units long.
      float x = (i + 0.5f) * BACKGROUND_WIDTH / 8, len = 1.2f + 1.8f * Hash(i, 11);
      std::vector<PointF> drip = {{x - 0.5f, 0}, {x + 0.5f, 0}, {x, len}};
      InkPolygon(p, drip, pal.nearHills, 0.05f, ink);
    }
    DrawRidge(p, Ridge(8.4f, 0.3f, 4, 0.15f, 9, 1.0f, LAYER_HEIGHT), pal.nearHills, ink);
    DrawPitShade(p, pal);
    return;
  }
  // Crests stay above the ground line: the lowest dip is at 8.9.
  DrawRidge(p, Ridge(8.0f, 0.6f, 2, 0.3f, 5, 1.3f, LAYER_HEIGHT), pal.nearHills, ink);
  for (int i = 0; i < 5; ++i) {
    float x = (i + 0.3f) * BACKGROUND_WIDTH / 5 + Hash(i, 12);
    float u = 2 * PI * x / BACKGROUND_WIDTH;
    // Repeats the Ridge formula with the base, heights, periods and phase passed above, 1.7
    // included, so props stand on the skyline. Change both together or they float or sink. The
    // extra 0.1 sets their feet slightly below the line.
    float ground = 8.0f - 0.6f * std::sin(2 * u + 1.3f) - 0.3f * std::sin(5 * u + 1.3f * 1.7f) + 0.1f;
    // The height is worked out once for x and also fits the wrapped copy, because the ridge
    // repeats every BACKGROUND_WIDTH. The widest prop is the mesa, with a half width of 0.9 inside
    // the reach of 1.
    Wrapped(x, 1.0f, [&](float cx) {
      if (key == "winter" || key == "noel") {
        DrawPine(p, cx, ground, 2.2f, pal.decor, ink, key == "noel" ? WHITE : WHITE.WithAlpha(230));
      } else if (key == "desert") {
        std::vector<PointF> mesa = {{cx - 0.9f, ground}, {cx - 0.6f, ground - 1.4f}, {cx + 0.6f, ground - 1.4f},
                                    {cx + 0.9f, ground}};
        InkPolygon(p, mesa, pal.nearHills.Darker(0.1f), 0.05f, ink);
      } else if (key == "ghost") {
        p.Line(cx, ground, cx, ground - 1.6f, 0.16f, pal.outline);
        p.Line(cx, ground - 1.0f, cx + 0.6f, ground - 1.6f, 0.09f, pal.outline);
        p.Line(cx, ground - 1.2f, cx - 0.5f, ground - 1.8f, 0.09f, pal.outline);
      } else {
        p.FillRect(cx - 0.1f, ground - 0.9f, 0.2f, 0.9f, Color32::Hex(0x7A4A2A));
        p.OutlineCircle(cx, ground - 1.3f, 0.6f, pal.decor);
        if (key == "wedding") p.FillCircle(cx + 0.2f, ground - 1.4f, 0.1f, pal.accent);
      }
    });
  }
  DrawPitShade(p, pal);
}

void DrawClouds(Painter& p, const Palette& pal, const std::string& key) {
  Color32 c = key == "dungeon" ? pal.clouds.WithAlpha(90) : pal.clouds;
  Color32 ink = pal.outline.WithAlpha(key == "dungeon" ? 40 : 90);
  for (int i = 0; i < 4; ++i) {
    // This layer is registered 4 units high. With y from 1.2 to 2.8 and a size s of at most 0.95,
    // clouds stay between about 0.49 and 3.32, so the top and bottom edges cut none of them.
    float x = (i + 0.5f) * BACKGROUND_WIDTH / 4 + 0.8f * Hash(i, 21), y = 1.2f + 1.6f * Hash(i, 22);
    float s = 0.6f + 0.35f * Hash(i, 23);
    Wrapped(x, 1.5f * s, [&](float cx) { DrawCloud(p, cx, y, s, c, ink); });
  }
}

// Returns a reference whose address RegisterBackgrounds stores in its closures. A new key needs a
// line here as well as in BackgroundKeys, or it is drawn in spring colours.
const Palette& BackgroundPalette(const std::string& key) {
  if (key == "winter") return Palette::Winter();
  if (key == "desert") return Palette::Desert();
  if (key == "dungeon") return Palette::Dungeon();
  if (key == "ghost") return Palette::GhostCastle();
  if (key == "wedding") return Palette::WeddingCastle();
  if (key == "noel") return Palette::Christmas();
  return Palette::Spring();
}

void RegisterBackgrounds() {
  // Each closure holds its own copy of the key and uses it at drawing time to choose the scenery.
  // The sky is registered at 16 pixels per unit and the other layers at 32, so it has a quarter of
  // the pixels for the same area.
  for (const std::string& key : BackgroundKeys()) {
    const Palette* pal = &BackgroundPalette(key);
    AddWorld("bg_sky_" + key, BACKGROUND_WIDTH, LAYER_HEIGHT, [pal, key](Painter& p) { DrawSky(p, *pal, key); },
             pal->outline, 0.5f, 0.5f, 16);
    AddWorld("bg_far_" + key, BACKGROUND_WIDTH, LAYER_HEIGHT, [pal, key](Painter& p) { DrawFar(p, *pal, key); },
             pal->outline, 0.5f, 0.5f, 32);
    AddWorld("bg_near_" + key, BACKGROUND_WIDTH, LAYER_HEIGHT, [pal, key](Painter& p) { DrawNear(p, *pal, key); },
             pal->outline, 0.5f, 0.5f, 32);
    AddWorld("bg_clouds_" + key, BACKGROUND_WIDTH, 4.0f, [pal, key](Painter& p) { DrawClouds(p, *pal, key); },
             pal->outline, 0.5f, 0.5f, 32);
  }
  AddWorld("backdrop_boss", BACKGROUND_WIDTH, LAYER_HEIGHT, [](Painter& p) {
    const Palette& pal = Palette::BossCastle();
    p.VerticalGradient(0, 0, BACKGROUND_WIDTH, LAYER_HEIGHT, pal.skyTop, pal.skyBottom);
    for (int col = 0; col < 5; ++col) {
      float x = col * BACKGROUND_WIDTH / 5;
      // Starts at 0.8 and is a full layer high, so the bottom edge and its outline fall outside
      // the image and the pillar seems to go on downwards.
      p.OutlineRect(x + 1.2f, 0.8f, 1.4f, LAYER_HEIGHT, pal.farHills);
      p.FillRoundRect(x + 1.55f, 3.0f, 0.7f, 1.4f, 0.35f, pal.accent.WithAlpha(150));
    }
    DrawRidge(p, Ridge(10.2f, 0.25f, 3, 0.1f, 8, 0.2f, LAYER_HEIGHT), pal.nearHills, pal.outline);
  }, INK, 0.5f, 0.5f, 32);
  AddWorld("backdrop_underwater", BACKGROUND_WIDTH, LAYER_HEIGHT, [](Painter& p) {
    p.VerticalGradient(0, 0, BACKGROUND_WIDTH, LAYER_HEIGHT, Color32::Hex(0x2C8FC9), Color32::Hex(0x0B3A6E));
    for (int i = 0; i < 30; ++i) {
      float x = Hash(i, 31) * BACKGROUND_WIDTH, y = Hash(i, 32) * LAYER_HEIGHT, r = 0.06f + 0.1f * Hash(i, 33);
      p.StrokeCircle(x, y, r, 0.03f, WHITE.WithAlpha(120));
    }
    for (int i = 0; i < 8; ++i) {
      float x = (i + 0.5f) * BACKGROUND_WIDTH / 8;
      std::vector<PointF> weed;
      // Each stalk climbs from the bottom edge in eight steps of 0.35, 2.8 units in all, and sways
      // at most 0.2 to either side.
      for (int k = 0; k <= 8; ++k) weed.push_back({x + 0.2f * std::sin(k * 1.3f), LAYER_HEIGHT - k * 0.35f});
      p.StrokePolygon(weed, 0.14f, Color32::Hex(0x2E9E6A), false);
    }
  }, INK, 0.5f, 0.5f, 32);
  AddWorld("backdrop_hidden", BACKGROUND_WIDTH, LAYER_HEIGHT, [](Painter& p) {
    const Palette& pal = Palette::Dungeon();
    p.FillRect(0, 0, BACKGROUND_WIDTH, LAYER_HEIGHT, pal.skyTop);
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < 11; ++col) {
        // Odd rows move left by 1, half of a 2-wide brick. They begin at x = -1, and the eleventh
        // column takes them on to x = 21.
        float x = col * 2.0f - (row % 2) * 1.0f;
        p.FillRect(x + 0.05f, row + 0.05f, 1.9f, 0.9f, pal.skyBottom.Darker(0.2f));
      }
    }
  }, INK, 0.5f, 0.5f, 32);
  AddWorld("backdrop_sky", BACKGROUND_WIDTH, LAYER_HEIGHT, [](Painter& p) {
    p.VerticalGradient(0, 0, BACKGROUND_WIDTH, LAYER_HEIGHT, Color32::Hex(0x4AA8F0), Color32::Hex(0xE4F6FF));
    for (int i = 0; i < 7; ++i) {
      float x = (i + 0.5f) * BACKGROUND_WIDTH / 7, y = 2.0f + 7.0f * Hash(i, 41);
      DrawCloud(p, x, y, 0.7f + 0.4f * Hash(i, 42), WHITE, Color32::Hex(0x9CC8E8));
    }
  }, INK, 0.5f, 0.5f, 32);
}

// ---------------------------------------------------------------- enemies

void DrawWalker(Painter& p, int frame, bool flat) {
  const Color32 cap = Color32::Hex(0xA0522D), face = Color32::Hex(0xF4D2A0), feet = Color32::Hex(0x3A2418);
  const float squash = flat ? 0.5f : 1.0f;
  const float base = flat ? 0.45f : 0.9f;
  // Maps a height in the standing pose to the squashed one, measured from the feet. Standing, it
  // returns v unchanged; flat, 0.9 becomes 0.45 and 0.5 becomes 0.25, which fits the 0.45-high
  // sprite. Vertical radii are scaled by squash separately.
  auto y = [&](float v) { return base - (0.9f - v) * squash; };
  // The feet move in opposite directions: frame 0 puts them at x 0.19 and 0.71, frame 1 at 0.35
  // and 0.55. The flat pose ignores the frame.
  float step = frame == 0 ? -0.08f : 0.08f;
  if (flat) step = 0.0f;
  p.OutlineEllipse(0.27f + step, y(0.8f), 0.17f, 0.09f * squash + 0.02f, feet);
  p.OutlineEllipse(0.63f - step, y(0.8f), 0.17f, 0.09f * squash + 0.02f, feet);
  p.OutlineRoundRect(0.25f, y(0.45f), 0.4f, 0.34f * squash, 0.1f * squash, face);
  std::vector<PointF> dome;
  for (int i = 0; i <= 20; ++i) {
    // PI to 2 PI is the upper half of the ellipse because y points down. The two points after the
    // loop add a brim slightly below it.
    float a = PI + PI * static_cast<float>(i) / 20.0f;
    dome.push_back({0.45f + 0.43f * std::cos(a), y(0.5f) + 0.42f * squash * std::sin(a)});
  }
  dome.push_back({0.78f, y(0.56f)});
  dome.push_back({0.12f, y(0.56f)});
  p.OutlinePolygon(dome, cap);
  // Angry eyes looking left, the way it walks.
  p.FillEllipse(0.33f, y(0.4f), 0.06f, 0.09f * squash, WHITE);
  p.FillEllipse(0.55f, y(0.4f), 0.06f, 0.09f * squash, WHITE);
  p.FillEllipse(0.31f, y(0.41f), 0.03f, 0.05f * squash, INK);
  p.FillEllipse(0.53f, y(0.41f), 0.03f, 0.05f * squash, INK);
  p.Line(0.24f, y(0.28f), 0.4f, y(0.33f), 0.04f, INK);
  p.Line(0.66f, y(0.28f), 0.5f, y(0.33f), 0.04f, INK);
}

void DrawShell(Painter& p, float cx, float cy, float rx, float ry) {
  const Color32 shell = Color32::Hex(0x3FB44A), rim = Color32::Hex(0xFFF2D0);
  // The rim is centred on the dome's flat edge and drawn first, so the dome hides its upper half
  // and a pale strip shows below.
  p.OutlineEllipse(cx, cy + ry * 0.45f, rx, ry * 0.35f, rim);
  std::vector<PointF> dome;
  for (int i = 0; i <= 20; ++i) {
    float a = PI + PI * static_cast<float>(i) / 20.0f;
    dome.push_back({cx + rx * std::cos(a), cy + ry * 0.45f + ry * 1.1f * std::sin(a)});
  }
  p.OutlinePolygon(dome, shell);
  std::vector<PointF> hex;
  for (int i = 0; i < 6; ++i) {
    // Starting at 30 degrees puts a corner at the top and at the bottom of the hexagon.
    float a = PI / 6 + PI / 3 * static_cast<float>(i);
    hex.push_back({cx + rx * 0.35f * std::cos(a), cy - ry * 0.05f + ry * 0.35f * std::sin(a)});
  }
  p.StrokePolygon(hex, 0.035f, shell.Darker(0.4f), true);
}

void RegisterEnemies() {
  AddWorld("walker_walk1", 0.9f, 0.9f, [](Painter& p) { DrawWalker(p, 0, false); });
  AddWorld("walker_walk2", 0.9f, 0.9f, [](Painter& p) { DrawWalker(p, 1, false); });
  AddWorld("walker_flat", 0.9f, 0.45f, [](Painter& p) { DrawWalker(p, 0, true); }, INK, 0.5f, 0.0f);
  const Color32 skin = Color32::Hex(0xFFD86A);
  for (int frame = 0; frame < 2; ++frame) {
    // Captures frame and skin by value, because the closure is kept by the library and runs after
    // the loop variable is gone.
    AddWorld("turtle_walk" + std::to_string(frame + 1), 0.9f, 1.3f, [=](Painter& p) {
      float step = frame == 0 ? -0.07f : 0.07f;
      p.OutlineEllipse(0.38f + step, 1.2f, 0.13f, 0.08f, Color32::Hex(0xE0903A));
      p.OutlineEllipse(0.66f - step, 1.2f, 0.13f, 0.08f, Color32::Hex(0xE0903A));
      // The same line twice, 0.2 wide in ink and then 0.14 in skin colour, leaves a 0.03 outline
      // on each side of the neck.
      p.Line(0.2f, 0.75f, 0.18f, 0.4f, 0.2f, INK);
      p.Line(0.2f, 0.75f, 0.18f, 0.4f, 0.14f, skin);
      p.OutlineEllipse(0.2f, 0.3f, 0.17f, 0.2f, skin);
      p.FillEllipse(0.14f, 0.26f, 0.04f, 0.07f, INK);
      DrawShell(p, 0.55f, 0.82f, 0.32f, 0.34f);
    });
  }
  AddWorld("turtle_shell", 0.9f, 0.7f, [](Painter& p) { DrawShell(p, 0.45f, 0.35f, 0.42f, 0.3f); });
}

}  // namespace

const std::vector<std::string>& TileThemeSuffixes() {
  // The order matters: RegisterGameArt pairs these by index with its list of palettes, so both
  // need the same length and order.
  static const std::vector<std::string> suffixes = {"spring", "winter", "desert", "dungeon", "castle", "noel"};
  return suffixes;
}

const std::vector<std::string>& BackgroundKeys() {
  // Unlike the tile suffixes, this list keeps the ghost and wedding castles apart and has no plain
  // "castle".
  static const std::vector<std::string> keys = {"spring", "winter", "desert", "dungeon", "ghost", "wedding", "noel"};
  return keys;
}

const std::vector<std::string>& HeroPoses() {
  static const std::vector<std::string> poses = {"idle", "run1", "run2", "run3", "jump",
                                                 "sit",  "swim1", "swim2", "die"};
  return poses;
}

std::string HeroSpriteName(bool big, bool fire, const std::string& pose) {
  // Fire wins over big, so the big flag makes no difference once fire is set. A big hero without
  // fire in pose run1 gives "tamso_big_run1".
  const char* form = fire ? "tamso_fire_" : big ? "tamso_big_" : "tamso_small_";
  return form + pose;
}

// The three castle themes share one tile set, which RegisterGameArt draws with the boss castle's
// palette. An unknown theme number falls back to spring, so the result is always one of
// TileThemeSuffixes.
std::string TileThemeSuffix(int theme) {
  switch (theme) {
    case Palette::THEME_WINTER: return "winter";
    case Palette::THEME_DESERT: return "desert";
    case Palette::THEME_DUNGEON: return "dungeon";
    case Palette::THEME_BOSS_CASTLE:
    case Palette::THEME_GHOST_CASTLE:
    case Palette::THEME_WEDDING_CASTLE: return "castle";
    case Palette::THEME_CHRISTMAS: return "noel";
    default: return "spring";
  }
}

// The result is always one of BackgroundKeys, so "bg_sky_" plus this key names a sprite that
// RegisterBackgrounds creates. Themes without a case use spring.
std::string BackgroundKey(int theme) {
  switch (theme) {
    case Palette::THEME_WINTER: return "winter";
    case Palette::THEME_DESERT: return "desert";
    case Palette::THEME_DUNGEON: return "dungeon";
    case Palette::THEME_GHOST_CASTLE: return "ghost";
    case Palette::THEME_WEDDING_CASTLE: return "wedding";
    case Palette::THEME_CHRISTMAS: return "noel";
    default: return "spring";
  }
}

// These must match the names built in RegisterTiles, because the tileset writer receives nothing
// but the names. They are the 13 sprites of a theme other than the 2-wide "platform_" one.
std::vector<std::string> GameTileNames(const std::string& s) {
  return {"ground_top_" + s,     "ground_fill_" + s,    "brick_" + s,          "bonus_block_" + s,
          "used_block_" + s,     "platform_tile_" + s,  "pipe_" + s,           "decor_" + s,
          "hidden_block_" + s,   "pipe_top_left_" + s,  "pipe_top_right_" + s, "pipe_body_left_" + s,
          "pipe_body_right_" + s};
}

namespace {
std::vector<void (*)()>& Sections() {
  // Created on first use, since sections are added during static initialisation and the order of
  // that between source files is not fixed. A plain global might not exist yet when the first one
  // arrives.
  static std::vector<void (*)()> sections;
  return sections;
}
}  // namespace

// Queues the function without calling it. A section added after RegisterGameArt has run is never
// called, as later calls return at once.
void RegisterArtSection(void (*registerSprites)()) { Sections().push_back(registerSprites); }

void RegisterGameArt() {
  static bool registered = false;
  if (registered) return;
  // Later calls do nothing, so WriteGameTilesets and other callers can each ask for the art
  // without registering it twice.
  registered = true;
  const Palette* tilePalettes[] = {&Palette::Spring(),  &Palette::Winter(),     &Palette::Desert(),
                                   &Palette::Dungeon(), &Palette::BossCastle(), &Palette::Christmas()};
  const auto& suffixes = TileThemeSuffixes();
  // Entry i of both lists belongs together: "castle" is fifth and takes BossCastle, "noel" is
  // sixth and takes Christmas. A suffix without a palette would read past the end of the array.
  for (size_t i = 0; i < suffixes.size(); ++i) RegisterTiles(suffixes[i], *tilePalettes[i]);
  RegisterBackgrounds();
  RegisterEnemies();
  // Runs after the built-in art, in the order the sections were queued. That order can differ
  // between builds for sections in different source files, so they should not depend on each
  // other.
  for (auto* section : Sections()) section();
}

bool WriteGameTilesets(const std::filesystem::path& dir, std::string* error) {
  // The tile names below must already be registered, so this can be called without any other
  // set-up.
  RegisterGameArt();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A directory that already exists is not an error. The error pointer may be null, in which case
  // the false result is the whole report.
  if (ec) {
    if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
    return false;
  }
  for (const std::string& suffix : TileThemeSuffixes()) {
    // Stops at the first theme that fails and leaves the images already written in place. For
    // spring the file is tiles_spring.png.
    if (!engine::WriteTileset(dir / ("tiles_" + suffix + ".png"), GameTileNames(suffix), 32, 8, error)) return false;
  }
  return true;
}
