// The path traps' and timed traps' object trees and their level kinds.
#include "world/templates_traps.h"

#include <functional>
#include <optional>
#include <string>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelReport.h"
#include "world/SawBlade.h"
#include "world/TrapMoveRectangle.h"
#include "world/HazardName.h"
#include "world/TrapThorn.h"
#include "world/TrapTrain.h"
#include "world/TrapTrainParent.h"

using namespace engine;
using Kind = LevelObjectRegistry::FieldKind;

namespace {

// The train car: its box, as wide as its sprite, is what the hero rides. Cars
// stand half a width and a little more apart, so they just clear each other.
constexpr Vec2 CAR_BOX{1.2f, 0.7f};
// Above the cars' start, the box whose first touch by the hero sets the train off.
constexpr float TRAIN_TRIGGER_HEIGHT = 3;

// The new object is parented at creation, so a later SetPosition places it in world space and
// SetLocalPosition relative to the parent.
GameObject* Child(GameObject& parent, const std::string& name) {
  return GameObject::Create(name, parent.transform());
}

SpriteRenderer* Sprite(GameObject& g, const std::string& sprite, const char* sortingLayer = "Platform", int order = 0) {
  auto* sr = g.AddComponent<SpriteRenderer>(sprite);
  sr->SetSortingLayerName(sortingLayer);
  sr->sortingOrder = order;
  return sr;
}

// The trap's own component moves the body, so it takes a kinematic body rather than one pushed
// about by forces.
void Kinematic(GameObject& g) { g.AddComponent<RigidBody>()->bodyType = BodyType::Kinematic; }

// A hurting trigger: tagged "Trap" (the hero's trigger hub kills on it).
template <class C, class... A>
C* Hurting(GameObject& g, A... args) {
  // Tag and layer belong to the whole object, so everything on it counts as a hazard. The fire jet
  // and the thorn trap therefore hang their hurting box on a child and leave the holder untagged.
  g.tag = Tags::TRAP;
  g.layer = Layers::TRIGGER;
  auto* c = g.AddComponent<C>(args...);
  c->isTrigger = true;
  return c;
}

// Waypoint objects under the holder, which never moves.
std::vector<Ref<Transform>> Waypoints(GameObject& holder, const std::vector<Vec3>& points, const char* prefix = "pos") {
  // Returns one ref per point, in the order given, and names the objects from 1: pos1, pos2 and so
  // on. The points are world positions, so where the holder stands doesn't shift them. An empty
  // list gives an empty path.
  std::vector<Ref<Transform>> out;
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject* p = Child(holder, prefix + std::to_string(i + 1));
    p->transform()->SetPosition(points[i]);
    out.emplace_back(p->transform());
  }
  return out;
}

// With no points the trap stands at its holder, so the builders also cope with an empty path.
Vec3 StartOf(GameObject& holder, const std::vector<Vec3>& points) {
  return points.empty() ? holder.transform()->position() : points.front();
}

}  // namespace

SawBlade* BuildSawBlade(GameObject& holder, const std::vector<Vec3>& waypoints) {
  holder.AddComponent<HazardName>()->what = SAW_NAME;
  // The waypoints hang under the holder, not under the saw. As children of the saw they would move
  // along with it and it would never reach them.
  std::vector<Ref<Transform>> path = Waypoints(holder, waypoints);
  GameObject* saw = Child(holder, "saw");
  saw->transform()->SetPosition(StartOf(holder, waypoints));
  Sprite(*saw, "saw_blade");
  Kinematic(*saw);
  Hurting<CircleCollider>(*saw, 0.45f);
  // The behaviour sits on the child, not on the marker, which is why its map properties are
  // registered through ChildField.
  auto* blade = saw->AddComponent<SawBlade>();
  blade->posDirect = std::move(path);
  return blade;
}

TrapMoveRectangle* BuildTrapMoveRectangle(GameObject& holder, const std::vector<Vec3>& waypoints) {
  holder.AddComponent<HazardName>()->what = TRAP_RECTANGLE_NAME;
  std::vector<Ref<Transform>> path = Waypoints(holder, waypoints);
  // Built like the saw: a moving child beside its waypoints, with a box instead of a circle as the
  // hurting shape.
  GameObject* trap = Child(holder, "trapRectangle");
  trap->transform()->SetPosition(StartOf(holder, waypoints));
  Sprite(*trap, "trap_rectangle");
  Kinematic(*trap);
  Hurting<BoxCollider>(*trap, Vec2(0.85f, 0.85f));
  auto* t = trap->AddComponent<TrapMoveRectangle>();
  t->posDirect = std::move(path);
  return t;
}

