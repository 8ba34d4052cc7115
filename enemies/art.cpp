// The enemies' generated sprites beside the walker and turtle of the game's
// art: the flyer, the swimmer, the jumper and the frog, each facing left in
// the flat style (dark outline, flat colours). Sizes in world units.
//   bird_fly1, bird_fly2, bird_die      0.9 x 0.8
//   fish_swim1, fish_swim2, fish_die    0.9 x 0.6
//   jumper_idle, jumper_jump, jumper_die 0.8 x 0.9
//   frog_sit, frog_jump, frog_die       0.9 x 0.7
// The templates draw every enemy standing with its feet 0.33 below its
// position (where its probes reach the ground); "enemy_<sprite>" is each
// sprite above with its pivot there, the walker's and turtle's included.
#include "enemies/art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

using engine::Color32;
using engine::Painter;
using engine::PointF;

namespace {

const Color32 INK = Color32::Hex(0x1E1A2E);
const Color32 WHITE = Color32::Hex(0xFFFFFF);
constexpr float OUTLINE_UNITS = 0.045f;

// A sprite drawn in world units, y down from its top-left corner.
constexpr float FEET_BELOW = 0.33f;

template <class Draw>
void Add(const std::string& name, float w, float h, Draw draw) {
  engine::SpriteDef def;
  def.width = w;
  def.height = h;
  def.draw = [w, h, draw](Painter& p, int wPx, int hPx) {
    p.SetTransform(float(wPx) / w, float(hPx) / h);
    p.SetOutline(INK, std::max(1.0f, OUTLINE_UNITS * float(wPx) / w));
    draw(p);
  };
  engine::SpriteLibrary::Register(name, std::move(def));
}

void Eye(Painter& p, float x, float y, float r, bool dead) {
  if (dead) {
    p.Line(x - r, y - r, x + r, y + r, 0.035f, INK);
    p.Line(x - r, y + r, x + r, y - r, 0.035f, INK);
    return;
  }
  p.FillCircle(x, y, r, WHITE);
  p.FillCircle(x - r * 0.35f, y, r * 0.5f, INK);
}

// A round bird with a beak to the left; the wing up or down.
void DrawBird(Painter& p, int frame, bool dead) {
  const Color32 body = Color32::Hex(0xE84A5F), wing = Color32::Hex(0xB8324A), beak = Color32::Hex(0xFFB23A);
  std::vector<PointF> bill = {{0.08f, 0.42f}, {0.26f, 0.34f}, {0.26f, 0.5f}};
  p.OutlinePolygon(bill, beak);
  p.OutlineEllipse(0.48f, 0.45f, 0.3f, 0.26f, body);
  p.FillEllipse(0.5f, 0.55f, 0.16f, 0.1f, body.Lighter(0.35f));
  const bool up = frame == 0 && !dead;
  std::vector<PointF> w = up ? std::vector<PointF>{{0.5f, 0.38f}, {0.86f, 0.06f}, {0.74f, 0.42f}}
                             : std::vector<PointF>{{0.5f, 0.46f}, {0.88f, 0.72f}, {0.72f, 0.42f}};
  p.OutlinePolygon(w, wing);
  Eye(p, 0.34f, 0.36f, 0.06f, dead);
}

// A fish swimming left: body, tail fin to the right.
void DrawFish(Painter& p, int frame, bool dead) {
  const Color32 body = Color32::Hex(0xF08A24), fin = Color32::Hex(0xC25E12);
  const float tail = frame == 0 ? 0.06f : -0.06f;
  std::vector<PointF> t = {{0.66f, 0.3f}, {0.88f, 0.08f + tail}, {0.88f, 0.52f + tail}};
  p.OutlinePolygon(t, fin);
  p.OutlineEllipse(0.4f, 0.3f, 0.32f, 0.2f, body);
  p.Line(0.46f, 0.14f, 0.46f, 0.46f, 0.04f, fin);
  p.Line(0.56f, 0.16f, 0.56f, 0.44f, 0.04f, fin);
  Eye(p, 0.2f, 0.25f, 0.055f, dead);
}

// A spring-legged blob: squat at rest, stretched in the air.
void DrawJumper(Painter& p, bool stretched, bool dead) {
  const Color32 body = Color32::Hex(0x7A5AD8), spring = Color32::Hex(0x9AA4B0);
  const float top = stretched ? 0.06f : 0.2f;
  const float coil = stretched ? 0.28f : 0.16f;
  for (int i = 0; i < 3; ++i) {
    float y = 0.62f + i * coil / 3;
    p.Line(0.3f, y, 0.5f, y + coil / 6, 0.06f, INK);
    p.Line(0.3f, y, 0.5f, y + coil / 6, 0.035f, spring);
  }
  p.OutlineRoundRect(0.26f, 0.82f, 0.28f, 0.06f, 0.03f, spring.Darker(0.3f));
  p.OutlineEllipse(0.4f, top + 0.24f, 0.3f, 0.24f, body);
  p.FillEllipse(0.34f, top + 0.14f, 0.1f, 0.05f, body.Lighter(0.4f));
  Eye(p, 0.26f, top + 0.24f, 0.065f, dead);
  Eye(p, 0.46f, top + 0.24f, 0.065f, dead);
}

// A frog facing left, sitting or leaping.
void DrawFrog(Painter& p, bool leaping, bool dead) {
  const Color32 body = Color32::Hex(0x4CB84C), belly = Color32::Hex(0xD8F0A0);
  if (leaping) {
    p.OutlineEllipse(0.72f, 0.56f, 0.2f, 0.07f, body.Darker(0.2f));
    p.OutlineEllipse(0.46f, 0.36f, 0.34f, 0.2f, body);
    p.FillEllipse(0.44f, 0.46f, 0.2f, 0.07f, belly);
  } else {
    p.OutlineEllipse(0.7f, 0.58f, 0.16f, 0.1f, body.Darker(0.2f));
    p.OutlineEllipse(0.46f, 0.44f, 0.34f, 0.22f, body);
    p.FillEllipse(0.42f, 0.54f, 0.2f, 0.09f, belly);
    p.OutlineEllipse(0.26f, 0.62f, 0.1f, 0.05f, body.Darker(0.2f));
  }
  const float ey = leaping ? 0.18f : 0.24f;
  p.OutlineCircle(0.24f, ey, 0.09f, body);
  p.OutlineCircle(0.44f, ey, 0.09f, body);
  Eye(p, 0.24f, ey, 0.05f, dead);
  Eye(p, 0.44f, ey, 0.05f, dead);
}

// The same picture as `source`, pivoted at the enemy's position.
void Standing(const std::string& source, float w, float h) {
  engine::SpriteDef def;
  def.width = w;
  def.height = h;
  def.pivotY = FEET_BELOW / h;
  def.draw = [source](Painter& p, int wPx, int hPx) {
    RegisterGameArt();
    p.Target() = engine::SpriteLibrary::Render(source, wPx, hPx);
  };
  engine::SpriteLibrary::Register("enemy_" + source, std::move(def));
}

}  // namespace

