// The hero's sprites and the pickups he collects, drawn by code.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

// ---------------------------------------------------------------- items

void RegisterItems() {
  // The points lie inside the 0.7 by 0.7 box named in the call, with y growing downward: the flat
  // top is at 0.1 and the tip at 0.62.
  AddWorld("diamond", 0.7f, 0.7f, [](Painter& p) {
    std::vector<PointF> gem = {{0.12f, 0.28f}, {0.25f, 0.1f}, {0.45f, 0.1f}, {0.58f, 0.28f}, {0.35f, 0.62f}};
    p.OutlinePolygon(gem, Color32::Hex(0x5ED8F0));
    std::vector<PointF> facet = {{0.25f, 0.1f}, {0.45f, 0.1f}, {0.35f, 0.28f}};
    p.FillPolygon(facet, Color32::Hex(0xC8F6FF));
  });
  // The level's collectible star: bigger and brighter than the shield star.
  AddWorld("level_star", 1.0f, 1.0f, [](Painter& p) {
    p.OutlinePolygon(Star(0.5f, 0.52f, 0.46f, 0.22f, 5), Color32::Hex(0xFFB81E));
    p.FillPolygon(Star(0.5f, 0.52f, 0.22f, 0.1f, 5), Color32::Hex(0xFFF2A0));
  });
  const Color32 gold = Color32::Hex(0xFFC83A), goldDark = Color32::Hex(0xD08A1A);
  // The two colours are captured by value, so the painter does not depend on this function's
  // locals still being alive when it runs.
  AddWorld("coin", 0.6f, 0.8f, [=](Painter& p) {
    p.OutlineEllipse(0.3f, 0.4f, 0.27f, 0.37f, gold);
    p.StrokeEllipse(0.3f, 0.4f, 0.18f, 0.27f, 0.035f, goldDark);
    p.FillRoundRect(0.26f, 0.2f, 0.08f, 0.4f, 0.04f, goldDark);
    p.FillEllipse(0.2f, 0.26f, 0.04f, 0.08f, WHITE.WithAlpha(200));
  });
  AddWorld("fireball", 0.4f, 0.4f, [](Painter& p) {
    p.FillCircle(0.2f, 0.2f, 0.19f, Color32::Hex(0xE8401E));
    // Each smaller circle moves 0.02 right and 0.02 up, which puts the hot core off centre.
    p.FillCircle(0.22f, 0.18f, 0.12f, Color32::Hex(0xFF9A2E));
    p.FillCircle(0.24f, 0.16f, 0.06f, Color32::Hex(0xFFF08A));
  });
  AddWorld("star", 0.9f, 0.9f, [](Painter& p) {
    auto star = Star(0.45f, 0.47f, 0.42f, 0.2f, 5);
    p.OutlinePolygon(star, Color32::Hex(0xFFD93A));
    p.FillEllipse(0.37f, 0.45f, 0.035f, 0.08f, INK);
    p.FillEllipse(0.53f, 0.45f, 0.035f, 0.08f, INK);
  });
  AddWorld("mushroom", 0.9f, 0.9f, [](Painter& p) {
    p.OutlineRoundRect(0.22f, 0.42f, 0.46f, 0.44f, 0.12f, Color32::Hex(0xFFE9C8));
    std::vector<PointF> cap;
    for (int i = 0; i <= 24; ++i) {
      // The angle runs from PI to 2 PI, where the sine is negative, so the arc bows upward: i = 0
      // gives (0.03, 0.5), i = 12 gives (0.45, 0.06) and i = 24 gives (0.87, 0.5). The closing
      // edge is the flat underside.
      float a = PI + PI * static_cast<float>(i) / 24.0f;
      cap.push_back({0.45f + 0.42f * std::cos(a), 0.5f + 0.44f * std::sin(a)});
    }
    // Drawn after the stem to cover its top: the stem begins at 0.42, the cap ends at 0.5.
    p.OutlinePolygon(cap, Color32::Hex(0xE8372E));
    p.FillCircle(0.45f, 0.22f, 0.1f, WHITE);
    p.FillCircle(0.2f, 0.38f, 0.07f, WHITE);
    p.FillCircle(0.7f, 0.38f, 0.07f, WHITE);
    p.FillEllipse(0.37f, 0.62f, 0.03f, 0.07f, INK);
    p.FillEllipse(0.53f, 0.62f, 0.03f, 0.07f, INK);
  });
  AddWorld("fire_flower", 0.9f, 0.9f, [](Painter& p) {
    const Color32 green = Color32::Hex(0x3FB44A);
    // Two lines make an outlined stem: the green one is 0.03 thinner, leaving 0.015 of ink on
    // either side.
    p.Line(0.45f, 0.45f, 0.45f, 0.88f, 0.08f, INK);
    p.Line(0.45f, 0.45f, 0.45f, 0.88f, 0.05f, green);
    std::vector<PointF> leafL = {{0.45f, 0.78f}, {0.2f, 0.62f}, {0.12f, 0.72f}};
    std::vector<PointF> leafR = {{0.45f, 0.78f}, {0.7f, 0.62f}, {0.78f, 0.72f}};
    p.OutlinePolygon(leafL, green);
    p.OutlinePolygon(leafR, green);
    // The blossom reaches down to 0.54 and so hides the upper end of the stem, which starts at
    // 0.45.
    p.OutlineEllipse(0.45f, 0.3f, 0.36f, 0.24f, Color32::Hex(0xFF5A1E));
    p.FillEllipse(0.45f, 0.3f, 0.25f, 0.16f, Color32::Hex(0xFFB02E));
    p.FillEllipse(0.45f, 0.3f, 0.13f, 0.08f, Color32::Hex(0xFFF6D0));
  });
  AddWorld("shield_bubble", 1.6f, 1.6f, [](Painter& p) {
    // The low alpha lets the hero show through the bubble.
    p.FillCircle(0.8f, 0.8f, 0.76f, Color32::Hex(0x7FD0FF, 70));
    p.StrokeCircle(0.8f, 0.8f, 0.76f, 0.06f, Color32::Hex(0x3FA8F0, 220));
    p.StrokeCircle(0.8f, 0.8f, 0.66f, 0.03f, WHITE.WithAlpha(120));
    p.FillEllipse(0.5f, 0.42f, 0.16f, 0.09f, WHITE.WithAlpha(190));
  }, Color32::Hex(0x1F5A8A));
  AddWorld("magnet", 0.8f, 0.8f, [](Painter& p) {
    std::vector<PointF> u;
    for (int i = 0; i <= 16; ++i) {
      // From 0 to PI the sine is positive, so this half circle hangs down: it starts at (0.64,
      // 0.42), passes (0.4, 0.66) and ends at (0.16, 0.42).
      float a = PI * static_cast<float>(i) / 16.0f;
      u.push_back({0.4f + 0.24f * std::cos(a), 0.42f + 0.24f * std::sin(a)});
    }
    // The right arm's top goes in front and the left one's at the back, so the points follow the U
    // in one sweep. In another order the stroke would cross itself.
    u.insert(u.begin(), PointF{0.64f, 0.16f});
    u.push_back({0.16f, 0.16f});
    p.StrokePolygon(u, 0.22f, INK, false);
    p.StrokePolygon(u, 0.15f, Color32::Hex(0xE8372E), false);
    // The pole tips come last to cover the arm ends; they are centred on the arms at x 0.16 and
    // 0.64.
    p.OutlineRect(0.06f, 0.05f, 0.2f, 0.16f, Color32::Hex(0xD8DCE6));
    p.OutlineRect(0.54f, 0.05f, 0.2f, 0.16f, Color32::Hex(0xD8DCE6));
  });
}

