/*
 * Rasterises flat shapes by reducing each to pixel coordinates and handing it to one of two
 * fillers: FillPixelRect for axis-aligned rectangles and FillPixelContours for everything else.
 * Strokes are fills too, built either as a ring between two contours or as a union of discs and
 * quads. A Shade supplies the colour of each pixel and the filler supplies its coverage, and both
 * meet in the target's Blend. The transform and outline are state that affects later calls only,
 * so they must be set before drawing.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
// Sub-scanlines per pixel row; horizontal coverage is computed exactly.
constexpr int SUBSAMPLES = 4;

// Shoelace sum, positive when the points run clockwise on screen, since y points down: (0,0),
// (1,0), (1,1), (0,1) gives +1. Doubles limit the cancellation error for small shapes far from the
// origin.
float SignedArea(const std::vector<PointF>& pts) {
  double area = 0.0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    const PointF& a = pts[i];
    const PointF& b = pts[(i + 1) % n];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(area * 0.5);
}

}  // namespace

// The colour source for a fill. The from and to positions are in target pixels, so callers must
// map gradient ends before building one.
struct Painter::Shade {
  enum class Mode { Solid, Vertical, Horizontal };
  Mode mode = Mode::Solid;
  Color32 first, second;
  float from = 0.0f, to = 1.0f;

  static Shade Solid(Color32 c) { return Shade{Mode::Solid, c, c, 0.0f, 1.0f}; }

  Color32 At(int px, int py) const {
    if (mode == Mode::Solid) return first;
    // Sampling at the pixel centre keeps gradients symmetric: over 0 to 4, the rows get t = 0.125,
    // 0.375, 0.625 and 0.875.
    float pos = (mode == Mode::Vertical ? static_cast<float>(py) : static_cast<float>(px)) + 0.5f;
    float span = to - from;
    // A negative span still works, because the numerator changes sign with it; a near-zero span
    // falls back to the first colour instead of dividing by zero.
    float t = std::fabs(span) < 1e-6f ? 0.0f : (pos - from) / span;
    return Color32::Lerp(first, second, t);
  }
};

Painter::Painter(PixelImage& image) : target(image) {}

void Painter::SetTransform(float scaleX, float scaleY, float offsetX, float offsetY) {
  sx = scaleX;
  sy = scaleY;
  tx = offsetX;
  ty = offsetY;
}

void Painter::SetOutline(Color32 color, float width) {
  outlineColor = color;
  outlineWidth = std::max(0.0f, width);
}

PointF Painter::Map(PointF p) const { return PointF{p.x * sx + tx, p.y * sy + ty}; }

// Averages the two axis scales, so with sx = 2 and sy = -4 a length of 1 becomes 3 pixels. The
// result keeps the sign of v.
float Painter::MapLength(float v) const { return v * (std::fabs(sx) + std::fabs(sy)) * 0.5f; }

// Aims for about one segment per two pixels of circumference. A radius of 10 gives 32 segments;
// small radii stay at 16 and large ones stop at 256 to bound the edge count.
int Painter::SegmentsFor(float radiusPx) {
  int n = static_cast<int>(std::ceil(2.0f * PI * std::fabs(radiusPx) / 2.0f));
  return std::clamp(n, 16, 256);
}

std::vector<PointF> Painter::EllipsePoints(float cx, float cy, float rx, float ry, int segments) {
  if (segments <= 0) segments = SegmentsFor(std::max(std::fabs(rx), std::fabs(ry)));
  std::vector<PointF> pts;
  pts.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back(PointF{cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

std::vector<PointF> Painter::RoundRectPoints(float x, float y, float w, float h, float radius) {
  // Limiting the radius to half the shorter side keeps opposite corner arcs from crossing; a 20 by
  // 8 box allows at most 4.
  radius = std::clamp(radius, 0.0f, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
  if (radius <= 0.0f) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  int perCorner = std::max(4, SegmentsFor(radius) / 4);
  std::vector<PointF> pts;
  const PointF centres[4] = {
      {x + w - radius, y + radius}, {x + w - radius, y + h - radius}, {x + radius, y + h - radius}, {x + radius, y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // Corners run top right, bottom right, bottom left, top left, each turning a quarter from its
    // start angle. The order must match centres, or the outline would cross itself. Both arc ends
    // are emitted, and the straight sides are the joins between neighbouring arcs.
    float start = -PI / 2.0f + static_cast<float>(corner) * PI / 2.0f;
    for (int i = 0; i <= perCorner; ++i) {
      float a = start + (PI / 2.0f) * static_cast<float>(i) / static_cast<float>(perCorner);
      pts.push_back(PointF{centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return pts;
}

void Painter::Clear(Color32 c) { target.Fill(c); }

void Painter::FillPixelRect(float x0, float y0, float x1, float y1, const Shade& shade) {
  // A transform with a negative scale can deliver the corners reversed. Only these local copies
  // are swapped; the Shade keeps its original direction.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, 0.0f);
  y0 = std::max(y0, 0.0f);
  x1 = std::min(x1, static_cast<float>(Width()));
  y1 = std::min(y1, static_cast<float>(Height()));
  if (x0 >= x1 || y0 >= y1) return;
  int ix0 = static_cast<int>(std::floor(x0)), ix1 = static_cast<int>(std::ceil(x1));
  int iy0 = static_cast<int>(std::floor(y0)), iy1 = static_cast<int>(std::ceil(y1));
  for (int py = iy0; py < iy1; ++py) {
    // The overlap of the rectangle with this pixel row. For y from 1.25 to 3.5, rows 1, 2 and 3
    // get 0.75, 1 and 0.5; multiplying by the column overlap gives exact area coverage.
    float cy = std::min(y1, py + 1.0f) - std::max(y0, static_cast<float>(py));
    for (int px = ix0; px < ix1; ++px) {
      float cx = std::min(x1, px + 1.0f) - std::max(x0, static_cast<float>(px));
      target.Blend(px, py, shade.At(px, py), cx * cy);
    }
  }
}

void Painter::FillPixelContours(const Contours& contours, const Shade& shade, bool unionOfContours) {
  struct Edge {
    float x0, y0, x1, y1;
    int dir;
  };
  const int w = Width(), h = Height();
  if (w == 0 || h == 0) return;
  std::vector<Edge> edges;
  float minY = 1e30f, maxY = -1e30f;
  for (const auto& contour : contours) {
    if (contour.size() < 3) continue;
    int orientation = 1;
    // Flipping the contours with negative area makes overlaps add up instead of cancelling, which
    // is what turns non-zero winding into a union.
    if (unionOfContours && SignedArea(contour) < 0.0f) orientation = -1;
    for (size_t i = 0, n = contour.size(); i < n; ++i) {
      PointF a = contour[i], b = contour[(i + 1) % n];
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      // Horizontal edges never cross a sub-scanline, and dropping them also avoids a zero divisor
      // when x is interpolated below.
      if (a.y == b.y) continue;
      int dir = (b.y > a.y ? 1 : -1) * orientation;
      edges.push_back(Edge{a.x, a.y, b.x, b.y, dir});
      minY = std::min({minY, a.y, b.y});
      maxY = std::max({maxY, a.y, b.y});
    }
  }
  if (edges.empty()) return;
  int rowStart = std::max(0, static_cast<int>(std::floor(minY)));
  int rowEnd = std::min(h, static_cast<int>(std::ceil(maxY)));
  if (rowStart >= rowEnd) return;

  // Bucket edges by the pixel rows they span so each sub-scanline sees only its own.
  std::vector<std::vector<int>> rows(static_cast<size_t>(rowEnd - rowStart));
  for (size_t e = 0; e < edges.size(); ++e) {
    float lo = std::min(edges[e].y0, edges[e].y1), hi = std::max(edges[e].y0, edges[e].y1);
    int r0 = std::max(rowStart, static_cast<int>(std::floor(lo)));
    // Rows are inclusive, so an edge from y = 2.5 to 4.2 goes into rows 2, 3 and 4. Parts outside
    // the image are cut off here.
    int r1 = std::min(rowEnd - 1, static_cast<int>(std::floor(hi)));
    for (int r = r0; r <= r1; ++r) rows[static_cast<size_t>(r - rowStart)].push_back(static_cast<int>(e));
  }

  std::vector<float> cover(static_cast<size_t>(w) + 1, 0.0f);
  std::vector<std::pair<float, int>> crossings;
  const float weight = 1.0f / SUBSAMPLES;
  // Adds one sub-scanline's share of coverage. A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 to
  // pixels 2, 3 and 4, each times the weight of 0.25.
  auto addSpan = [&](float xa, float xb) {
    xa = std::clamp(xa, 0.0f, static_cast<float>(w));
    xb = std::clamp(xb, 0.0f, static_cast<float>(w));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    if (ia == ib) {
      cover[static_cast<size_t>(ia)] += (xb - xa) * weight;
      return;
    }
    cover[static_cast<size_t>(ia)] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) cover[static_cast<size_t>(i)] += weight;
    // A span clamped to the right border ends at ib == w, which is past the last pixel and has
    // nothing left to cover.
    if (ib < w) cover[static_cast<size_t>(ib)] += (xb - static_cast<float>(ib)) * weight;
  };

  for (int py = rowStart; py < rowEnd; ++py) {
    const auto& bucket = rows[static_cast<size_t>(py - rowStart)];
    if (bucket.empty()) continue;
    std::fill(cover.begin(), cover.end(), 0.0f);
    float spanMin = static_cast<float>(w), spanMax = 0.0f;
    for (int s = 0; s < SUBSAMPLES; ++s) {
      // Samples sit in the middle of each quarter row, at offsets 0.125, 0.375, 0.625 and 0.875.
      float y = static_cast<float>(py) + (static_cast<float>(s) + 0.5f) / SUBSAMPLES;
      crossings.clear();
      for (int index : bucket) {
        const Edge& e = edges[static_cast<size_t>(index)];
        float lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
        // The half-open test counts a vertex shared by two edges once when the outline passes
        // through it; counting it twice would upset the winding.
        if (y < lo || y >= hi) continue;
        float x = e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
        crossings.emplace_back(x, e.dir);
      }
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // The running sum tells how many contours enclose the gap to the next crossing. Where two
        // same-direction shapes overlap it goes 1, 2, 1, 0, so the gaps are filled once each.
        winding += crossings[i].second;
        if (winding != 0) {
          addSpan(crossings[i].first, crossings[i + 1].first);
          spanMin = std::min(spanMin, crossings[i].first);
          spanMax = std::max(spanMax, crossings[i + 1].first);
        }
      }
    }
    int x0 = std::max(0, static_cast<int>(std::floor(spanMin)));
    int x1 = std::min(w - 1, static_cast<int>(std::ceil(spanMax)));
    for (int px = x0; px <= x1; ++px) {
      float c = cover[static_cast<size_t>(px)];
      // Blending once per pixel after all sub-scanlines are summed prevents seams and double
      // blending in translucent shapes. The cap absorbs rounding above 1.
      if (c > 0.0f) target.Blend(px, py, shade.At(px, py), std::min(c, 1.0f));
    }
  }
}

void Painter::FillRect(float x, float y, float w, float h, Color32 c) {
  PointF a = Map({x, y}), b = Map({x + w, y + h});
  FillPixelRect(a.x, a.y, b.x, b.y, Shade::Solid(c));
}

void Painter::VerticalGradient(float x, float y, float w, float h, Color32 top, Color32 bottom) {
  PointF a = Map({x, y}), b = Map({x + w, y + h});
  // The ends are passed unsorted, so under a negative sy the top colour stays at the mapped y and
  // the gradient flips with the shape.
  FillPixelRect(a.x, a.y, b.x, b.y, Shade{Shade::Mode::Vertical, top, bottom, a.y, b.y});
}

void Painter::HorizontalGradient(float x, float y, float w, float h, Color32 left, Color32 right) {
  PointF a = Map({x, y}), b = Map({x + w, y + h});
  FillPixelRect(a.x, a.y, b.x, b.y, Shade{Shade::Mode::Horizontal, left, right, a.x, b.x});
}

void Painter::FillRoundRect(float x, float y, float w, float h, float radius, Color32 c) {
  PointF a = Map({x, y}), b = Map({x + w, y + h});
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  // The corner helper expects a positive size for its arcs, hence the minimum corner and absolute
  // extents after mapping.
  FillPixelContours({RoundRectPoints(x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y), MapLength(radius))},
                    Shade::Solid(c), true);
}

void Painter::FillCircle(float cx, float cy, float r, Color32 c) { FillEllipse(cx, cy, r, r, c); }

void Painter::FillEllipse(float cx, float cy, float rx, float ry, Color32 c) {
  PointF centre = Map({cx, cy});
  FillPixelContours({EllipsePoints(centre.x, centre.y, std::fabs(rx * sx), std::fabs(ry * sy))}, Shade::Solid(c),
                    true);
}

void Painter::FillPolygon(std::span<const PointF> points, Color32 c) {
  std::vector<PointF> mapped;
  mapped.reserve(points.size());
  for (PointF p : points) mapped.push_back(Map(p));
  FillPixelContours({mapped}, Shade::Solid(c), true);
}

void Painter::FillPolygonGradient(std::span<const PointF> points, float yTop, Color32 top, float yBottom,
                                  Color32 bottom) {
  std::vector<PointF> mapped;
  mapped.reserve(points.size());
  for (PointF p : points) mapped.push_back(Map(p));
  float from = Map({0.0f, yTop}).y, to = Map({0.0f, yBottom}).y;
  FillPixelContours({mapped}, Shade{Shade::Mode::Vertical, top, bottom, from, to}, true);
}

// Puts a disc on every point and a quad along every segment, then fills them as one union, so
// joints don't darken with a translucent colour. A single point draws just a disc.
void Painter::StrokePolygon(std::span<const PointF> points, float width, Color32 c, bool closed) {
  if (points.empty() || width <= 0.0f) return;
  float half = MapLength(width) * 0.5f;
  Contours parts;
  std::vector<PointF> mapped;
  mapped.reserve(points.size());
  for (PointF p : points) mapped.push_back(Map(p));
  size_t n = mapped.size();
  // An open path has one segment fewer than points; the early return for an empty list keeps n - 1
  // from wrapping around.
  size_t segments = closed ? n : n - 1;
  int joinSegments = std::max(8, SegmentsFor(half) / 2);
  for (size_t i = 0; i < n; ++i) parts.push_back(EllipsePoints(mapped[i].x, mapped[i].y, half, half, joinSegments));
  for (size_t i = 0; i < segments && n > 1; ++i) {
    PointF a = mapped[i], b = mapped[(i + 1) % n];
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Too short to have a usable direction; the discs at both ends already cover it.
    if (len < 1e-4f) continue;
    // The segment's normal scaled to half the width, so the quad extends equally to both sides.
    float nx = -dy / len * half, ny = dx / len * half;
    parts.push_back({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
  }
  FillPixelContours(parts, Shade::Solid(c), true);
}

void Painter::Line(float x0, float y0, float x1, float y1, float width, Color32 c) {
  const PointF pts[2] = {{x0, y0}, {x1, y1}};
  StrokePolygon(pts, width, c, false);
}

namespace {

// An outer contour and the reversed inner one: their non-zero fill is the ring between.
std::vector<std::vector<PointF>> Ring(std::vector<PointF> outer, std::vector<PointF> inner) {
  // Opposite directions make the winding 1 in the band and 1 - 1 = 0 in the hole. This only works
  // when the fill is called with unionOfContours false, since the union mode would turn both
  // positive and fill the hole.
  if (SignedArea(outer) < 0.0f) std::reverse(outer.begin(), outer.end());
  if (SignedArea(inner) > 0.0f) std::reverse(inner.begin(), inner.end());
  return {std::move(outer), std::move(inner)};
}

}  // namespace

void Painter::StrokeRect(float x, float y, float w, float h, float width, Color32 c) {
  StrokeRoundRect(x, y, w, h, 0.0f, width, c);
}

void Painter::StrokeRoundRect(float x, float y, float w, float h, float radius, float width, Color32 c) {
  if (width <= 0.0f) return;
  PointF a = Map({x, y}), b = Map({x + w, y + h});
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float pw = std::fabs(b.x - a.x), ph = std::fabs(b.y - a.y);
  float t = MapLength(width), r = MapLength(radius);
  // With no room left for a hole the shape is filled solid: a 10-pixel side with t = 5 has an
  // inner width of 0, while t = 3 leaves 4.
  if (pw <= 2.0f * t || ph <= 2.0f * t) {
    FillPixelContours({RoundRectPoints(x0, y0, pw, ph, r)}, Shade::Solid(c), true);
    return;
  }
  // Reducing the inner radius by t keeps both arcs on the same centre, so the band stays equally
  // thick around corners until the radius reaches zero.
  FillPixelContours(Ring(RoundRectPoints(x0, y0, pw, ph, r),
                         RoundRectPoints(x0 + t, y0 + t, pw - 2.0f * t, ph - 2.0f * t, std::max(0.0f, r - t))),
                    Shade::Solid(c), false);
}

void Painter::StrokeCircle(float cx, float cy, float r, float width, Color32 c) { StrokeEllipse(cx, cy, r, r, width, c); }

void Painter::StrokeEllipse(float cx, float cy, float rx, float ry, float width, Color32 c) {
  if (width <= 0.0f) return;
  PointF centre = Map({cx, cy});
  float prx = std::fabs(rx * sx), pry = std::fabs(ry * sy), t = MapLength(width);
  // One count, taken from the outer size, serves both ellipses so their facets line up and the
  // band doesn't vary between vertices.
  int segments = SegmentsFor(std::max(prx, pry));
  if (prx <= t || pry <= t) {
    FillPixelContours({EllipsePoints(centre.x, centre.y, prx, pry, segments)}, Shade::Solid(c), true);
    return;
  }
  FillPixelContours(Ring(EllipsePoints(centre.x, centre.y, prx, pry, segments),
                         EllipsePoints(centre.x, centre.y, prx - t, pry - t, segments)),
                    Shade::Solid(c), false);
}

// The Outline* calls take the outline width in pixels of the target, whatever the transform.
namespace {
// Undoes the scaling the stroke calls will apply: 2 pixels at a scale of 4 becomes 0.5, which
// MapLength turns back into 2. A collapsed scale gives 0, and the stroke is skipped.
float ToDrawing(float pixels, float unitInPixels) { return unitInPixels > 1e-6f ? pixels / unitInPixels : 0.0f; }
}  // namespace

void Painter::OutlineRect(float x, float y, float w, float h, Color32 fill) {
  FillRect(x, y, w, h, fill);
  StrokeRect(x, y, w, h, ToDrawing(outlineWidth, MapLength(1.0f)), outlineColor);
}

void Painter::OutlineRoundRect(float x, float y, float w, float h, float radius, Color32 fill) {
  FillRoundRect(x, y, w, h, radius, fill);
  StrokeRoundRect(x, y, w, h, radius, ToDrawing(outlineWidth, MapLength(1.0f)), outlineColor);
}

void Painter::OutlineCircle(float cx, float cy, float r, Color32 fill) { OutlineEllipse(cx, cy, r, r, fill); }

void Painter::OutlineEllipse(float cx, float cy, float rx, float ry, Color32 fill) {
  FillEllipse(cx, cy, rx, ry, fill);
  StrokeEllipse(cx, cy, rx, ry, ToDrawing(outlineWidth, MapLength(1.0f)), outlineColor);
}

// This edge is centred on the path, so half the outline width falls outside the polygon, unlike
// the other outlined shapes, whose edge stays inside.
void Painter::OutlinePolygon(std::span<const PointF> points, Color32 fill) {
  FillPolygon(points, fill);
  StrokePolygon(points, ToDrawing(outlineWidth, MapLength(1.0f)), outlineColor, true);
}

}  // namespace engine
