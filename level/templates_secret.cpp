// What level files name for the secret areas:
//   HiddenBonusLevel   a marker, `hiddenType` 0 fall, 1 enter, 2 spawn, 3 exit,
//                      4 plain; enter and exit markers stand on a pipe's top
//                      (`pipeTop` when the marker is elsewhere) and get the
//                      trigger the hero's crouch is tested in
//   posCenterHiddenMap where the camera centres in a one-screen hidden area
//   trunkExit          the sky area's exit: a solid box the hero walks into
#include <cmath>

#include "core/HiddenBonusLevel.h"
#include "core/Layers.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelReport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;
using Kind = LevelObjectRegistry::FieldKind;

namespace {

// The crouch trigger above a pipe's top: as wide as the hero's body reaches
// from the centre and up to his head.
constexpr Vec2 PIPE_TRIGGER{0.9f, 0.8f};
constexpr Vec2 PIPE_TRIGGER_OFFSET{0, 0.4f};

Vec2 SizeOr(const LevelObjectContext& ctx, Vec2 fallback) {
  Vec2 s = ctx.object.WorldSize(ctx.map);
  return (s.x > 0 && s.y > 0) ? s : fallback;
}

// Each marker knows its kind only once its properties applied; the trigger
// is cheap, so every marker gets one and the plain kinds ignore it.
void BuildMarker(GameObject& g, const LevelObjectContext&) {
  g.layer = Layers::TRIGGER;
  auto* box = g.AddComponent<BoxCollider>(PIPE_TRIGGER);
  box->offset = PIPE_TRIGGER_OFFSET;
  box->isTrigger = true;
  g.AddComponent<HiddenBonusLevel>();
}

const bool registered = [] {
  LevelObjectRegistry::RegisterType("HiddenBonusLevel", BuildMarker);
  LevelObjectRegistry::RegisterType("posCenterHiddenMap", [](GameObject& g, const LevelObjectContext&) {
    g.tag = Tags::POS_CENTER_HIDDEN_MAP;
  });
  LevelObjectRegistry::RegisterType("trunkExit", [](GameObject& g, const LevelObjectContext& ctx) {
    g.tag = Tags::TRUNK_EXIT;
    g.layer = Layers::MAP;
    g.AddComponent<BoxCollider>(SizeOr(ctx, Vec2(2, 1)));
  });
  LevelObjectRegistry::Fields<HiddenBonusLevel>("HiddenBonusLevel")
      .Custom("hiddenType", Kind::Int,
              [](HiddenBonusLevel& m, const TiledProperty& p) {
                auto v = LevelObjectRegistry::IntValue(p);
                if (!v || *v < HiddenBonusLevel::FALL || *v > HiddenBonusLevel::HIDDEN_BUNUS) return false;
                m.hiddenType = static_cast<HiddenBonusLevel::HIDDENTYPE>(*v);
                return true;
              })
      .Float("pipeTop", &HiddenBonusLevel::pipeTop);
  return true;
}();

}  // namespace
