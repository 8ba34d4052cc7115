// The hero's bullets, one look per skin: the fireball, the twin bolt, the
// boomerang, the ice ball and the plasma ball. The shop's skin cards show
// the same sprites.
#include <cmath>
#include <string>
#include <vector>

#include "art/ArtKit.h"

using namespace art;

namespace {

void Register() {
  // 0: the fireball every hero starts with.
  AddWorld("bullet_skin_0", 0.4f, 0.4f, [](Painter& p) {
    p.OutlineCircle(0.2f, 0.2f, 0.17f, Color32::Hex(0xE8401E));
    p.FillCircle(0.22f, 0.18f, 0.11f, Color32::Hex(0xFF9A2E));
    p.FillCircle(0.24f, 0.16f, 0.055f, Color32::Hex(0xFFF08A));
  });
  // 1: a blue bolt, longer than high, flown straight.
  AddWorld("bullet_skin_1", 0.5f, 0.3f, [](Painter& p) {
    std::vector<PointF> bolt = {{0.03f, 0.15f}, {0.14f, 0.04f}, {0.47f, 0.11f}, {0.47f, 0.19f}, {0.14f, 0.26f}};
    p.OutlinePolygon(bolt, Color32::Hex(0x3C7CFF));
    p.FillRoundRect(0.16f, 0.12f, 0.26f, 0.06f, 0.03f, Color32::Hex(0xCFE4FF));
  });
  // 2: the boomerang, a bent wooden blade.
  AddWorld("bullet_skin_2", 0.5f, 0.5f, [](Painter& p) {
    std::vector<PointF> blade = {{0.05f, 0.12f}, {0.18f, 0.05f}, {0.27f, 0.3f},
                                 {0.45f, 0.32f}, {0.44f, 0.45f}, {0.2f, 0.42f}};
    p.OutlinePolygon(blade, Color32::Hex(0xC8862E));
    p.Line(0.14f, 0.14f, 0.22f, 0.36f, 0.035f, Color32::Hex(0xF2C46A));
    p.Line(0.24f, 0.38f, 0.4f, 0.39f, 0.035f, Color32::Hex(0xF2C46A));
  });
  // 3: an ice ball with a frosty rim.
  AddWorld("bullet_skin_3", 0.4f, 0.4f, [](Painter& p) {
    p.OutlineCircle(0.2f, 0.2f, 0.17f, Color32::Hex(0x7FE3FF));
    for (int i = 0; i < 6; ++i) {
      const float a = PI * 2 * float(i) / 6;
      p.Line(0.2f, 0.2f, 0.2f + 0.13f * std::cos(a), 0.2f + 0.13f * std::sin(a), 0.025f, WHITE);
    }
    p.FillCircle(0.2f, 0.2f, 0.04f, WHITE);
  });
  // 4: a violet plasma ball with a bright core.
  AddWorld("bullet_skin_4", 0.4f, 0.4f, [](Painter& p) {
    p.OutlineCircle(0.2f, 0.2f, 0.17f, Color32::Hex(0x9B3CE8));
    p.FillCircle(0.2f, 0.2f, 0.1f, Color32::Hex(0xE08AFF));
    p.FillCircle(0.17f, 0.17f, 0.045f, WHITE);
  });
}

const Section section("player_bullets", Register);

}  // namespace
