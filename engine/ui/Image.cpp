/*
 * Draws a sprite or a flat colour into a rectangle, cut down to the fill amount. Simple images and
 * straight fills become one quad, while a partial radial fill becomes a triangle fan around the
 * centre. The incoming rectangle has y up and the drawn pixels have y down, so both paths flip the
 * vertical axis.
 */
#include "engine/ui/Image.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSource.h"

namespace engine {

void Image::Draw(Renderer& r, const Rect& rect, float) const {
  Color c = drawColor();
  if (grey) c = c.Greyscale();
  if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  const SpriteData* s = sprite.empty() ? nullptr : FindSprite(sprite);
  float fill = mathf::Clamp01(fillAmount);
  if (type == Type::Filled && fill <= 0) return;
  const float H = float(Screen::height);
  // Top-left pixel rectangle of a sub-range u0..u1, v0..v1 (v from the bottom).
  auto sub = [&](float u0, float u1, float v0, float v1) {
    return SDL_FRect{rect.x + rect.width * u0, H - (rect.y + rect.height * v1), rect.width * (u1 - u0),
                     rect.height * (v1 - v0)};
  };
  // Reads s, so it may be called only when a sprite was found. For a sprite 64 pixels high, v 0 to
  // 0.25 gives y 48 and height 16, the bottom quarter.
  auto srcOf = [&](float u0, float u1, float v0, float v1) {
    return SDL_Rect{int(std::lround(s->pxWidth * u0)), int(std::lround(s->pxHeight * (1 - v1))),
                    int(std::lround(s->pxWidth * (u1 - u0))), int(std::lround(s->pxHeight * (v1 - v0)))};
  };
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (type == Type::Filled && fill < 1 && fillMethod != FillMethod::Radial360) {
    if (fillMethod == FillMethod::Horizontal) {
      if (fillOrigin == 1) u0 = 1 - fill; else u1 = fill;
    } else {
      if (fillOrigin == 1) v0 = 1 - fill; else v1 = fill;
    }
  }
  if (type != Type::Filled || fill >= 1 || fillMethod != FillMethod::Radial360) {
    SDL_FRect dst = sub(u0, u1, v0, v1);
    if (s) {
      SDL_Rect src = srcOf(u0, u1, v0, v1);
      r.DrawSprite(*s, dst, c, grey, s->rgba ? &src : nullptr);
    } else {
      r.FillRect(dst, c);
    }
    return;
  }
  // Radial: a fan from the centre over the swept part of the rectangle.
  static const float START[4] = {-90, 0, 90, 180};
  float start = START[std::clamp(fillOrigin, 0, 3)];
  // Angles grow counter-clockwise from the right, so a clockwise sweep is negative. Origin 2 with
  // fill 0.25 clockwise runs from 90 to 0, the top right quarter.
  float sweep = fill * 360.0f * (fillClockwise ? -1.0f : 1.0f);
  std::vector<float> angles{start};
  // Corners strictly inside the sweep become rim points, or the fan would cut straight across
  // them. A sweep from 90 to 0 picks up 45. Whole turns are added because a sweep can leave the
  // range of the listed corners.
  for (float corner = -135; corner <= 225; corner += 90) {
    for (float k = -720; k <= 720; k += 360) {
      float a = corner + k;
      float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
      if (a > lo && a < hi) angles.push_back(a);
    }
  }
  angles.push_back(start + sweep);
  std::sort(angles.begin(), angles.end());
  if (sweep < 0) std::reverse(angles.begin(), angles.end());
  SDL_Color col{c.R8(), c.G8(), c.B8(), c.A8()};
  SDL_Texture* tex = s ? r.Texture(*s, grey) : nullptr;
  auto vertex = [&](float u, float v) {
    SDL_Vertex vx;
    vx.position = {rect.x + rect.width * u, H - (rect.y + rect.height * v)};
    vx.color = col;
    vx.tex_coord = {u, 1 - v};
    return vx;
  };
  std::vector<SDL_Vertex> verts{vertex(0.5f, 0.5f)};
  for (float a : angles) {
    float rad = a * DEG2RAD;
    float cx = std::cos(rad), cy = std::sin(rad);
    float m = std::max(std::fabs(cx), std::fabs(cy));
    // Dividing by the larger component pushes the point from the circle out to the square's edge:
    // at 45 degrees both become 1, which is the corner (1, 1).
    verts.push_back(vertex(0.5f + 0.5f * cx / m, 0.5f + 0.5f * cy / m));
  }
  std::vector<int> idx;
  for (int i = 1; i + 1 < int(verts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  r.DrawGeometry(tex, verts, idx);
}

}  // namespace engine
