// The contact hazards and the shooting hazards: their object trees, and the
// level-file kinds that place them ("trap", "chain", "fire_gun", ...), whose
// custom properties set their fields.
//
// Hazards that kill the hero at once go through his trigger hub: their
// hurting colliders are tagged "Trap" and the tree carries a HazardName for
// the event log. Hazards with a hurt test of their own (the plain trap, the
// chain, the crusher, the rolling object) stay untagged.
#include <cmath>
#include <string>

#include "world/templates_hazards.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SkeletonLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelObjectRegistry.h"
#include "world/Arrow.h"
#include "world/Ball.h"
#include "world/Canon.h"
#include "world/Chain.h"
#include "world/DestroyableObject.h"
#include "world/ExplosiveBullet.h"
#include "world/FBlock.h"
#include "world/Gun.h"
#include "world/HazardName.h"
#include "world/LaserBeam.h"
#include "world/MovingCanon.h"
#include "world/SeaBoom.h"
#include "world/StraightGun.h"
#include "world/ThreeChain.h"
#include "world/Trap.h"
#include "world/TrapBulletNoel.h"
#include "world/TrapGun.h"
#include "world/TrapIce.h"

using namespace engine;
using Kind = LevelObjectRegistry::FieldKind;

namespace {

// Builds the object trees of the level's hazards and makes them available by name. During static
// initialisation the block at the end hands the builders to Resources under a path and to the
// level registry under a short kind, then ties custom property names to component fields. A
// builder receives a root object, adds look, body, colliders and behaviour script, and fills in
// the script's references to other pieces where it has fields for them. The canons and the festive
// gun look up their bullet's template by path while being built, so those paths must be registered
// by then.
constexpr int MAP_MASK = (1 << Layers::MAP) | (1 << Layers::PLATFORM) | (1 << Layers::BLOCK);
constexpr int HERO_MASK = 1 << Layers::HERO;

// Chains: fireballs this far apart along the arm.
constexpr int CHAIN_BALLS = 5;
// With five balls the outermost sits 5 * 0.45 = 2.25 from the pivot. Neighbouring triggers of
// radius 0.18 leave a gap of 0.09, so widening the step opens holes in the arm.
constexpr float CHAIN_STEP = 0.45f;
constexpr float BALL_ROPE = 3;  // the swinging ball hangs this far below its pivot
constexpr float LASER_REACH = 6;
constexpr int FESTIVE_MUZZLES = 8;
constexpr float FESTIVE_MUZZLE_RADIUS = 0.6f;

std::string Path(const char* kind) { return std::string(HAZARD_PREFIX) + kind; }

// The position is relative to the parent, so the piece follows when the parent moves or turns. A
// zero angle is skipped because a new child needs no turning.
GameObject* Child(GameObject& parent, const std::string& name, Vec3 local = {}, float rotZ = 0) {
  GameObject* g = GameObject::Create(name, parent.transform());
  g->transform()->SetLocalPosition(local);
  if (rotZ != 0) g->transform()->SetLocalEulerAngles({0, 0, rotZ});
  return g;
}

// Returns the renderer so that a builder can hide it or hand it to an Animator or a script.
SpriteRenderer* Sprite(GameObject& g, const std::string& sprite, const char* sortingLayer = "Enemy", int order = 0) {
  auto* sr = g.AddComponent<SpriteRenderer>(sprite);
  sr->SetSortingLayerName(sortingLayer);
  sr->sortingOrder = order;
  return sr;
}

RigidBody* Kinematic(GameObject& g) {
  auto* b = g.AddComponent<RigidBody>();
  b->bodyType = BodyType::Kinematic;
  return b;
}

CircleCollider* CircleTrigger(GameObject& g, float r) {
  auto* c = g.AddComponent<CircleCollider>(r);
  c->isTrigger = true;
  return c;
}

BoxCollider* BoxTrigger(GameObject& g, Vec2 size, Vec2 offset = {}) {
  auto* b = g.AddComponent<BoxCollider>(size);
  b->offset = offset;
  b->isTrigger = true;
  return b;
}

// Marks a tree as one that kills through the hero's trigger hub, by name.
void KillsAs(GameObject& root, const char* what) { root.AddComponent<HazardName>()->what = what; }

// A deadly piece the hub reacts to.
GameObject* TrapPiece(GameObject& parent, const std::string& name, Vec3 local, int layer = Layers::CONTACT_HAZARD) {
  // The tag is what makes the piece deadly to the hub; the layer only sorts it among contact
  // hazards or, for StraightShot, enemy shots. The caller still adds the collider, and names the
  // root with KillsAs.
  GameObject* g = Child(parent, name, local);
  g->tag = Tags::TRAP;
  g->layer = layer;
  return g;
}

// ------------------------------------------------------------- contact hazards

void BuildTrap(GameObject& root) {
  root.layer = Layers::CONTACT_HAZARD;
  Sprite(root, "hazard_spikes", "Platform");
  Kinematic(root);  // so a hero standing still on it is seen too
  // The box covers y from -0.45 to -0.05, the lower half of the cell, so the hero has to come down
  // onto the spikes to touch it.
  BoxTrigger(root, {0.9f, 0.4f}, {0, -0.25f});
  root.AddComponent<Trap>();
}

// A row of fireballs from the pivot outward along +x.
void FireballArm(GameObject& root, float angle, bool tagged) {
  // The angle goes on the arm and the balls are laid along the arm's own x, so no trigonometry is
  // needed here. At 120 degrees the first ball, local (0.45, 0), ends up near (-0.23, 0.39) from
  // the pivot.
  GameObject* arm = Child(root, "arm", {}, angle);
  for (int i = 1; i <= CHAIN_BALLS; ++i) {
    GameObject* ball = Child(*arm, "fireball", {i * CHAIN_STEP, 0, 0});
    ball->layer = Layers::CONTACT_HAZARD;
    // Chain does its own hurt test and passes false; the three-armed hub passes true, because its
    // balls kill through the hero's trigger hub. Tagging the plain chain's balls would make the
    // hub react to them as well.
    if (tagged) ball->tag = Tags::TRAP;
    Sprite(*ball, "chain_fireball");
    CircleTrigger(*ball, 0.18f);
  }
}

void BuildChain(GameObject& root) {
  root.layer = Layers::CONTACT_HAZARD;
  Kinematic(root);  // its fireballs move with it, and their contacts reach the chain
  Sprite(root, "chain_pivot", "Enemy", 1);
  FireballArm(root, 0, false);
  root.AddComponent<Chain>();
}

// The hub of three arms.
void BuildChainHub(GameObject& root) {
  root.layer = Layers::CONTACT_HAZARD;
  Kinematic(root);
  Sprite(root, "chain_pivot", "Enemy", 1);
  // Arms at 0, 120 and 240 degrees, fifteen tagged fireballs in all, under one kinematic root, so
  // turning the root turns the whole hub.
  for (int i = 0; i < 3; ++i) FireballArm(root, i * 120.0f, true);
  KillsAs(root, "chain3");
  root.AddComponent<ThreeChain>();
}

// The root is the pivot and the ball hangs 3 below it, so rotating the root swings rope and ball
// together. The rope is centred at half that length, -1.5, to reach from one to the other. The
// sorting orders draw the rope behind the pivot and the ball in front of both.
void BuildBall(GameObject& root) {
  Kinematic(root);
  Sprite(root, "chain_pivot", "Enemy", 1);
  GameObject* rope = Child(root, "rope", {0, -BALL_ROPE / 2, 0});
  Sprite(*rope, "ball_rope", "Enemy", 0);
  GameObject* ball = TrapPiece(root, "ball", {0, -BALL_ROPE, 0});
  Sprite(*ball, "spike_ball", "Enemy", 2);
  CircleTrigger(*ball, 0.45f);
  KillsAs(root, "ball");
  root.AddComponent<Ball>();
}

// The icicle starts unseen and harmless: renderer and trigger are both disabled. TrapIce receives
// sprite, box and body, so its fields must be filled here for it to reach them. The tag sits on
// the root itself because the root is the deadly piece.
void BuildIcicle(GameObject& root) {
  root.tag = Tags::TRAP;
  root.layer = Layers::CONTACT_HAZARD;
  auto* sprite = Sprite(root, "icicle");
  sprite->SetEnabled(false);
  auto* box = BoxTrigger(root, {0.4f, 0.9f});
  box->SetEnabled(false);
  auto* body = Kinematic(root);
  body->constraints = RigidbodyConstraints::FreezeRotation;
  auto* ice = root.AddComponent<TrapIce>();
  ice->sprite = sprite;
  ice->box = box;
  ice->body = body;
  KillsAs(root, "icicle");
}

void BuildCrusher(GameObject& root) {
  root.layer = FBlock::LAYER_BLOCK;
  Sprite(root, "crusher", "Platform");
  auto* body = Kinematic(root);
  body->constraints = RigidbodyConstraints::FreezeRotation;
  // Gravity does not act on a kinematic body, so this scale counts only while the body is dynamic.
  body->gravityScale = 2;
  root.AddComponent<BoxCollider>(Vec2(1, 1));
  auto* f = root.AddComponent<FBlock>();
  // The two masks keep the script's checks apart: one holds just the hero's layer, the other map,
  // platforms and blocks.
  f->lmPlayer = HERO_MASK;
  f->lmGround = MAP_MASK;
}

void BuildRolling(GameObject& root) {
  root.layer = Layers::CONTACT_HAZARD;
  Sprite(root, "rolling_log");
  auto* body = root.AddComponent<RigidBody>();
  body->constraints = RigidbodyConstraints::FreezeRotation;  // its turning is drawn, not simulated
  auto* solid = root.AddComponent<CircleCollider>(0.42f);
  solid->material.friction = 0;
  CircleTrigger(root, 0.48f);
  root.AddComponent<DestroyableObject>();
}

std::shared_ptr<const AnimatorController> SeaBombController() {
  // The controller is built on the first call and then shared by each bomb. It is const, so what
  // one bomb plays must live in its Animator and not here.
  static std::shared_ptr<const AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle", {{"sea_bomb"}, 1, true});
    c->AddState("explosive", {{"sea_bomb_explosive", "sea_bomb_blast"}, 0.5f, false});
    c->AddParameter("isExplosive", AnimatorParameterType::Bool);
    // No transition leads back out of "explosive", so once entered it is the end state.
    c->AddTransition("idle", "explosive", {{AnimatorConditionMode::If, "isExplosive"}});
    return c;
  }();
  return shared;
}

