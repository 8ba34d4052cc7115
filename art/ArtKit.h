#pragma once
// The shared brushes of the game's generated art: every subsystem draws its
// own sprites with these, in one flat style (flat colours, a dark outline),
// and registers them as an art section that RegisterGameArt() runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Painter.h"

namespace art {

using engine::Color32;
using engine::Painter;
using engine::PointF;

constexpr float PI = 3.14159265f;
inline const Color32 INK = Color32::Hex(0x1E1A2E);
inline const Color32 WHITE = Color32::Hex(0xFFFFFF);
// Outline thickness of the flat style, in world units.
constexpr float OUTLINE_UNITS = 0.045f;

using DrawUnits = std::function<void(Painter&)>;

// Registers a sprite whose drawing code works in its own design units: the
// image spans designW x designH of them, y down from the top-left corner.
void Add(const std::string& name, float width, float height, float designW, float designH, DrawUnits draw,
         Color32 outline = INK, float pivotX = 0.5f, float pivotY = 0.5f, int pixelsPerUnit = 64);
// A sprite drawn in world units (design size = world size).
void AddWorld(const std::string& name, float width, float height, DrawUnits draw, Color32 outline = INK,
              float pivotX = 0.5f, float pivotY = 0.5f, int pixelsPerUnit = 64);

// Hash-based jitter so scenery is irregular but the same on every run.
float Hash(int i, int salt = 0);
// The corners of a star, alternating outer and inner radius.
std::vector<PointF> Star(float cx, float cy, float outer, float inner, int points, float rotation = -PI / 2);
// A filled shape with its outline stroked in design units (width in units).
void InkPolygon(Painter& p, const std::vector<PointF>& pts, Color32 fill, float widthUnits, Color32 ink);

// Scenery brushes shared by the backgrounds and the loading screen.
// A skyline whose height repeats every BACKGROUND_WIDTH: sines of whole periods.
std::vector<PointF> Ridge(float base, float a1, int k1, float a2, int k2, float phase, float bottom);
void DrawRidge(Painter& p, const std::vector<PointF>& pts, Color32 fill, Color32 ink);
void DrawCloud(Painter& p, float x, float y, float s, Color32 c, Color32 ink);

// A subsystem's sprites: registered once at start-up (static initialisation)
// and drawn into the sprite library by RegisterGameArt().
struct Section {
  Section(const char* name, void (*registerSprites)());
};

}  // namespace art
