/*
 * Turns a list of points into coloured quads, one per segment. Draw culls by bounds, measures the
 * whole length, then walks the segments again, so width and colour follow distance rather than
 * point index. Lengths are measured in x and y; z is only carried along to the corners.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) { points_.resize(size_t(std::max(0, n))); }

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::ErrorOnce("line on '" + gameObject()->name + "': no point " + std::to_string(index) + " of " +
                   std::to_string(positionCount()));
    return;
  }
  points_[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[size_t(index)];
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return points_;
  std::vector<Vec3> out;
  out.reserve(points_.size());
  const Transform* t = transform();
  for (Vec3 p : points_) out.push_back(t->TransformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  std::vector<Vec3> pts = WorldPositions();
  // Without points the limits below would stay infinite and their centre would not be a number.
  if (pts.empty()) return {transform()->position(), Vec3{}};
  float inf = std::numeric_limits<float>::infinity();
  Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
  for (Vec3 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // The width spreads in the xy plane, so z gets no padding. Points (0,0) and (4,0) with widths
  // 0.2 and 0.4 give a pad of 0.2 and a box of 4.4 by 0.4.
  float pad = std::max(startWidth, endWidth) * 0.5f;
  lo -= Vec3{pad, pad, 0};
  hi += Vec3{pad, pad, 0};
  return {(lo + hi) * 0.5f, hi - lo};
}

bool LineRenderer::Visible() const { return enabled() && points_.size() >= 2 && ShapeRenderer::Visible(); }

void LineRenderer::Draw(const ShapeDrawContext& ctx) const {
  // Off the camera's view: nothing to draw.
  Bounds b = bounds();
  Vec3 c = ctx.camera.transform()->position();
  float halfH = ctx.camera.orthographicSize, halfW = halfH * ctx.camera.aspect();
  if (b.max().x < c.x - halfW || b.min().x > c.x + halfW || b.max().y < c.y - halfH || b.min().y > c.y + halfH)
    return;
  std::vector<Vec3> pts = WorldPositions();
  float total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += Vec2::Distance(pts[i - 1], pts[i]);
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  float along = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    Vec3 a = pts[i - 1], e = pts[i];
    float len = Vec2::Distance(a, e);
    // Fractions of the total length at the segment's two ends. For points (0,0), (3,0), (3,1) the
    // total is 4, so the first segment runs from 0 to 0.75; widths 0.2 to 0.4 then give
    // half-widths 0.1 and 0.175.
    float fa = total > 0 ? along / total : 0, fb = total > 0 ? (along + len) / total : 1;
    along += len;
    // Repeated points have no direction, and the division below needs a length above zero.
    if (len <= 0) continue;
    Vec2 d = Vec2(e - a) / len;
    Vec3 n{-d.y, d.x, 0};
    float wa = (startWidth + (endWidth - startWidth) * fa) * 0.5f;
    float wb = (startWidth + (endWidth - startWidth) * fb) * 0.5f;
    Color ca = Color::Lerp(startColor, endColor, fa), cb = Color::Lerp(startColor, endColor, fb);
    const Vec3 corners[4] = {a + n * wa, e + n * wb, e - n * wb, a - n * wa};
    const Color colors[4] = {ca, cb, cb, ca};
    AddQuad(ctx, corners, colors, verts, indices);
  }
  ctx.renderer.DrawGeometry(nullptr, verts, indices);
}

}  // namespace engine