// ---------------------------------------------------------------- hero

struct HeroLook {
  Color32 cap, shirt, overalls, skin, shoes, hair;
  bool ball;
};

// RegisterHero pairs each pose with its sprite name. A new pose needs an entry there, and without
// cases in DrawHero's switches it stands like Idle.
enum class Pose { Idle, Run1, Run2, Run3, Jump, Sit, Swim1, Swim2, Die };

// The hero in a 10-wide design box, `tall` units high (10 small, 12 big), feet on the floor.
void DrawHero(Painter& p, const HeroLook& look, Pose pose, float tall) {
  // 0 for the small form, 2 for the big one. It moves the body's lower edge and the floor
  // together, so the head keeps its place and the legs their length.
  const float grow = tall - 10.0f;  // the big form has a longer body
  // Despite its name a positive value moves the head and the shoulders down, since y grows
  // downward. Sitting squeezes the small body from 2.9 units to 8.4 - 6.9 = 1.5.
  float lift = pose == Pose::Sit ? 1.6f : 0.0f;
  if (pose == Pose::Swim1 || pose == Pose::Swim2) lift = 0.6f;
  const float headY = 3.3f + lift;
  const float bodyTop = 5.3f + lift, bodyBottom = 8.2f + grow + (pose == Pose::Sit ? 0.2f : 0.0f);
  const float floor = tall - 0.2f;
  // An outline of 3 on a picture 100 wide, for example, is 0.3 units.
  const float w = p.OutlineWidth() * 10.0f / static_cast<float>(p.Width());  // outline in design units

  // Lines carry no outline of their own, so a wider ink line goes underneath and shows by w on
  // either side.
  auto limb = [&](float x0, float y0, float x1, float y1, float thick, Color32 c) {
    p.Line(x0, y0, x1, y1, thick + 2 * w, INK);
    p.Line(x0, y0, x1, y1, thick, c);
  };
  auto foot = [&](float x, float y) { p.OutlineEllipse(x, y, 0.95f, 0.55f, look.shoes); };

  // Legs and feet: (hip x, foot x, foot y) for back and front leg.
  float backFootX = 3.8f, frontFootX = 6.2f, backFootY = floor - 0.4f, frontFootY = floor - 0.4f;
  // Subtracting from a foot's y raises it: in the small jump the front foot goes from 9.4 to 7.6.
  // Idle takes the default and keeps both feet on the floor.
  switch (pose) {
    case Pose::Run1: backFootX = 2.6f; frontFootX = 7.4f; break;
    case Pose::Run2: backFootX = 4.4f; frontFootX = 5.6f; frontFootY -= 0.8f; break;
    case Pose::Run3: backFootX = 3.0f; frontFootX = 6.8f; backFootY -= 0.9f; break;
    case Pose::Jump: backFootX = 3.0f; frontFootX = 7.0f; frontFootY -= 1.8f; break;
    case Pose::Sit: backFootX = 3.4f; frontFootX = 6.6f; break;
    case Pose::Swim1: backFootX = 1.8f; frontFootX = 4.0f; backFootY -= 1.2f; frontFootY -= 0.2f; break;
    case Pose::Swim2: backFootX = 1.4f; frontFootX = 4.4f; backFootY -= 0.2f; frontFootY -= 1.2f; break;
    case Pose::Die: backFootX = 3.2f; frontFootX = 6.8f; break;
    default: break;
  }
  // The hips start 0.4 above the body's lower edge, so the body drawn later covers the joints. The
  // back leg is darker to set it apart from the front one.
  limb(4.2f, bodyBottom - 0.4f, backFootX, backFootY, 1.3f, look.overalls.Darker(0.15f));
  foot(backFootX, backFootY);
  limb(5.8f, bodyBottom - 0.4f, frontFootX, frontFootY, 1.3f, look.overalls);
  foot(frontFootX + 0.2f, frontFootY);

  // Back arm behind the body.
  float handBackX = 3.0f, handBackY = bodyTop + 2.0f;
  float handFrontX = 7.0f, handFrontY = bodyTop + 2.0f;
  switch (pose) {
    // The arms swing against the legs: in Run1 the front foot is forward at 7.4 and the front hand
    // back at 2.8. Run2, between the two, keeps the starting positions.
    case Pose::Run1: case Pose::Run3: handBackX = 6.8f; handFrontX = 2.8f; break;
    case Pose::Jump: handFrontX = 7.4f; handFrontY = bodyTop - 2.4f; break;
    case Pose::Swim1: handFrontX = 8.6f; handFrontY = bodyTop - 0.6f; handBackX = 8.2f; handBackY = bodyTop + 0.6f; break;
    case Pose::Swim2: handFrontX = 8.4f; handFrontY = bodyTop + 1.4f; handBackX = 7.0f; handBackY = bodyTop + 2.2f; break;
    case Pose::Die: handBackX = 1.6f; handBackY = bodyTop - 2.2f; handFrontX = 8.4f; handFrontY = bodyTop - 2.2f; break;
    default: break;
  }
  limb(4.0f, bodyTop + 0.5f, handBackX, handBackY, 1.0f, look.shirt.Darker(0.15f));
  p.OutlineCircle(handBackX, handBackY, 0.55f, look.skin);

  // Body: shirt with overalls over it.
  p.OutlineRoundRect(2.9f, bodyTop, 4.2f, bodyBottom - bodyTop, 1.0f, look.shirt);
  // Inset by 0.2 at the sides and 1.0 at the top, so the shirt stays visible around it.
  p.OutlineRoundRect(3.1f, bodyTop + 1.0f, 3.8f, bodyBottom - bodyTop - 1.0f, 0.8f, look.overalls);
  p.FillCircle(3.9f, bodyTop + 1.5f, 0.28f, Color32::Hex(0xFFE066));
  p.FillCircle(6.1f, bodyTop + 1.5f, 0.28f, Color32::Hex(0xFFE066));

  // Head: face, hair, cap with its peak to the right.
  p.OutlineCircle(5.0f, headY, 2.3f, look.skin);
  p.OutlineEllipse(7.1f, headY + 0.3f, 0.55f, 0.45f, look.skin);  // nose
  if (pose == Pose::Die) {
    p.Line(5.3f, headY - 0.6f, 6.1f, headY + 0.2f, 0.35f, INK);
    p.Line(6.1f, headY - 0.6f, 5.3f, headY + 0.2f, 0.35f, INK);
  } else {
    p.FillEllipse(6.0f, headY - 0.3f, 0.3f, 0.55f, INK);
  }
  p.FillEllipse(6.0f, headY + 1.2f, 0.9f, 0.3f, look.hair);  // moustache
  p.FillEllipse(3.4f, headY + 0.2f, 0.7f, 0.9f, look.hair);
  std::vector<PointF> cap;
  for (int i = 0; i <= 16; ++i) {
    float a = PI + PI * static_cast<float>(i) / 16.0f;
    // The arc runs from (2.6, headY - 0.5) over the top at headY - 2.4 to x 7.4. The three points
    // after it add the peak out to 8.0 and a band along the lower edge.
    cap.push_back({5.0f + 2.4f * std::cos(a), headY - 0.5f + 1.9f * std::sin(a)});
  }
  cap.push_back({8.0f, headY - 0.5f});
  cap.push_back({8.0f, headY - 0.05f});
  cap.push_back({2.6f, headY - 0.05f});
  // Painted after the face and hair, so it covers whatever reaches above its rim.
  p.OutlinePolygon(cap, look.cap);
  p.FillCircle(5.2f, headY - 1.6f, 0.5f, WHITE);

  // Front arm and hand in front of the body; the fire form carries its ball.
  limb(6.0f, bodyTop + 0.5f, handFrontX, handFrontY, 1.0f, look.shirt);
  p.OutlineCircle(handFrontX, handFrontY, 0.6f, look.skin);
  if (look.ball && pose != Pose::Die) {
    // Placed relative to the hand, so the ball follows it through every pose that shows one.
    p.FillCircle(handFrontX + 0.7f, handFrontY - 0.5f, 0.75f, Color32::Hex(0xFF7A1E));
    p.FillCircle(handFrontX + 0.8f, handFrontY - 0.6f, 0.4f, Color32::Hex(0xFFF08A));
  }
}

