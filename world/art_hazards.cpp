// The hazards' sprites: spikes, fireball chains, the swinging ball, the
// icicle, the crusher, the rolling log, the sea bomb, the arrow sign, and the
// guns, cannons and their shots. Drawn in world units, y down.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

// These names are private to this file. The platform and trap art define their own STEEL with
// other values, so a change here recolours the hazards alone.
const Color32 STEEL = Color32::Hex(0x9EA7B3), STEEL_DARK = Color32::Hex(0x5B6470);
const Color32 FIRE = Color32::Hex(0xFF8A1E), FIRE_CORE = Color32::Hex(0xFFE066);
const Color32 STONE = Color32::Hex(0x8A8F98), STONE_DARK = Color32::Hex(0x5E636B);
const Color32 WOOD = Color32::Hex(0xA0652E), WOOD_DARK = Color32::Hex(0x6B3F1A);
const Color32 BOMB = Color32::Hex(0x2F3A4A), RED = Color32::Hex(0xE8372E);

void RegisterContactHazards() {
  AddWorld("hazard_spikes", 1.0f, 0.5f, [](Painter& p) {
    // Each spike is as wide as the step, so neighbours share a base corner: the four run from 0.02
    // to 0.98.
    for (int i = 0; i < 4; ++i) {
      float x = 0.02f + i * 0.24f;
      std::vector<PointF> spike = {{x, 0.48f}, {x + 0.12f, 0.04f}, {x + 0.24f, 0.48f}};
      p.OutlinePolygon(spike, STEEL);
    }
  }, INK, 0.5f, 0.5f);
  AddWorld("chain_fireball", 0.4f, 0.4f, [](Painter& p) {
    p.OutlineCircle(0.2f, 0.2f, 0.17f, FIRE);
    p.FillCircle(0.17f, 0.17f, 0.08f, FIRE_CORE);
  });
  AddWorld("chain_pivot", 0.4f, 0.4f, [](Painter& p) {
    p.OutlineRoundRect(0.04f, 0.04f, 0.32f, 0.32f, 0.06f, STONE);
    p.FillCircle(0.2f, 0.2f, 0.06f, STONE_DARK);
  });
  AddWorld("ball_rope", 0.12f, 3.0f, [](Painter& p) {
    // Links 0.18 tall at steps of 0.2 leave thin gaps. Fifteen are drawn, their centres running
    // from 0.13 to 2.93.
    for (float y = 0.05f; y < 2.95f; y += 0.2f) p.OutlineEllipse(0.06f, y + 0.08f, 0.04f, 0.09f, STEEL_DARK);
  });
  AddWorld("spike_ball", 1.1f, 1.1f, [](Painter& p) {
    // The star's inner radius equals the radius of the ball drawn over it, so only the ten tips
    // stay visible. In the other order the star would cover the ball.
    p.OutlinePolygon(Star(0.55f, 0.55f, 0.54f, 0.36f, 10), STEEL_DARK);
    p.OutlineCircle(0.55f, 0.55f, 0.36f, STEEL);
    p.FillCircle(0.45f, 0.43f, 0.09f, WHITE);
  });
  AddWorld("icicle", 0.5f, 1.0f, [](Painter& p) {
    std::vector<PointF> ice = {{0.02f, 0.02f}, {0.48f, 0.02f}, {0.25f, 0.98f}};
    p.OutlinePolygon(ice, Color32::Hex(0xBFE9FF));
    // The highlight lies within the ice and has no outline of its own; it has to follow the ice,
    // whose fill would hide it.
    std::vector<PointF> shine = {{0.12f, 0.08f}, {0.2f, 0.08f}, {0.22f, 0.6f}};
    p.FillPolygon(shine, WHITE);
  });
  AddWorld("crusher", 1.0f, 1.0f, [](Painter& p) {
    p.OutlineRect(0.02f, 0.02f, 0.96f, 0.96f, STONE);
    p.FillRect(0.2f, 0.3f, 0.2f, 0.12f, INK);
    p.FillRect(0.6f, 0.3f, 0.2f, 0.12f, INK);
    p.FillRect(0.25f, 0.68f, 0.5f, 0.08f, STONE_DARK);
    // The teeth have their bases on the block's lower edge and point up into it, so they must be
    // drawn after the body. Each starts where the last one ends, 0.19 further on.
    for (int i = 0; i < 5; ++i) {
      float x = 0.04f + i * 0.19f;
      std::vector<PointF> tooth = {{x, 0.98f}, {x + 0.095f, 0.86f}, {x + 0.19f, 0.98f}};
      p.FillPolygon(tooth, STONE_DARK);
    }
  });
  AddWorld("rolling_log", 1.0f, 1.0f, [](Painter& p) {
    p.OutlineCircle(0.5f, 0.5f, 0.47f, WOOD);
    p.StrokeCircle(0.5f, 0.5f, 0.3f, 0.04f, WOOD_DARK);
    p.StrokeCircle(0.5f, 0.5f, 0.14f, 0.04f, WOOD_DARK);
    // The rings look the same at every angle; this off-centre mark is what lets a turn of the log
    // be seen.
    p.Line(0.5f, 0.08f, 0.5f, 0.3f, 0.04f, WOOD_DARK);
  });
  // Shared by the calm and the explosive bomb. The swell widens the body and the ring of studs
  // alike, so the studs stand out by 0.11 in both: 0.4 + 0.07 - 0.36. The studs come first and
  // reach 0.03 under the body, which makes them look attached.
  auto bomb = [](Painter& p, Color32 body, float swell) {
    for (int i = 0; i < 8; ++i) {
      float a = i * PI / 4;
      float cx = 0.5f + std::cos(a) * (0.4f + swell), cy = 0.5f + std::sin(a) * (0.4f + swell);
      p.OutlineCircle(cx, cy, 0.07f, STEEL);
    }
    p.OutlineCircle(0.5f, 0.5f, 0.36f + swell, body);
    p.FillCircle(0.38f, 0.38f, 0.08f, Color32::Hex(0x6F8399));
  };
  // The helper is captured by copy, so the painter does not depend on a local of this function if
  // it runs after the return.
  AddWorld("sea_bomb", 1.0f, 1.0f, [bomb](Painter& p) { bomb(p, BOMB, 0); });
  AddWorld("sea_bomb_explosive", 1.0f, 1.0f, [bomb](Painter& p) { bomb(p, RED, 0.04f); });
  AddWorld("sea_bomb_blast", 1.0f, 1.0f, [](Painter& p) {
    // The core has to come second, or the larger fire star would cover it.
    p.FillPolygon(Star(0.5f, 0.5f, 0.5f, 0.28f, 9), FIRE);
    p.FillPolygon(Star(0.5f, 0.5f, 0.3f, 0.16f, 7), FIRE_CORE);
  });
  AddWorld("arrow_sign", 1.0f, 1.0f, [](Painter& p) {
    // The post starts at 0.5 and the board ends at 0.52. The small overlap, with the board drawn
    // last, leaves no gap between them.
    p.OutlineRect(0.44f, 0.5f, 0.12f, 0.48f, WOOD_DARK);
    std::vector<PointF> board = {{0.06f, 0.12f}, {0.72f, 0.12f}, {0.94f, 0.32f}, {0.72f, 0.52f}, {0.06f, 0.52f}};
    p.OutlinePolygon(board, WOOD);
  });
}