void BuildSeaBomb(GameObject& root) {
  // This one has its own tag instead of the Trap tag and carries no HazardName, so it stands apart
  // from the hazards that kill through the Trap tag.
  root.tag = Tags::SEA_BOMB;
  root.layer = Layers::BOSS_STONE;
  auto* sprite = Sprite(root, "sea_bomb");
  CircleTrigger(root, 0.42f);
  auto* anim = root.AddComponent<Animator>(SeaBombController());
  anim->renderer = sprite;
  root.AddComponent<SeaBoom>();
}

// Just a sign: it has no collider or body, so nothing can bump into it or trigger it.
void BuildArrow(GameObject& root) {
  Sprite(root, "arrow_sign", "Default");
  root.AddComponent<Arrow>();
}

// ------------------------------------------------------------ shooting hazards

// The fire gun's nozzle points along its local -x; Gun turns it up or down.
void BuildFireGun(GameObject& root) {
  Sprite(root, "fire_gun", "Platform", 1);
  GameObject* fire = TrapPiece(root, "fire", {-0.45f, 0, 0});
  // Turned by 90 degrees, the nozzle's local +y points along the root's -x. The flame box below is
  // laid along that +y, from 0.05 to 2.05, which puts it between -0.5 and -2.5 on the root's x
  // axis.
  fire->transform()->SetLocalEulerAngles({0, 0, 90});
  auto* ps = fire->AddComponent<ParticleSystem>();
  ps->startLifetime = {0.35f, 0.5f};
  ps->startSpeed = {4, 5.5f};
  ps->startSize = {0.18f, 0.32f};
  ps->startColor = Color(1, 0.55f, 0.1f, 1);
  ps->spreadAngle = 8;
  ps->radius = 0.1f;
  ps->emission.rateOverTime = 60;
  // The system starts playing at once but emits nothing until emission is enabled, so the flame
  // can be switched through this flag alone. Particles fly between 4 * 0.35 = 1.4 and 5.5 * 0.5 =
  // 2.75, roughly the length of the trigger box; change speed or lifetime and the box together.
  ps->emission.enabled = false;
  ps->playOnAwake = true;
  Kinematic(*fire);  // a flame coming on over a hero standing still burns him too
  BoxTrigger(*fire, {0.5f, 2.0f}, {0, 1.05f});
  KillsAs(root, "fire_gun");
  root.AddComponent<Gun>();
}