void RegisterEnemyArt() {
  static const bool once = [] {
    for (int f = 0; f < 2; ++f) {
      Add("bird_fly" + std::to_string(f + 1), 0.9f, 0.8f, [f](Painter& p) { DrawBird(p, f, false); });
      Add("fish_swim" + std::to_string(f + 1), 0.9f, 0.6f, [f](Painter& p) { DrawFish(p, f, false); });
    }
    Add("bird_die", 0.9f, 0.8f, [](Painter& p) { DrawBird(p, 1, true); });
    Add("fish_die", 0.9f, 0.6f, [](Painter& p) { DrawFish(p, 0, true); });
    Add("jumper_idle", 0.8f, 0.9f, [](Painter& p) { DrawJumper(p, false, false); });
    Add("jumper_jump", 0.8f, 0.9f, [](Painter& p) { DrawJumper(p, true, false); });
    Add("jumper_die", 0.8f, 0.9f, [](Painter& p) { DrawJumper(p, false, true); });
    Add("frog_sit", 0.9f, 0.7f, [](Painter& p) { DrawFrog(p, false, false); });
    Add("frog_jump", 0.9f, 0.7f, [](Painter& p) { DrawFrog(p, true, false); });
    Add("frog_die", 0.9f, 0.7f, [](Painter& p) { DrawFrog(p, false, true); });
    const std::pair<const char*, std::pair<float, float>> sizes[] = {
        {"walker_walk1", {0.9f, 0.9f}}, {"walker_walk2", {0.9f, 0.9f}}, {"walker_flat", {0.9f, 0.45f}},
        {"turtle_walk1", {0.9f, 1.3f}}, {"turtle_walk2", {0.9f, 1.3f}}, {"turtle_shell", {0.9f, 0.7f}},
        {"bird_fly1", {0.9f, 0.8f}},    {"bird_fly2", {0.9f, 0.8f}},    {"bird_die", {0.9f, 0.8f}},
        {"fish_swim1", {0.9f, 0.6f}},   {"fish_swim2", {0.9f, 0.6f}},   {"fish_die", {0.9f, 0.6f}},
        {"jumper_idle", {0.8f, 0.9f}},  {"jumper_jump", {0.8f, 0.9f}},  {"jumper_die", {0.8f, 0.9f}},
        {"frog_sit", {0.9f, 0.7f}},     {"frog_jump", {0.9f, 0.7f}},    {"frog_die", {0.9f, 0.7f}},
    };
    for (const auto& [name, size] : sizes) Standing(name, size.first, size.second);
    return true;
  }();
  (void)once;
}

namespace {
// Registered with the program, beside the rest of the game's art.
const bool registered = (RegisterEnemyArt(), true);
}  // namespace