void RegisterShooters() {
  // Nozzles point left (local -x); the guns turn them where they fire.
  AddWorld("fire_gun", 1.0f, 0.8f, [](Painter& p) {
    p.OutlineRoundRect(0.3f, 0.08f, 0.66f, 0.64f, 0.12f, STEEL);
    // The nozzle runs from 0.04 to 0.34 and the body starts at 0.3, so the two overlap and read as
    // one piece.
    p.OutlineRect(0.04f, 0.2f, 0.3f, 0.4f, STEEL_DARK);
    p.FillRect(0.5f, 0.3f, 0.3f, 0.08f, RED);
  });
  // Both cannon sprites come from this one painter on the same canvas size, so the gun keeps its
  // place when one replaces the other; only the flash at the left mouth differs.
  auto canon = [](Painter& p, bool firing) {
    p.OutlineRoundRect(0.05f, 0.2f, 0.95f, 0.45f, 0.2f, STEEL_DARK);
    p.OutlineCircle(0.75f, 0.72f, 0.25f, WOOD);
    p.FillCircle(0.75f, 0.72f, 0.07f, WOOD_DARK);
    if (firing) p.FillPolygon(Star(0.08f, 0.42f, 0.14f, 0.07f, 6), FIRE);
  };
  AddWorld("canon", 1.2f, 1.0f, [canon](Painter& p) { canon(p, false); });
  AddWorld("canon_fire", 1.2f, 1.0f, [canon](Painter& p) { canon(p, true); });
  AddWorld("canon_ball", 0.4f, 0.4f, [](Painter& p) {
    p.OutlineCircle(0.2f, 0.2f, 0.17f, BOMB);
    p.FillCircle(0.15f, 0.14f, 0.05f, Color32::Hex(0x6F8399));
  });
  AddWorld("moving_canon_base", 1.0f, 0.6f, [](Painter& p) {
    std::vector<PointF> base = {{0.1f, 0.58f}, {0.25f, 0.1f}, {0.75f, 0.1f}, {0.9f, 0.58f}};
    p.OutlinePolygon(base, STONE);
  });
  // The horizontal pivot is 0.78 * 1.4 = 1.09, almost the centre of the disc at 1.1, so a turning
  // barrel swings about the disc and not about the middle of the picture. Move the two together.
  AddWorld("moving_canon_barrel", 1.4f, 0.5f, [](Painter& p) {
    p.OutlineRoundRect(0.05f, 0.1f, 1.0f, 0.3f, 0.08f, STEEL_DARK);
    p.OutlineCircle(1.1f, 0.25f, 0.22f, STEEL);
  }, INK, 0.78f, 0.5f);
  AddWorld("moving_canon_bullet", 0.3f, 0.3f, [](Painter& p) { p.OutlineCircle(0.15f, 0.15f, 0.13f, RED); });
  AddWorld("festive_bullet", 0.35f, 0.35f, [](Painter& p) {
    p.OutlinePolygon(Star(0.175f, 0.175f, 0.17f, 0.08f, 5), Color32::Hex(0xFFD54F));
  });
  AddWorld("laser_emitter", 0.8f, 0.5f, [](Painter& p) {
    p.OutlineRoundRect(0.04f, 0.04f, 0.72f, 0.32f, 0.08f, STEEL_DARK);
    // The housing ends at 0.36 and the lens reaches 0.48, so the lens sticks out at the bottom.
    p.OutlineCircle(0.4f, 0.38f, 0.1f, RED);
  });
  AddWorld("straight_gun", 0.8f, 0.8f, [](Painter& p) {
    p.OutlineRoundRect(0.2f, 0.1f, 0.56f, 0.6f, 0.1f, STONE);
    p.OutlineRect(0.02f, 0.28f, 0.22f, 0.24f, STONE_DARK);
  });
  AddWorld("straight_bullet", 0.3f, 0.3f, [](Painter& p) {
    p.OutlineCircle(0.15f, 0.15f, 0.13f, FIRE);
    p.FillCircle(0.15f, 0.15f, 0.06f, FIRE_CORE);
  });
}

void Register() {
  RegisterContactHazards();
  RegisterShooters();
}

const Section section("hazards", Register);

}  // namespace