std::shared_ptr<const AnimatorController> CanonController() {
  static std::shared_ptr<const AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle", {{"canon"}, 1, true});
    // The clip raises "InitBullet" 0.1 s into its 0.3 s, so the animation decides when the shot
    // leaves. The event name has to match what the receiving script handles.
    c->AddState("shoot", {{"canon_fire", "canon"}, 0.3f, false, {{0.1f, "InitBullet"}}});
    c->AddParameter("isShoot", AnimatorParameterType::Bool);
    c->AddTransition("idle", "shoot", {{AnimatorConditionMode::If, "isShoot"}});
    auto& back = c->AddTransition("shoot", "idle", {{AnimatorConditionMode::IfNot, "isShoot"}});
    // The exit time lets the clip play out even if isShoot is cleared early; without it the clip
    // could be cut before the event fires. It must be a reference above, since a copy would leave
    // the stored transition unchanged.
    back.hasExitTime = true;
    return c;
  }();
  return shared;
}

// A straight shot: the root stays where it was made, the flying child
// (facing along rotZ) comes back to it at each enabling.
void StraightShot(GameObject& root, const char* sprite, float rotZ, float speed, const char* what) {
  // The moving part is a child so that the root can keep marking the starting point. At a rotZ of
  // 90 the shot's local +y looks along the root's -x, to the left.
  GameObject* shot = TrapPiece(root, "shot", {}, Layers::ENEMY_SHOT);
  shot->transform()->SetLocalEulerAngles({0, 0, rotZ});
  Sprite(*shot, sprite, "Effect");
  Kinematic(*shot);
  CircleTrigger(*shot, 0.18f);
  shot->AddComponent<ExplosiveBullet>()->speed = speed;
  KillsAs(root, what);
}