void RegisterHero() {
  const Color32 skin = Color32::Hex(0xFFC89A), hair = Color32::Hex(0x5A3220), shoes = Color32::Hex(0x6A3A1E);
  const HeroLook normal{Color32::Hex(0xE8372E), Color32::Hex(0xE8372E), Color32::Hex(0x2F5FD0), skin, shoes, hair, false};
  const HeroLook fire{WHITE, WHITE, Color32::Hex(0xE8372E), skin, shoes, hair, true};
  const std::pair<const char*, Pose> poses[] = {
      {"idle", Pose::Idle}, {"run1", Pose::Run1}, {"run2", Pose::Run2}, {"run3", Pose::Run3}, {"jump", Pose::Jump},
      {"sit", Pose::Sit},   {"swim1", Pose::Swim1}, {"swim2", Pose::Swim2}, {"die", Pose::Die}};
  for (const auto& [poseName, pose] : poses) {
    // A plain copy for the lambdas, because C++17 does not let a lambda capture a structured
    // binding.
    Pose ps = pose;
    // The name is form plus pose, as in "tamso_small_run1"; the animator's spritePrefix holds the
    // same first part, so renaming one side breaks the link.
    Add(std::string("tamso_small_") + poseName, 0.8f, 0.8f, 10.0f, 10.0f,
        [normal, ps](Painter& p) { DrawHero(p, normal, ps, 10.0f); });
    // 0.9 / 10 and 1.08 / 12 are both 0.09 per design unit, so the taller box is not distorted.
    // The fire form must keep this size too, since it shares the big body.
    Add(std::string("tamso_big_") + poseName, 0.9f, 1.08f, 10.0f, 12.0f,
        [normal, ps](Painter& p) { DrawHero(p, normal, ps, 12.0f); });
    Add(std::string("tamso_fire_") + poseName, 0.9f, 1.08f, 10.0f, 12.0f,
        [fire, ps](Painter& p) { DrawHero(p, fire, ps, 12.0f); });
  }
}

void Register() {
  RegisterItems();
  RegisterHero();
}

// Constructed during static initialization, which hands Register to the art kit without a call
// from elsewhere.
const Section section("player", Register);

}  // namespace
