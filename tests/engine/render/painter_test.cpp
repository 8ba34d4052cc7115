/*
 * Draws shapes with a software painter onto small images and reads single pixels back to check
 * coverage, blending and colour. Each test wraps an image in a painter, draws, and then looks at
 * that same image, which the painter changes in place. The images start fully transparent, so
 * after one opaque shape a pixel's alpha tells how much of it was covered: 255 inside, 0
 * untouched, and values between on soft edges. Coordinates name pixel corners, so pixel 2 spans 2
 * to 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {
namespace {

const Color32 RED = Color32::Hex(0xFF0000);
const Color32 CLEAR{0, 0, 0, 0};

// With the default threshold even a barely touched pixel counts, so an exact total also rules out
// faint bleeding past the edges.
int CountCovered(const PixelImage& img, uint8_t minAlpha = 1) {
  int n = 0;
  for (const Color32& c : img.Pixels()) n += c.a >= minAlpha;
  return n;
}

TEST(PainterTest, FilledRectCoversExactlyItsPixels) {
  PixelImage img(16, 16);
  Painter p(img);
  p.FillRect(2, 3, 5, 4, RED);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
      EXPECT_EQ(img.Get(x, y), inside ? RED : CLEAR) << x << "," << y;
    }
  }
}

// Pixel 1 spans 1..2 and is covered from 1.5 on, pixel 4 is covered up to 4.5, so both get half of
// 255. The top and bottom edges lie on whole pixels and stay sharp.
TEST(PainterTest, FractionalRectEdgesArePartlyCovered) {
  PixelImage img(8, 8);
  Painter p(img);
  p.FillRect(1.5f, 1.0f, 3.0f, 2.0f, RED);  // covers x 1.5..4.5
  EXPECT_NEAR(img.Get(1, 1).a, 128, 2);
  EXPECT_EQ(img.Get(2, 1).a, 255);
  EXPECT_NEAR(img.Get(4, 2).a, 128, 2);
  EXPECT_EQ(img.Get(5, 1).a, 0);
  EXPECT_EQ(img.Get(1, 1).r, 255) << "partial coverage keeps the colour, not a darkened one";
}

TEST(PainterTest, FilledCircleCoversItsDiscWithSoftEdge) {
  PixelImage img(40, 40);
  Painter p(img);
  p.FillCircle(20, 20, 10, RED);
  EXPECT_EQ(img.Get(20, 20).a, 255);
  EXPECT_EQ(img.Get(12, 20).a, 255);
  EXPECT_EQ(img.Get(20, 28).a, 255);
  EXPECT_EQ(img.Get(9, 20).a, 0);
  EXPECT_EQ(img.Get(11, 11).a, 0) << "the disc's bounding box corner stays clear";
  float coverage = 0.0f;
  int partial = 0;
  for (const Color32& c : img.Pixels()) {
    coverage += c.a / 255.0f;
    partial += c.a > 0 && c.a < 255;
  }
  // Summed alpha estimates the area, pi times 10 squared or about 314, which catches a disc that
  // is slightly too large or too small even when the sampled pixels look right.
  EXPECT_NEAR(coverage, 3.14159f * 100.0f, 3.0f);
  EXPECT_GT(partial, 20) << "edges are anti-aliased";
}

TEST(PainterTest, ConcavePolygonLeavesItsNotchEmptyInEitherWinding) {
  // A U shape: two arms joined at the bottom, the notch between them open.
  std::vector<PointF> u = {{2, 2}, {6, 2}, {6, 10}, {10, 10}, {10, 2}, {14, 2}, {14, 14}, {2, 14}};
  // Reversing the points keeps the outline but flips its winding, and the fill must not depend on
  // it. All corners are whole numbers, so the covered pixels equal the area: two arms of 4 x 8 and
  // a base of 12 x 4, 112 in all.
  for (bool reversed : {false, true}) {
    std::vector<PointF> pts = u;
    if (reversed) std::reverse(pts.begin(), pts.end());
    PixelImage img(16, 16);
    Painter p(img);
    p.FillPolygon(pts, RED);
    EXPECT_EQ(img.Get(4, 5).a, 255) << "left arm";
    EXPECT_EQ(img.Get(12, 5).a, 255) << "right arm";
    EXPECT_EQ(img.Get(8, 12).a, 255) << "base";
    EXPECT_EQ(img.Get(8, 5).a, 0) << "notch";
    EXPECT_EQ(img.Get(1, 8).a, 0) << "outside";
    EXPECT_EQ(CountCovered(img), 4 * 8 * 2 + 12 * 4) << "reversed=" << reversed;
  }
}

TEST(PainterTest, OverlappingStrokePartsBlendOnce) {
  // A translucent polyline: its joins overlap but must not be painted twice.
  PixelImage img(30, 30);
  Painter p(img);
  const PointF pts[] = {{5, 5}, {25, 5}, {25, 25}};
  // The last argument leaves the path open; a closed one would run a diagonal back through
  // (15,15). Blending alpha 128 twice would give about 192 at the corner, well outside the
  // tolerance.
  p.StrokePolygon(pts, 4.0f, RED.WithAlpha(128), false);
  EXPECT_NEAR(img.Get(25, 5).a, 128, 2) << "the corner";
  EXPECT_NEAR(img.Get(15, 5).a, 128, 2);
  EXPECT_EQ(img.Get(15, 15).a, 0);
}

TEST(PainterTest, ShapeStrokesStayInsideTheShape) {
  PixelImage img(20, 20);
  Painter p(img);
  // The stroke grows inward from the rect's edge: a width of 2 from x = 2 fills columns 2 and 3
  // and leaves 4 open.
  p.StrokeRect(2, 2, 16, 16, 2, RED);
  EXPECT_EQ(img.Get(2, 2).a, 255);
  EXPECT_EQ(img.Get(3, 10).a, 255);
  EXPECT_EQ(img.Get(1, 10).a, 0) << "nothing outside the rect";
  EXPECT_EQ(img.Get(4, 10).a, 0) << "the inside stays open";
  EXPECT_EQ(img.Get(10, 10).a, 0);

  PixelImage ring(40, 40);
  Painter q(ring);
  // The ring lies between radii 8 and 10. Pixel 28 is 8 to 9 from the centre and so inside the
  // band, while 31 is past the outer edge at 30.
  q.StrokeCircle(20, 20, 10, 2, RED);
  EXPECT_EQ(ring.Get(20, 20).a, 0);
  EXPECT_GT(ring.Get(28, 20).a, 240);
  EXPECT_EQ(ring.Get(31, 20).a, 0);
}

TEST(PainterTest, OutlinedShapeHasDarkEdgeAndFlatFill) {
  PixelImage img(20, 20);
  Painter p(img);
  // The outline colour and width are kept in the painter, so they must be set before the shape is
  // drawn.
  p.SetOutline(Color32::Hex(0x101010), 2.0f);
  p.OutlineRect(0, 0, 20, 20, RED);
  EXPECT_EQ(img.Get(0, 10), Color32::Hex(0x101010));
  EXPECT_EQ(img.Get(10, 10), RED);
}

TEST(PainterTest, GradientsRunFromFirstToSecondColour) {
  PixelImage img(10, 10);
  Painter p(img);
  // Colours taken at pixel centres would give about 13 in the first row and 242 in the last, so
  // the limits leave room for not reaching the pure end colours.
  p.VerticalGradient(0, 0, 10, 10, Color32::Hex(0x000000), Color32::Hex(0xFFFFFF));
  EXPECT_LT(img.Get(5, 0).r, 20);
  EXPECT_GT(img.Get(5, 9).r, 235);
  EXPECT_EQ(img.Get(0, 4), img.Get(9, 4)) << "constant along a row";
  p.HorizontalGradient(0, 0, 10, 10, Color32::Hex(0x000000), Color32::Hex(0xFFFFFF));
  EXPECT_LT(img.Get(0, 5).r, 20);
  EXPECT_GT(img.Get(9, 5).r, 235);
}

TEST(PainterTest, TransformMapsDrawingUnitsToPixels) {
  PixelImage img(64, 64);
  Painter p(img);
  // One unit becomes 32 pixels here, so the rect from (0.5,0.5) to (1.5,1) fills columns 16..47
  // and rows 16..31.
  p.SetTransform(32, 32);
  p.FillRect(0.5f, 0.5f, 1.0f, 0.5f, RED);
  EXPECT_EQ(img.Get(16, 16).a, 255);
  EXPECT_EQ(img.Get(47, 31).a, 255);
  EXPECT_EQ(img.Get(48, 16).a, 0);
  EXPECT_EQ(img.Get(16, 32).a, 0);
  EXPECT_EQ(CountCovered(img), 32 * 16);
}

TEST(PainterTest, ShapesOutsideOrDegenerateDrawNothingAndDoNotCrash) {
  PixelImage img(8, 8);
  Painter p(img);
  p.FillRect(-20, -20, 5, 5, RED);
  p.FillCircle(100, 100, 3, RED);
  const PointF line[] = {{1, 1}, {1, 1}};
  p.FillPolygon(line, RED);
  // Ordered comparisons with NaN are false, so a plain range test can let such a point through.
  // One bad point must keep the whole polygon from drawing, although (4,4) is valid.
  const PointF bad[] = {{NAN, 1}, {3, INFINITY}, {4, 4}};
  p.FillPolygon(bad, RED);
  p.FillEllipse(4, 4, 0, 0, RED);
  EXPECT_EQ(CountCovered(img), 0);
  // A default image has no pixels at all, so there is nothing to compare; the test is that these
  // calls return.
  PixelImage empty;
  Painter q(empty);
  q.FillCircle(0, 0, 5, RED);
  q.StrokePolygon(line, 2, RED);
}

}  // namespace
}  // namespace engine