// The name passed for the event log is that of the gun, not of the bullet.
void BuildCanonBullet(GameObject& root) { StraightShot(root, "canon_ball", 90, 5, "canon"); }

void BuildCanon(GameObject& root) {
  auto* sprite = Sprite(root, "canon", "Platform", 1);
  root.AddComponent<BoxCollider>(Vec2(1, 0.8f))->offset = {0, -0.1f};
  // The muzzle lies 0.15 to the left of the solid box, whose edge is at -0.5.
  GameObject* muzzle = Child(root, "muzzle", {-0.65f, 0.1f, 0});
  auto* anim = root.AddComponent<Animator>(CanonController());
  anim->renderer = sprite;
  auto* c = root.AddComponent<Canon>();
  c->anim = anim;
  c->gBullet = muzzle->transform();
  // The path must match the kind in the table below; a renamed entry there needs the same change
  // here.
  c->gBulletPre = Resources::FindTemplate(Path("canon_bullet"));
}

void BuildMovingCanonBullet(GameObject& root) {
  root.layer = Layers::ENEMY_SHOT;
  Sprite(root, "moving_canon_bullet", "Effect");
  auto* body = root.AddComponent<RigidBody>();
  // Without gravity the bullet flies straight at whatever velocity it is given. The tree holds no
  // script to move it, so the spawner has to set that velocity.
  body->gravityScale = 0;
  body->constraints = RigidbodyConstraints::FreezeRotation;
  CircleTrigger(root, 0.15f);
}

void BuildMovingCanon(GameObject& root) {
  Sprite(root, "moving_canon_base", "Platform", 1);
  root.AddComponent<BoxCollider>(Vec2(1, 0.5f))->offset = {0, -0.2f};
  GameObject* barrel = Child(root, "barrel", {0, 0.1f, 0});
  Sprite(*barrel, "moving_canon_barrel", "Platform", 0);
  // The spawn point hangs on the barrel, not on the root, so it turns along: with the barrel at 90
  // degrees, (-0.75, 0) becomes (0, -0.75) from the barrel's centre.
  GameObject* spawn = Child(*barrel, "spawn", {-0.75f, 0, 0});
  auto* c = root.AddComponent<MovingCanon>();
  c->gGunBarrel = barrel->transform();
  c->posSpawn = spawn->transform();
  c->gBullet_ = Resources::FindTemplate(Path("moving_canon_bullet"));
}