TrapTrainParent* BuildTrain(GameObject& holder, const std::vector<Vec3>& waypoints) {
  std::vector<Ref<Transform>> path = Waypoints(holder, waypoints);
  const Vec3 start = StartOf(holder, waypoints);
  // With fewer than two points the train faces one unit along +x, so there is still a direction to
  // line the cars up in.
  const Vec3 ahead = waypoints.size() >= 2 ? waypoints[1] : start + Vec3{1, 0, 0};
  GameObject* posStart = Child(holder, "posStart");
  posStart->transform()->SetPosition(start);
  GameObject* posEnd = Child(holder, "posEnd");
  posEnd->transform()->SetPosition(ahead);

  auto* parent = holder.AddComponent<TrapTrainParent>();
  parent->posStart = posStart->transform();
  parent->posEnd = posEnd->transform();
  TrapTrain* cars[3] = {};
  const Vec3 heading = (ahead - start).Normalized();
  // GAP holds only until the first pass measures car 0. That car stands at the start whatever the
  // spacing, so the measured value is ready before it matters, for cars 1 and 2.
  float spacing = TrapTrain::GAP;  // the cars may not be awake yet: worked out here
  for (int i = 0; i < 3; ++i) {
    GameObject* car = Child(holder, "train" + std::to_string(i + 1));
    // Cars are platforms, not hazards: they skip Hurting, and the train's holder gets no
    // HazardName.
    car->tag = Tags::PLATFORM;
    car->layer = Layers::PLATFORM;
    Sprite(*car, "train_car");
    Kinematic(*car);
    car->AddComponent<BoxCollider>(CAR_BOX);
    cars[i] = car->AddComponent<TrapTrain>();
    cars[i]->index = i + 1;
    // Copied, not moved, because all three cars need the path. The copies refer to the same
    // waypoint objects.
    cars[i]->posDirect = path;
    if (i == 0) spacing = cars[0]->SpacingFromSprite();
    // Lined up as they will stand when they set off.
    car->transform()->SetPosition(start + heading * (spacing * float(i)));
  }
  // The cars were placed forwards along the heading, so train1 is the rearmost and train3 the one
  // nearest the second waypoint. With a spacing of 1.3 they stand 0, 1.3 and 2.6 from the start.
  parent->train1 = cars[0];
  parent->train2 = cars[1];
  parent->train3 = cars[2];

  // The trigger spans the lined-up cars and the air above them.
  holder.layer = Layers::TRIGGER;
  // At a spacing of 1.3 the cars cover 2.6 + 1.2 = 3.8 and the span is 4.9, which leaves 0.55 over
  // at each end.
  const float span = spacing * 3 + 1;
  auto* box = holder.AddComponent<BoxCollider>(Vec2(span, TRAIN_TRIGGER_HEIGHT));
  box->isTrigger = true;
  // One spacing ahead of the start is the middle car, hence the middle of the train.
  const Vec3 centre = start + heading * spacing;
  const Vec3 local = centre - holder.transform()->position();
  // Lifts the box so that its bottom is level with the cars' undersides: 1.5 - 0.35 = 1.15 up,
  // reaching from 0.35 below the cars' centres to 2.65 above.
  box->offset = {local.x, local.y + TRAIN_TRIGGER_HEIGHT / 2 - CAR_BOX.y / 2};
  return parent;
}

