#pragma once

#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/PixelImage.h"

namespace engine {

// A point in the painter's drawing coordinates (pixels unless a transform is set).
struct PointF {
  float x = 0.0f, y = 0.0f;
};

// Draws anti-aliased flat shapes onto a PixelImage. Coordinates run from the
// image's top-left corner, y down; a pixel (i, j) covers [i, i+1) x [j, j+1).
// Every shape is blended source-over; edges get partial coverage.
//
// An optional scale-and-offset transform maps drawing coordinates to pixels
// (x * sx + tx, y * sy + ty), so art can be drawn in world units and rendered
// at any resolution. Stroke widths and radii scale by the mean of |sx| and |sy|.
class Painter {
 public:
  explicit Painter(PixelImage& target);

  PixelImage& Target() { return target; }
  int Width() const { return target.Width(); }
  int Height() const { return target.Height(); }

  void SetTransform(float sx, float sy, float tx = 0.0f, float ty = 0.0f);
  void ResetTransform() { SetTransform(1.0f, 1.0f, 0.0f, 0.0f); }

  // The outline used by the Outline* calls: the dark edge of the flat style.
  // Its width is in target pixels whatever the transform.
  void SetOutline(Color32 color, float width);
  Color32 OutlineColor() const { return outlineColor; }
  float OutlineWidth() const { return outlineWidth; }

  void Clear(Color32 c);

  void FillRect(float x, float y, float w, float h, Color32 c);
  void FillRoundRect(float x, float y, float w, float h, float radius, Color32 c);
  void FillCircle(float cx, float cy, float r, Color32 c);
  void FillEllipse(float cx, float cy, float rx, float ry, Color32 c);
  // Any simple polygon, convex or concave, either winding.
  void FillPolygon(std::span<const PointF> points, Color32 c);
  // A polygon filled with a vertical gradient running from yTop to yBottom.
  void FillPolygonGradient(std::span<const PointF> points, float yTop, Color32 top, float yBottom, Color32 bottom);
  void VerticalGradient(float x, float y, float w, float h, Color32 top, Color32 bottom);
  void HorizontalGradient(float x, float y, float w, float h, Color32 left, Color32 right);

  // Strokes centred on the path, with round joins and caps.
  void StrokePolygon(std::span<const PointF> points, float width, Color32 c, bool closed = true);
  void Line(float x0, float y0, float x1, float y1, float width, Color32 c);
  // Strokes lying inside the shape's edge, so a stroked shape keeps its bounds.
  void StrokeRect(float x, float y, float w, float h, float width, Color32 c);
  void StrokeRoundRect(float x, float y, float w, float h, float radius, float width, Color32 c);
  void StrokeCircle(float cx, float cy, float r, float width, Color32 c);
  void StrokeEllipse(float cx, float cy, float rx, float ry, float width, Color32 c);

  // Flat style: the shape filled with `fill` and edged with the current outline.
  void OutlineRect(float x, float y, float w, float h, Color32 fill);
  void OutlineRoundRect(float x, float y, float w, float h, float radius, Color32 fill);
  void OutlineCircle(float cx, float cy, float r, Color32 fill);
  void OutlineEllipse(float cx, float cy, float rx, float ry, Color32 fill);
  void OutlinePolygon(std::span<const PointF> points, Color32 fill);

  // Shape helpers in drawing coordinates, also useful to callers.
  static std::vector<PointF> EllipsePoints(float cx, float cy, float rx, float ry, int segments = 0);
  static std::vector<PointF> RoundRectPoints(float x, float y, float w, float h, float radius);

 private:
  struct Shade;
  using Contours = std::vector<std::vector<PointF>>;

  PointF Map(PointF p) const;
  float MapLength(float v) const;
  // Fills the union (union = true: every contour counts as positive) or the
  // non-zero winding of contours given in pixel coordinates.
  void FillPixelContours(const Contours& contours, const Shade& shade, bool unionOfContours);
  void FillPixelRect(float x0, float y0, float x1, float y1, const Shade& shade);
  static int SegmentsFor(float radiusPx);

  PixelImage& target;
  float sx = 1.0f, sy = 1.0f, tx = 0.0f, ty = 0.0f;
  Color32 outlineColor = Color32::Hex(0x1B1B2A);
  float outlineWidth = 2.0f;
};

}  // namespace engine