void RegisterFestiveSkeleton() {
  // Each festive gun calls this while being built; just the first call registers the skeleton.
  if (SkeletonLibrary::Has("festive_gun")) return;
  SkeletonKind k;
  k.name = "festive_gun";
  k.parts = {{"base", PartShape::RoundRect, {1.0f, 0.35f}, {0.5f, 0.5f}, {0, -0.45f}, 0, Color32::Hex(0x2E7D32)},
             {"body", PartShape::Circle, {0.9f, 0.9f}, {0.5f, 0.5f}, {0, 0}, 0, Color32::Hex(0xD32F2F)},
             {"band", PartShape::Rect, {0.9f, 0.16f}, {0.5f, 0.5f}, {0, 0}, 0, Color32::Hex(0xFFD54F)},
             {"cap", PartShape::Circle, {0.3f, 0.3f}, {0.5f, 0.5f}, {0, 0.45f}, 0, Color32::Hex(0xFFFFFF)}};
  // Both animations end on the pose they start from, so repeating them or returning to rest shows
  // no jump.
  k.animations = {{"idle", 1.0f, {}, {{"cap", {{0, {0, 0}, 0}, {0.5f, {0, 0.04f}, 0}, {1.0f, {0, 0}, 0}}}}},
                  {"attack", 0.5f, {}, {{"body", {{0, {0, 0}, 0}, {0.25f, {0, -0.06f}, 0}, {0.5f, {0, 0}, 0}}}}}};
  SkeletonLibrary::Register(std::move(k));
}

void BuildFestiveBullet(GameObject& root) {
  root.tag = Tags::TRAP;
  root.layer = Layers::ENEMY_SHOT;
  auto* sprite = Sprite(root, "festive_bullet", "Effect");
  // Renderer and box start disabled, so a bullet is neither seen nor felt until they are enabled
  // through the references given to TrapBulletNoel.
  sprite->SetEnabled(false);
  Kinematic(root);
  auto* box = BoxTrigger(root, {0.3f, 0.3f});
  box->SetEnabled(false);
  auto* b = root.AddComponent<TrapBulletNoel>();
  b->box = box;
  b->sprite = sprite;
  KillsAs(root, "festive_gun");
}

void BuildFestiveGun(GameObject& root) {
  // Must come before the Skeleton component, which asks for the kind by name.
  RegisterFestiveSkeleton();
  auto* sk = root.AddComponent<Skeleton>("festive_gun", "idle", true);
  sk->SetSortingLayerName("Platform");
  auto* g = root.AddComponent<TrapGun>();
  g->anim = sk;
  g->bulletNoel = Resources::FindTemplate(Path("festive_bullet"));
  for (int i = 0; i < FESTIVE_MUZZLES; ++i) {
    float a = i * 360.0f / FESTIVE_MUZZLES;  // 0 is straight up
    float r = a * 3.14159265f / 180;
    // Muzzles go counterclockwise, each turned so that its local +y points outward. For i = 2 the
    // angle is 90, the position (-0.6, 0) and the muzzle faces left. The minus on the sine keeps
    // position and rotation in agreement.
    GameObject* m = Child(root, "muzzle", {-std::sin(r) * FESTIVE_MUZZLE_RADIUS, std::cos(r) * FESTIVE_MUZZLE_RADIUS, 0}, a);
    g->trapBullet.emplace_back(m->transform());
  }
}

void BuildLaser(GameObject& root) {
  Sprite(root, "laser_emitter", "Platform", 1);
  auto* line = root.AddComponent<LineRenderer>();
  line->SetSortingLayerName("Effect");
  line->startColor = Color(1, 0.15f, 0.2f, 0.9f);
  line->endColor = Color(1, 0.5f, 0.5f, 0.9f);
  line->SetPositionCount(2);
  Child(root, "end", {0, -LASER_REACH, 0});
  GameObject* vfx = Child(root, "vfx", {0, -LASER_REACH, 0});
  auto* ps = vfx->AddComponent<ParticleSystem>();
  ps->SetSortingLayerName("Effect");
  ps->startLifetime = {0.2f, 0.35f};
  ps->startSpeed = {1, 2};
  ps->startSize = {0.08f, 0.14f};
  ps->startColor = Color(1, 0.8f, 0.3f, 1);
  ps->spreadAngle = 70;
  // In world space, sparks already emitted stay where they are when the end of the beam moves.
  ps->simulationSpace = SimulationSpace::World;
  ps->emission.rateOverTime = 30;
  auto* l = root.AddComponent<LaserBeam>();
  l->lmMap = MAP_MASK;
  l->lmPlayer = HERO_MASK;
  l->trVFXEnd = vfx->transform();
  l->line = line;
}