TrapFire* BuildFireJet(GameObject& holder, TrapFire::TypeStart type) {
  holder.AddComponent<HazardName>()->what = FIRE_JET_NAME;
  // Order 1 draws the base over Platform sprites left at the default order 0.
  Sprite(holder, "fire_jet_base", "Platform", 1);

  GameObject* flame = Child(holder, "fire");
  // Local positions here and for the particles, so that flame and sparks turn with the holder and
  // follow its up axis.
  flame->transform()->SetLocalPosition({0, 0.25f, 0});
  Sprite(*flame, "fire_jet_flame", "Effect");
  auto* box = Hurting<BoxCollider>(*flame, Vec2(0.6f, 1.8f));
  // Half the box's height, so the hurting area begins at the flame's origin and reaches 1.8 up
  // from it instead of extending down into the base.
  box->offset = {0, 0.9f};

  GameObject* fx = Child(holder, "fxFire");
  fx->transform()->SetLocalPosition({0, 0.25f, 0});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->SetSortingLayerName("Effect");
  // The particles start by themselves only if the jet is built burning.
  ps->playOnAwake = type == TrapFire::TypeStart::fire;
  ps->startLifetime = {0.3f, 0.5f};
  ps->startSpeed = {3.5f, 4.5f};
  ps->startSize = {0.12f, 0.22f};
  ps->startColor = Color(1.0f, 0.62f, 0.15f, 1);
  ps->spreadAngle = 10;
  ps->radius = 0.15f;
  // At 40 a second, each living 0.5 s at most, about 20 particles are alive at once, well under
  // the cap of 60.
  ps->emission.rateOverTime = 40;
  ps->maxParticles = 60;

  auto* jet = holder.AddComponent<TrapFire>();
  jet->fire = flame;
  jet->fxFire = fx;
  jet->type = type;
  return jet;
}

// Used by the builder and again when a map sets typeStart, so it must be able to replace a pose
// already set. Any value but 2 counts as 1.
void SetThornStart(TrapThorn& trap, int typeStart) {
  trap.typeStart = typeStart == 2 ? 2 : 1;
  // Without a skeleton only typeStart is recorded.
  if (Skeleton* sk = trap.skeleton()) {
    const std::string& pose = trap.typeStart == 2 ? trap.attack : trap.idle;
    sk->startingAnimation = pose;
    // The resting pose loops; the attack plays once.
    sk->startingLoop = trap.typeStart != 2;
    sk->SetAnimation(0, pose, sk->startingLoop);
  }
}

TrapThorn* BuildThornTrap(GameObject& holder, int typeStart) {
  // Comes before the Skeleton below, which asks for this kind by name. Repeating it for every trap
  // is harmless.
  RegisterTrapSkeletons();
  holder.AddComponent<HazardName>()->what = THORN_TRAP_NAME;
  auto* sk = holder.AddComponent<Skeleton>(THORN_SKELETON, "idle", true);
  sk->SetSortingLayerName("Platform");
  GameObject* thorns = Child(holder, "boxAttack");
  // Where the thorns stand out above the base.
  auto* box = Hurting<BoxCollider>(*thorns, Vec2(0.9f, 0.4f));
  // The box spans 0.25 to 0.65 above the holder.
  box->offset = {0, 0.45f};
  auto* trap = holder.AddComponent<TrapThorn>();
  trap->boxAttack = box;
  // Must follow the Skeleton and the TrapThorn, since it poses the one through the other.
  SetThornStart(*trap, typeStart);
  return trap;
}

