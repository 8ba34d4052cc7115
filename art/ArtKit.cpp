#include "art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/GameArt.h"
#include "engine/render/SpriteLibrary.h"

using engine::SpriteDef;
using engine::SpriteLibrary;

namespace art {
// Registers a sprite whose drawing code works in its own design units: the
// image spans designW x designH of them, y down from the top-left corner.
void Add(const std::string& name, float width, float height, float designW, float designH, DrawUnits draw,
         Color32 outline, float pivotX, float pivotY, int pixelsPerUnit) {
  SpriteDef def;
  def.width = width;
  def.height = height;
  def.pivotX = pivotX;
  def.pivotY = pivotY;
  def.pixelsPerUnit = pixelsPerUnit;
  def.draw = [width, designW, designH, draw = std::move(draw), outline](Painter& p, int wPx, int hPx) {
    p.SetTransform(static_cast<float>(wPx) / designW, static_cast<float>(hPx) / designH);
    float unitPx = static_cast<float>(wPx) / width;
    p.SetOutline(outline, std::max(1.0f, OUTLINE_UNITS * unitPx));
    draw(p);
  };
  SpriteLibrary::Register(name, std::move(def));
}

// A sprite drawn in world units (design size = world size).
void AddWorld(const std::string& name, float width, float height, DrawUnits draw, Color32 outline, float pivotX,
              float pivotY, int pixelsPerUnit) {
  Add(name, width, height, width, height, std::move(draw), outline, pivotX, pivotY, pixelsPerUnit);
}

// Hash-based jitter so scenery is irregular but the same on every run.
float Hash(int i, int salt) {
  uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 2246822519u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

std::vector<PointF> Star(float cx, float cy, float outer, float inner, int points, float rotation) {
  std::vector<PointF> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = rotation + PI * static_cast<float>(i) / static_cast<float>(points);
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A filled shape with its outline stroked in design units (width in units).
void InkPolygon(Painter& p, const std::vector<PointF>& pts, Color32 fill, float widthUnits, Color32 ink) {
  p.FillPolygon(pts, fill);
  p.StrokePolygon(pts, widthUnits, ink, true);
}

// A skyline whose height repeats every BACKGROUND_WIDTH: sines of whole periods.
std::vector<PointF> Ridge(float base, float a1, int k1, float a2, int k2, float phase, float bottom) {
  std::vector<PointF> pts;
  const int steps = 160;
  for (int i = 0; i <= steps; ++i) {
    float x = BACKGROUND_WIDTH * static_cast<float>(i) / steps;
    float u = 2 * PI * x / BACKGROUND_WIDTH;
    pts.push_back({x, base - a1 * std::sin(k1 * u + phase) - a2 * std::sin(k2 * u + phase * 1.7f)});
  }
  pts.push_back({BACKGROUND_WIDTH, bottom});
  pts.push_back({0, bottom});
  return pts;
}

void DrawRidge(Painter& p, const std::vector<PointF>& pts, Color32 fill, Color32 ink) {
  p.FillPolygon(pts, fill);
  std::vector<PointF> line(pts.begin(), pts.end() - 2);
  p.StrokePolygon(line, 0.06f, ink, false);
}

void DrawCloud(Painter& p, float x, float y, float s, Color32 c, Color32 ink) {
  const float parts[][3] = {{-0.6f, 0.1f, 0.45f}, {0.0f, -0.15f, 0.6f}, {0.6f, 0.1f, 0.45f}};
  for (const auto& part : parts) p.FillEllipse(x + part[0] * s, y + part[1] * s, part[2] * s * 1.2f, part[2] * s, ink);
  for (const auto& part : parts) {
    p.FillEllipse(x + part[0] * s, y + part[1] * s, part[2] * s * 1.2f - 0.06f, part[2] * s - 0.06f, c);
  }
  p.FillRect(x - 0.9f * s, y + 0.1f * s, 1.8f * s, 0.4f * s - 0.06f, c);
}

Section::Section(const char*, void (*registerSprites)()) { RegisterArtSection(registerSprites); }

}  // namespace art