// The straight gun fires along its local -x (to the left as placed).
void BuildStraightGun(GameObject& root) {
  Sprite(root, "straight_gun", "Platform", 1);
  StraightShot(root, "straight_bullet", 90, 4, "straight_gun");
  root.AddComponent<StraightGun>();
}

// The value itself is of no interest; initialising it runs the registrations before main uses
// them. The order of such initialisers across source files is not fixed, so both registries must
// be usable at that stage.
const bool registered = [] {
  struct Entry {
    const char* kind;
    void (*build)(GameObject&);
  };
  const Entry entries[] = {
      {"trap", BuildTrap},
      {"chain", BuildChain},
      {"chain3", BuildChainHub},
      {"ball", BuildBall},
      {"icicle", BuildIcicle},
      {"crusher", BuildCrusher},
      {"rolling", BuildRolling},
      {"sea_bomb", BuildSeaBomb},
      {"arrow", BuildArrow},
      {"fire_gun", BuildFireGun},
      {"canon_bullet", BuildCanonBullet},
      {"canon", BuildCanon},
      {"moving_canon_bullet", BuildMovingCanonBullet},
      {"moving_canon", BuildMovingCanon},
      {"festive_bullet", BuildFestiveBullet},
      {"festive_gun", BuildFestiveGun},
      {"laser", BuildLaser},
      {"straight_gun", BuildStraightGun},
  };
  for (const Entry& e : entries) {
    // "trap" becomes the template "Prefabs/Hazards/trap", and the alias lets a level file place it
    // as plain "trap".
    Resources::RegisterTemplate(Path(e.kind), e.build);
    LevelObjectRegistry::RegisterAlias(e.kind, Path(e.kind));
  }

  LevelObjectRegistry::Fields<Chain>("Chain")
      .Float("speed", &Chain::speed)
      .Bool("checkChain2", &Chain::checkChain2);
  LevelObjectRegistry::Fields<DestroyableObject>("DestroyableObject")
      .Bool("isEgg", &DestroyableObject::isEgg)
      .Bool("isBone", &DestroyableObject::isBone)
      .Float("vDir", &DestroyableObject::vDir);
  LevelObjectRegistry::Fields<Gun>("Gun").Custom("dir", Kind::Int, [](Gun& g, const TiledProperty& p) {
    auto v = LevelObjectRegistry::IntValue(p);
    // The range is checked before the cast, so a bad number is reported as false and leaves the
    // direction as it was.
    if (!v || *v < Gun::UP || *v > Gun::DOWN) return false;
    g.dir = static_cast<Gun::Direction>(*v);
    return true;
  });
  LevelObjectRegistry::Fields<MovingCanon>("MovingCanon").Float("timeToShoot", &MovingCanon::timeToShoot);
  LevelObjectRegistry::Fields<TrapGun>("TrapGun").Float("timer", &TrapGun::timer);
  LevelObjectRegistry::Fields<LaserBeam>("LaserBeam").Float("speed", &LaserBeam::speed);
  LevelObjectRegistry::Fields<StraightGun>("StraightGun")
      .Float("interval", &StraightGun::interval)
      .Custom("bulletSpeed", Kind::Float, [](StraightGun& g, const TiledProperty& p) {
        auto v = LevelObjectRegistry::FloatValue(p);
        // The speed lives on the bullet in the child "shot", not on the gun, so the setter
        // searches the tree and works only after the builder has run.
        auto* b = g.gameObject()->GetComponentInChildren<ExplosiveBullet>(true);
        if (!v || !b) return false;
        b->speed = *v;
        return true;
      });
  return true;
}();

}  // namespace