namespace {

// --- level kinds -----------------------------------------------------------

// A polyline's (or polygon's) points; a polygon's loop is closed when asked.
std::vector<Vec3> PathOf(const LevelObjectContext& ctx, bool closeLoop) {
  std::vector<Vec3> out;
  for (Vec2 p : ctx.object.WorldPoints(ctx.map)) out.push_back({p.x, p.y, 0});
  // Repeating the first point closes the loop: a polygon of four corners gives five points, the
  // last equal to the first. Polylines stay open even when closing is asked for.
  if (closeLoop && !ctx.object.polygon.empty() && out.size() >= 2) out.push_back(out.front());
  return out;
}

// A short path is reported but still returned, so the trap is built and stands at its single point
// or at its marker.
std::vector<Vec3> CheckedPath(const LevelObjectContext& ctx, const char* what, bool closeLoop) {
  std::vector<Vec3> path = PathOf(ctx, closeLoop);
  if (path.size() < 2)
    ctx.report.Error(ctx.where, std::string("a ") + what + " needs a polyline or polygon of at least two points; it stays put");
  return path;
}

// Properties of a behaviour on a part under the marker.
template <class C>
void ChildField(const std::string& component, const std::string& name, Kind kind,
                std::function<bool(C&, const TiledProperty&)> set) {
  // The lookup starts from the marker and searches its children. It passes the component on as
  // void*, and the cast back is valid because finder and setter share the same C.
  LevelObjectRegistry::RegisterComponentField(
      component, [](GameObject& g) -> void* { return g.GetComponentInChildren<C>(true); }, name, kind,
      [set](void* c, const TiledProperty& p) { return set(*static_cast<C*>(c), p); });
}

// A speed or a time: finite and above 0.
std::optional<float> Positive(const TiledProperty& p) {
  auto v = LevelObjectRegistry::FloatValue(p);
  if (!v || *v <= 0) return std::nullopt;
  return v;
}

template <class C>
bool SetSpeed(C& c, const TiledProperty& p) {
  // A refused value returns false and leaves the speed as it was.
  auto v = Positive(p);
  if (!v) return false;
  c.speedMove = *v;
  return true;
}

// The lambda runs during static initialisation, and the constant exists only to trigger it.
// Nothing calls this registration by name, so the kinds exist only in a program that links this
// file in.
const bool registered = [] {
  LevelObjectRegistry::RegisterType("saw", [](GameObject& g, const LevelObjectContext& ctx) {
    BuildSawBlade(g, CheckedPath(ctx, "saw", false));
  });
  // The only kind that closes its polygon, so the trap's path leads back to its first corner.
  LevelObjectRegistry::RegisterType("trapRectangle", [](GameObject& g, const LevelObjectContext& ctx) {
    BuildTrapMoveRectangle(g, CheckedPath(ctx, "rectangle trap", true));
  });
  LevelObjectRegistry::RegisterType("train", [](GameObject& g, const LevelObjectContext& ctx) {
    BuildTrain(g, CheckedPath(ctx, "train", false));
  });
  LevelObjectRegistry::RegisterType("fireJet", [](GameObject& g, const LevelObjectContext&) { BuildFireJet(g); });
  LevelObjectRegistry::RegisterType("thornTrap", [](GameObject& g, const LevelObjectContext&) { BuildThornTrap(g); });

  ChildField<SawBlade>("SawBlade", "speedMove", Kind::Float, SetSpeed<SawBlade>);
  ChildField<TrapMoveRectangle>("TrapMoveRectangle", "speedMove", Kind::Float, SetSpeed<TrapMoveRectangle>);
  // The train's speed is every car's.
  LevelObjectRegistry::Fields<TrapTrainParent>("TrapTrain").Custom(
      "speedMove", Kind::Float, [](TrapTrainParent& t, const TiledProperty& p) {
        // Maps write this under "TrapTrain", but the component found is the holder's
        // TrapTrainParent, which passes the speed on. All cars get the same value, or their
        // spacing would change on the way.
        auto v = Positive(p);
        if (!v) return false;
        for (TrapTrain* car : {t.train1.get(), t.train2.get(), t.train3.get()})
          if (car) car->speedMove = *v;
        return true;
      });
  // 0 starts burning, 1 starts off.
  LevelObjectRegistry::Fields<TrapFire>("TrapFire").Custom("type", Kind::Int, [](TrapFire& f, const TiledProperty& p) {
    auto v = LevelObjectRegistry::IntValue(p);
    // The range is checked before the cast, so no number outside the two start types becomes a
    // TypeStart.
    if (!v || *v < 0 || *v > 1) return false;
    f.type = TrapFire::TypeStart(*v);
    return true;
  });
  LevelObjectRegistry::Fields<TrapThorn>("TrapThorn")
      .Custom("timerAttack", Kind::Float,
              [](TrapThorn& t, const TiledProperty& p) {
                auto v = Positive(p);
                if (!v) return false;
                t.timerAttack = *v;
                return true;
              })
      .Custom("typeStart", Kind::Int, [](TrapThorn& t, const TiledProperty& p) {
        auto v = LevelObjectRegistry::IntValue(p);
        // Refused here because SetThornStart would quietly turn a 3 into 1.
        if (!v || *v < 1 || *v > 2) return false;
        // Goes through SetThornStart rather than setting the field, because the trap was already
        // posed when it was built and the skeleton has to change too.
        SetThornStart(t, int(*v));
        return true;
      });
  return true;
}();

}  // namespace
