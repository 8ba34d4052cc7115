// The path traps' and timed traps' sprites, and the thorn trap's skeleton.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"
#include "engine/render/SkeletonLibrary.h"
#include "world/templates_traps.h"

using namespace art;

namespace {

const Color32 STEEL = Color32::Hex(0xB8C2CC), STEEL_DARK = Color32::Hex(0x6E7A86);
const Color32 RUST = Color32::Hex(0xB5523B), FLAME = Color32::Hex(0xFF9A2E), FLAME_CORE = Color32::Hex(0xFFE27A);

// A toothed disc; y grows downward in the painter.
void SawBlade(Painter& p) {
  std::vector<PointF> teeth;
  const int n = 12;
  // Each step of 30 degrees adds a tip at radius 0.47 and, 15 degrees later, a notch at 0.36. The
  // points go round in order, as the outline needs.
  for (int i = 0; i < n; ++i) {
    float a0 = 2 * PI * float(i) / float(n), a1 = a0 + PI / float(n);
    teeth.push_back({0.5f + 0.47f * std::cos(a0), 0.5f + 0.47f * std::sin(a0)});
    teeth.push_back({0.5f + 0.36f * std::cos(a1), 0.5f + 0.36f * std::sin(a1)});
  }
  p.OutlinePolygon(teeth, STEEL);
  p.OutlineCircle(0.5f, 0.5f, 0.22f, STEEL_DARK);
  p.OutlineCircle(0.5f, 0.5f, 0.07f, INK);
}

// A studded iron block with spikes on each side.
void TrapRectangle(Painter& p) {
  // Takes the two base corners and then the tip.
  auto spike = [&](PointF a, PointF b, PointF tip) { p.OutlinePolygon(std::vector<PointF>{a, b, tip}, STEEL); };
  // Each pass adds one spike to each of the four sides, twelve in all. Their bases lie on the
  // block's edge at 0.15 and 0.85, and the block drawn afterwards covers the seam.
  for (float c : {0.3f, 0.5f, 0.7f}) {
    spike({c - 0.08f, 0.15f}, {c + 0.08f, 0.15f}, {c, 0.02f});
    spike({c - 0.08f, 0.85f}, {c + 0.08f, 0.85f}, {c, 0.98f});
    spike({0.15f, c - 0.08f}, {0.15f, c + 0.08f}, {0.02f, c});
    spike({0.85f, c - 0.08f}, {0.85f, c + 0.08f}, {0.98f, c});
  }
  p.OutlineRoundRect(0.15f, 0.15f, 0.7f, 0.7f, 0.08f, STEEL_DARK);
  for (float x : {0.32f, 0.68f})
    for (float y : {0.32f, 0.68f}) p.FillCircle(x, y, 0.05f, INK);
}

// A mine-cart car: body, rim and two wheels.
void TrainCar(Painter& p) {
  p.OutlineRoundRect(0.06f, 0.08f, 1.08f, 0.46f, 0.07f, RUST);
  p.FillRect(0.06f, 0.08f, 1.08f, 0.08f, Color32::Hex(0x7A3426));
  for (float x : {0.42f, 0.78f}) p.FillRect(x - 0.03f, 0.2f, 0.06f, 0.3f, Color32::Hex(0x8E3E2D));
  // The wheels reach up to 0.5 and the body down to 0.54, so they overlap; drawn last, the wheels
  // stand in front.
  for (float x : {0.3f, 0.9f}) {
    p.OutlineCircle(x, 0.64f, 0.14f, STEEL_DARK);
    p.FillCircle(x, 0.64f, 0.04f, INK);
  }
}

void FireJetBase(Painter& p) {
  p.OutlineRect(0.08f, 0.12f, 0.84f, 0.34f, STEEL_DARK);
  p.OutlineRect(0.25f, 0.02f, 0.5f, 0.14f, STEEL);
}

// Pivot at the bottom: the flame rises from the nozzle.
void FireJetFlame(Painter& p) {
  // The tip is at y = 0 and the foot at y = 2, since the painter counts downward. The pivot given
  // in Register counts upward, so its 0 means the foot.
  std::vector<PointF> outer = {{0.4f, 0.0f}, {0.72f, 0.7f}, {0.66f, 1.5f}, {0.52f, 2.0f}, {0.14f, 2.0f}, {0.08f, 1.3f}};
  p.OutlinePolygon(outer, FLAME);
  std::vector<PointF> core = {{0.4f, 0.5f}, {0.56f, 1.1f}, {0.5f, 1.85f}, {0.28f, 1.85f}, {0.24f, 1.2f}};
  p.FillPolygon(core, FLAME_CORE);
}

void Register() {
  AddWorld("saw_blade", 1.0f, 1.0f, SawBlade);
  AddWorld("trap_rectangle", 1.0f, 1.0f, TrapRectangle);
  AddWorld("train_car", 1.2f, 0.8f, TrainCar);
  AddWorld("fire_jet_base", 1.0f, 0.5f, FireJetBase);
  AddWorld("fire_jet_flame", 0.8f, 2.0f, FireJetFlame, INK, 0.5f, 0.0f);
  // The skeleton is registered along with the sprites; an earlier call from elsewhere does no
  // harm, as the function does its work once.
  RegisterTrapSkeletons();
}

const Section section("traps", Register);

// Three thorns behind a base standing on the ground: at rest they hide behind
// it, warning their tips tremble above it, in the attack they stand out.
engine::SkeletonKind ThornKind() {
  using engine::PartKey;
  using engine::PartShape;
  engine::SkeletonKind k;
  k.name = THORN_SKELETON;
  const float xs[] = {-0.3f, 0.0f, 0.3f};
  const char* names[] = {"thorn1", "thorn2", "thorn3"};
  // Thorns and base are both 0.3 tall and stand on the same bottom pivot, so a key's y offset
  // tells how far a tip rises above the base: 0 hides it and 0.16 shows 0.16.
  for (int i = 0; i < 3; ++i)
    k.parts.push_back({names[i], PartShape::Rect, {0.14f, 0.3f}, {0.5f, 0.0f}, {xs[i], 0.0f}, 0, Color32::Hex(0xD8DEE4)});
  k.parts.push_back({"base", PartShape::RoundRect, {1.0f, 0.3f}, {0.5f, 0.0f}, {0, 0}, 0, Color32::Hex(0x5B4636)});
  engine::SkeletonAnimation idle{"idle", 1.0f, {}, {}};
  engine::SkeletonAnimation waring{"waring", 0.4f, {}, {}};
  engine::SkeletonAnimation attack{"attack", 0.15f, {}, {}};
  // The keys are filed under the same names as the parts above; a name that differs would leave
  // its thorn without motion.
  for (int i = 0; i < 3; ++i) {
    idle.keys[names[i]] = {PartKey{0, {0, 0}, 0}, PartKey{1, {0, 0}, 0}};
    // The middle thorn rises higher than its neighbours. The warning starts and ends at 0.04, so
    // it can repeat without a jump.
    const float lift = i == 1 ? 0.16f : 0.1f;
    waring.keys[names[i]] = {PartKey{0, {0, 0.04f}, 0}, PartKey{0.2f, {0, lift}, 0}, PartKey{0.4f, {0, 0.04f}, 0}};
    attack.keys[names[i]] = {PartKey{0, {0, 0.1f}, 0}, PartKey{0.15f, {0, 0.32f}, 0}};
  }
  // The list copies the three animations, so it has to be filled after the loop has added their
  // keys.
  k.animations = {idle, waring, attack};
  return k;
}

}  // namespace

void RegisterTrapSkeletons() {
  // A local static is initialised on the first call only, so later calls register nothing. It also
  // works during static initialisation, whichever file calls first.
  static const bool done = [] {
    engine::SkeletonLibrary::Register(ThornKind());
    return true;
  }();
  (void)done;
}
