// The platforms' object trees, their templates and their level-file types
// with the fields that custom properties set.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelObjectRegistry.h"
#include "world/Box.h"
#include "world/Collapsed.h"
#include "world/MotorNormal.h"
#include "world/MovingPlatform.h"
#include "world/PlatformMotor.h"
#include "world/PlatformMultiple.h"
#include "world/PlatformMutil.h"
#include "world/RotateMotor.h"
#include "world/StandDestroyBlock.h"
#include "world/Trampoline.h"
#include "world/Zigzag.h"
#include "world/ZigzagUtils.h"
#include "world/pHorizontal.h"
#include "world/platforms.h"

using namespace engine;
using Kind = LevelObjectRegistry::FieldKind;

namespace Platforms {

namespace {

// Builds the platforms' object trees and registers them as templates and as level-file types. Most
// builders start from Slab, which gives a root or a child its look, kinematic body and solid box,
// and then add the script that moves it. Static initialisation at the end registers the builders
// and the property setters; the setters change components that a builder has already made. The
// elevator is the special case: its level type sizes the column from the placed rectangle, and its
// "type" property moves the loop box again.
constexpr int HERO_MASK = 1 << Layers::HERO;

SpriteRenderer* Sprite(GameObject& g, const std::string& name, int order = 0) {
  auto* sr = g.AddComponent<SpriteRenderer>(name);
  sr->SetSortingLayerName("Platform");
  sr->sortingOrder = order;
  return sr;
}

void AsPlatform(GameObject& g) {
  g.tag = Tags::PLATFORM;
  g.layer = Layers::PLATFORM;
}

// A body the platform's own code moves (by its transform), never gravity.
RigidBody* Kinematic(GameObject& g) {
  auto* rb = g.AddComponent<RigidBody>();
  rb->bodyType = BodyType::Kinematic;
  // Keeps contacts from tipping the platform; the hinged platform lifts this again after calling
  // here.
  rb->constraints = RigidbodyConstraints::FreezeRotation;
  return rb;
}

// A solid slab with its look and a moved body.
void Slab(GameObject& g, const std::string& sprite, Vec2 size) {
  AsPlatform(g);
  Sprite(g, sprite);
  Kinematic(g);
  g.AddComponent<BoxCollider>(size);
}

std::shared_ptr<const AnimatorController> TrampolineController() {
  // Built once on first use and shared by the trampolines; being const, it holds no state of a
  // single one.
  static std::shared_ptr<const AnimatorController> c = [] {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("isStart", AnimatorParameterType::Bool);
    ctl->AddState("idle", AnimationClip({"trampoline_0"}, 1, true));
    // Pressed, then the spring gives: the hero goes up at the give.
    ctl->AddState("press", AnimationClip({"trampoline_1", "trampoline_2", "trampoline_1"}, 0.3f, true,
                                         {{0.2f, "PlayerJumpHeight"}}));
    ctl->AddTransition("idle", "press", {{AnimatorConditionMode::If, "isStart"}});
    ctl->AddTransition("press", "idle", {{AnimatorConditionMode::IfNot, "isStart"}});
    return ctl;
  }();
  return c;
}

}  // namespace

void BuildMovingPlatform(GameObject& root, int type) {
  Slab(root, "platform_moving", PLATFORM_SIZE);
  auto* m = root.AddComponent<MovingPlatform>();
  // The clamp keeps the cast within the enumeration: 7 becomes 2 and -1 becomes 0.
  m->typePlaform = MovingPlatform::TypePlaform(std::clamp(type, 0, 2));
}

// Platforms hang downward from the root, the first one at the root itself: four at a spacing of
// 2.5 lie at 0, -2.5, -5 and -7.5. Fewer than two are raised to two, and a type other than down
// counts as up.
void BuildElevator(GameObject& root, int type, int count, float spacing) {
  count = std::max(2, count);
  auto* mutil = root.AddComponent<PlatformMutil>();
  mutil->type = type == PlatformMutil::down ? PlatformMutil::down : PlatformMutil::up;
  for (int i = 0; i < count; ++i) {
    GameObject* p = GameObject::Create("platform" + std::to_string(i), root.transform());
    p->transform()->SetLocalPosition({0, -i * spacing, 0});
    Slab(*p, "platform_lift", LIFT_SIZE);
    p->AddComponent<PlatformMultiple>();
    // The list runs from top to bottom. The "type" setter below relies on this when it takes
    // front() as the highest platform and back() as the lowest.
    mutil->posPlatform.push_back(p->transform());
  }
  // The loop point: above the top for a rising column (reached after one
  // unit of travel), below the bottom for a sinking one (placed at start).
  GameObject* box = GameObject::Create("mutil", root.transform());
  box->tag = Tags::MUTIL;
  const float boxH = 0.1f;
  // For a rising column the lower edge of the box is exactly 1 above the upper edge of the first
  // platform, hence the two half heights. For a sinking one its centre is 1 below the last
  // platform's: four at 2.5 give -8.5.
  float y = mutil->type == PlatformMutil::up ? 1 + LIFT_SIZE.y / 2 + boxH / 2 : -(count - 1) * spacing - 1;
  box->transform()->SetLocalPosition({0, y, 0});
  auto* b = box->AddComponent<BoxCollider>(Vec2{LIFT_SIZE.x + 0.2f, boxH});
  b->isTrigger = true;
  // Kept so that a later change of direction can move the box.
  mutil->box = b;
}

void BuildWheel(GameObject& root) {
  // Order -1 draws the wheel behind its seats, which use 0.
  Sprite(root, "wheel", -1);
  auto* w = root.AddComponent<RotateMotor>();
  // Pointers to the four separate fields let one loop fill them. Both arrays share the order
  // right, top, left, bottom, so motor1 is the right seat and the numbers go counterclockwise.
  Ref<Transform>* seats[] = {&w->motor1, &w->motor2, &w->motor3, &w->motor4};
  const Vec3 at[] = {{WHEEL_RADIUS, 0, 0}, {0, WHEEL_RADIUS, 0}, {-WHEEL_RADIUS, 0, 0}, {0, -WHEEL_RADIUS, 0}};
  for (int i = 0; i < 4; ++i) {
    GameObject* s = GameObject::Create("motor" + std::to_string(i + 1), root.transform());
    s->transform()->SetLocalPosition(at[i]);
    Slab(*s, "wheel_seat", SEAT_SIZE);
    s->AddComponent<PlatformMotor>();
    *seats[i] = s->transform();
  }
}

void BuildZigzag(GameObject& root) {
  Slab(root, "platform_zigzag", LIFT_SIZE);
  root.AddComponent<Zigzag>();
}

void BuildShuttle(GameObject& root) {
  Slab(root, "platform_shuttle", PLATFORM_SIZE);
  root.AddComponent<pHorizontal>();
}

void BuildBoxLift(GameObject& root) {
  Slab(root, "box_lift", {1, 1});
  root.AddComponent<Box>();
}

void BuildTiltPlatform(GameObject& root) {
  AsPlatform(root);
  Sprite(root, "platform_tilt");
  Kinematic(root);
  root.AddComponent<BoxCollider>(TILT_SIZE);
  // Where the hero counts as standing on it.
  auto* zone = root.AddComponent<BoxCollider>(Vec2{TILT_SIZE.x, 1});
  // The zone is as wide as the slab and covers y from 0.1 to 1.1 above the root's centre. It is a
  // trigger, so it detects the hero without holding him up; the first box does that.
  zone->offset = {0, 0.6f};
  zone->isTrigger = true;
  root.AddComponent<MotorNormal>();
}

void BuildHingedPlatform(GameObject& root) {
  AsPlatform(root);
  Sprite(root, "platform_hinge");
  auto* rb = Kinematic(root);
  rb->constraints = RigidbodyConstraints::None;  // it turns about its hinge
  root.AddComponent<BoxCollider>(HINGE_SIZE);
  auto* h = root.AddComponent<HingeJoint>();
  // The anchor is the middle of the left edge, so the plank would swing down on its right side.
  // The joint starts disabled and the body kinematic, so the plank hangs still until both are
  // changed.
  h->anchor = {-HINGE_SIZE.x / 2, 0};
  h->SetEnabled(false);
  root.AddComponent<Collapsed>();
}

void BuildCrumblingBlock(GameObject& root) {
  AsPlatform(root);
  Sprite(root, "crumble_block");
  auto* box = root.AddComponent<BoxCollider>(Vec2{1, 1});
  // Half the box's height is taken off, so its upper edge lies exactly at PROBE_TOP. The
  // trampoline does the same with 0.25 for its 0.5 height; a new height needs a new offset.
  box->offset = {0, PROBE_TOP - 0.5f};
  auto* b = root.AddComponent<StandDestroyBlock>();
  // These are the pictures after the intact "crumble_block" set above, in order.
  b->sprs = {"crumble_block_1", "crumble_block_2"};
  b->lmPlayer = HERO_MASK;
}

void BuildTrampoline(GameObject& root) {
  AsPlatform(root);
  auto* box = root.AddComponent<BoxCollider>(Vec2{1, 0.5f});
  box->offset = {0, PROBE_TOP - 0.25f};
  auto* sr = Sprite(root, "trampoline_0");
  auto* anim = root.AddComponent<Animator>(TrampolineController());
  // The animator shows its frames through this renderer, so the sprite has to exist before it.
  anim->renderer = sr;
  auto* t = root.AddComponent<Trampoline>();
  t->lmPlayer = HERO_MASK;
  t->anim = anim;
}

namespace {

struct Kind_ {
  const char* name;
  void (*build)(GameObject&);
};

// Registration takes builders with a single argument, so this and the next function fix the
// others.
void BuildVertical(GameObject& g) { BuildMovingPlatform(g, MovingPlatform::platform_vertical); }
void BuildPointElevator(GameObject& g) { BuildElevator(g, PlatformMutil::up, ELEVATOR_PLATFORMS, ELEVATOR_SPACING); }

// Reads an enumeration member by its number.
template <class C, class E>
auto EnumField(E C::*member, int max) {
  // Captured by value, because the setter is called long after EnumField has returned. With max 2
  // the numbers 0, 1 and 2 are accepted; 3, -1 or an unreadable value returns false and leaves the
  // member alone.
  return [member, max](C& c, const TiledProperty& p) {
    auto v = LevelObjectRegistry::IntValue(p);
    if (!v || *v < 0 || *v > max) return false;
    c.*member = static_cast<E>(*v);
    return true;
  };
}

const bool registered = [] {
  const Kind_ kinds[] = {
      {"movingPlatform", BuildVertical},  {"wheel", BuildWheel},
      {"zigzag", BuildZigzag},            {"shuttle", BuildShuttle},
      {"boxLift", BuildBoxLift},          {"tiltPlatform", BuildTiltPlatform},
      {"hingedPlatform", BuildHingedPlatform}, {"crumblingBlock", BuildCrumblingBlock},
      {"trampoline", BuildTrampoline},    {"elevator", BuildPointElevator},
  };
  for (const Kind_& k : kinds) {
    Resources::RegisterTemplate(std::string(PREFIX) + k.name, k.build);
    // The elevator still gets its template above, but its level type needs the object's rectangle
    // and is registered separately below.
    if (std::string(k.name) == "elevator") continue;
    // The function pointer is copied into the lambda, since k and the table are gone once this
    // initialiser ends.
    LevelObjectRegistry::RegisterType(k.name, [build = k.build](GameObject& g, const LevelObjectContext&) { build(g); });
  }
  // An elevator's column fills its rectangle: platforms about 2.5 apart, at
  // least two. A point object gets four.
  LevelObjectRegistry::RegisterType("elevator", [](GameObject& g, const LevelObjectContext& ctx) {
    Vec2 size = ctx.object.WorldSize(ctx.map);
    // A point object has no height to fill, so it takes the default column, hanging down from the
    // object.
    if (size.y <= 0) {
      BuildElevator(g, PlatformMutil::up, ELEVATOR_PLATFORMS, ELEVATOR_SPACING);
      return;
    }
    // The count is rounded first and the spacing then stretched to fit the height exactly. With a
    // spacing of 2.5, a height of 10 gives 4 platforms 2.5 apart, and a height of 6 gives 2
    // platforms 3 apart. A very low rectangle still gets two.
    int count = std::max(2, int(std::lround(size.y / ELEVATOR_SPACING)));
    float spacing = size.y / count;
    BuildElevator(g, PlatformMutil::up, count, spacing);
    // The builder hangs the column below the root, so it is raised until it is centred there. For
    // height 10 and spacing 2.5 the shift is 3.75, giving 3.75, 1.25, -1.25 and -3.75.
    for (const Ref<Transform>& p : g.GetComponent<PlatformMutil>()->posPlatform)
      p->SetLocalPosition(p->localPosition() + Vec3{0, (size.y - spacing) / 2, 0});
    // The loop box moves by the same amount; otherwise its distance to the column's end would
    // change.
    for (Transform* c : g.transform()->children())
      if (c->gameObject()->tag == Tags::MUTIL) c->SetLocalPosition(c->localPosition() + Vec3{0, (size.y - spacing) / 2, 0});
  });

  // The strings are the names level files use, odd spelling included, so renaming one breaks
  // existing levels.
  LevelObjectRegistry::Fields<MovingPlatform>("MovingPlatform")
      .Custom("typePlaform", Kind::Int, EnumField(&MovingPlatform::typePlaform, 2))
      .Bool("isFalling", &MovingPlatform::isFalling)
      .Float("posX", &MovingPlatform::posX)
      .Float("speed", &MovingPlatform::speed);
  LevelObjectRegistry::Fields<PlatformMutil>("PlatformMutil")
      .Custom("type", Kind::Int, [](PlatformMutil& m, const TiledProperty& p) {
        auto v = LevelObjectRegistry::IntValue(p);
        if (!v || *v < 0 || *v > 1) return false;
        m.type = PlatformMutil::TypeMove(*v);
        // The loop box sits at the end the column moves toward.
        if (BoxCollider* b = m.box.get()) {
          // Positions are read from the platforms as they now stand, so this also holds for a
          // column shifted to fit its rectangle. The list has at least two entries, as
          // BuildElevator ensures. The 0.05 is half the box's height of 0.1 there and must change
          // with it.
          Transform* first = m.posPlatform.front().get();
          Transform* last = m.posPlatform.back().get();
          Vec3 at = m.type == PlatformMutil::up ? first->localPosition() + Vec3{0, 1 + LIFT_SIZE.y / 2 + 0.05f, 0}
                                                : last->localPosition() - Vec3{0, 1, 0};
          b->transform()->SetLocalPosition(at);
        }
        return true;
      })
      .Float("speedMove", &PlatformMutil::speedMove);
  LevelObjectRegistry::Fields<Zigzag>("Zigzag").Bool("isLeft", &Zigzag::isLeft).Float("speed", &Zigzag::speed);
  LevelObjectRegistry::Fields<pHorizontal>("pHorizontal")
      .Float("posX", &pHorizontal::posX)
      .Float("speedMove", &pHorizontal::speedMove)
      .Custom("typeMove", Kind::Int, EnumField(&pHorizontal::typeMove, 2))
      .Float("issRound", &pHorizontal::issRound);
  LevelObjectRegistry::Fields<Box>("Box")
      .Custom("dir", Kind::Int, EnumField(&Box::dir, 1))
      .Float("distance", &Box::distance)
      .Float("speed", &Box::speed);
  LevelObjectRegistry::Fields<HingeJoint>("HingeJoint").Custom("anchorX", Kind::Float, [](HingeJoint& h, const TiledProperty& p) {
    auto v = LevelObjectRegistry::FloatValue(p);
    if (!v) return false;
    // Only x is replaced; y stays at the 0 set by the builder, so the hinge can slide along the
    // plank but not leave its middle line.
    h.anchor.x = *v;
    return true;
  });
  LevelObjectRegistry::Fields<StandDestroyBlock>("StandDestroyBlock").Float("timeChange", &StandDestroyBlock::timeChange);
  return true;
}();

}  // namespace

}  // namespace Platforms
