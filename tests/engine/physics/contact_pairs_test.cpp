// Which pairs of bodies make solid contacts, trigger contacts or nothing.
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

// Checks which pairs of colliders touch, who hears of it and what the collision reports. The
// parameterised test overlaps two parties, steps the world and compares both contact logs with the
// table at the end of the suite. In that table a solid contact needs at least one dynamic party, a
// trigger contact needs at least one dynamic or kinematic party, and a bare collider counts like a
// static body. Two further tests cover colliders on child objects and the touching queries.
enum class Kind { Dynamic, Kinematic, Static, Bare };  // Bare: a collider with no body anywhere
enum class Expect { Nothing, Solid, Trigger };

struct PairCase {
  Kind a, b;
  bool bIsTrigger;
  Expect expect;
};

// Bare falls to the default, so each path returns a name.
std::string Name(Kind k) {
  switch (k) {
    case Kind::Dynamic: return "Dynamic";
    case Kind::Kinematic: return "Kinematic";
    case Kind::Static: return "Static";
    default: return "Bare";
  }
}

class ContactPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  // Makes a party with a 1 x 1 box. A bare one gets no body on itself, and having no parent it
  // finds none above either.
  GameObject* Party(const std::string& name, Kind k, Vec2 pos, bool trigger) {
    GameObject* g = Make(name, pos);
    if (k != Kind::Bare) {
      BodyType t = k == Kind::Dynamic ? BodyType::Dynamic : k == Kind::Kinematic ? BodyType::Kinematic : BodyType::Static;
      Body(g, t, 0);
    }
    Box(g, {1, 1}, trigger);
    return g;
  }
};

TEST_P(ContactPairs, OverlappingPairGetsTheRightCallbacks) {
  const PairCase& pc = GetParam();
  auto* a = Party("a", pc.a, {0, 0}, false);
  // Centres 0.6 apart with boxes 1 high overlap by 0.4 from the start, so no party has to move to
  // make contact. Only b can be the trigger.
  auto* b = Party("b", pc.b, {0, 0.6f}, pc.bIsTrigger);
  auto* logA = a->AddComponent<ContactLog>();
  auto* logB = b->AddComponent<ContactLog>();
  Steps(3);
  switch (pc.expect) {
    case Expect::Nothing:
      // The message is evaluated only when the check fails, so front() is never called on an empty
      // list.
      EXPECT_TRUE(logA->events.empty()) << logA->events.front();
      EXPECT_TRUE(logB->events.empty()) << logB->events.front();
      break;
    case Expect::Solid:
      EXPECT_EQ(logA->Count("CollisionEnter:b"), 1);
      EXPECT_EQ(logB->Count("CollisionEnter:a"), 1);
      EXPECT_EQ(logA->CountPrefix("Trigger") + logB->CountPrefix("Trigger"), 0);
      break;
    case Expect::Trigger:
      EXPECT_EQ(logA->Count("TriggerEnter:b"), 1);
      EXPECT_EQ(logB->Count("TriggerEnter:a"), 1);
      // Tied to Steps(3) above: the first step gives the enter, the other two a stay each.
      EXPECT_EQ(logA->Count("TriggerStay:b"), 2);  // every step after the enter
      EXPECT_EQ(logB->Count("TriggerStay:a"), 2);
      EXPECT_EQ(logA->CountPrefix("Collision") + logB->CountPrefix("Collision"), 0);
      break;
  }
}

// Built from the inputs alone, without the expected result. GoogleTest needs unique names within a
// suite, so a row repeating both kinds and the trigger flag would clash even with another
// expectation.
std::string CaseName(const PairCase& c) {
  return Name(c.a) + "_" + Name(c.b) + (c.bIsTrigger ? "_Trigger" : "_Solid");
}
// Failure messages name the case.
void PrintTo(const PairCase& c, std::ostream* os) { *os << CaseName(c); }

// Order matters for trigger rows, since the flag belongs to the second party: Kinematic, Static
// has a static trigger, while Static, Kinematic has a kinematic one. When adding a kind, add rows
// both with and without the trigger.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, ContactPairs,
    ::testing::Values(PairCase{Kind::Dynamic, Kind::Dynamic, false, Expect::Solid},
                      PairCase{Kind::Dynamic, Kind::Kinematic, false, Expect::Solid},
                      PairCase{Kind::Dynamic, Kind::Static, false, Expect::Solid},
                      PairCase{Kind::Dynamic, Kind::Bare, false, Expect::Solid},
                      PairCase{Kind::Kinematic, Kind::Kinematic, false, Expect::Nothing},
                      PairCase{Kind::Kinematic, Kind::Static, false, Expect::Nothing},
                      PairCase{Kind::Static, Kind::Static, false, Expect::Nothing},
                      PairCase{Kind::Bare, Kind::Bare, false, Expect::Nothing},
                      PairCase{Kind::Dynamic, Kind::Dynamic, true, Expect::Trigger},
                      PairCase{Kind::Dynamic, Kind::Kinematic, true, Expect::Trigger},
                      PairCase{Kind::Dynamic, Kind::Static, true, Expect::Trigger},
                      PairCase{Kind::Kinematic, Kind::Kinematic, true, Expect::Trigger},
                      PairCase{Kind::Kinematic, Kind::Static, true, Expect::Trigger},
                      PairCase{Kind::Kinematic, Kind::Bare, true, Expect::Trigger},
                      PairCase{Kind::Static, Kind::Kinematic, true, Expect::Trigger},
                      PairCase{Kind::Static, Kind::Static, true, Expect::Nothing},
                      PairCase{Kind::Bare, Kind::Bare, true, Expect::Nothing}),
    [](const auto& info) { return CaseName(info.param); });

// The behaviours of the body's object hear about contacts of colliders on
// its children, and the collision names the other party.
TEST_F(PhysicsTest, BodyObjectHearsContactsOfChildColliders) {
  Ground();
  auto* hero = Make("hero", {0, 1});
  Body(hero, BodyType::Dynamic);
  // The only collider is above the hero's origin, its bottom at 1 + 0.7 - 0.1 = 1.6, so the hero
  // sinks below the ground line before the feet land.
  auto* feet = Make("feet", {0, 0.7f}, hero->transform());
  Box(feet, {0.5f, 0.2f});
  auto* heroLog = hero->AddComponent<ContactLog>();
  auto* feetLog = feet->AddComponent<ContactLog>();
  Steps(60);
  EXPECT_EQ(heroLog->Count("CollisionEnter:ground"), 1);
  EXPECT_EQ(feetLog->Count("CollisionEnter:ground"), 1);
  // Stops the test here if nothing was recorded, since front() needs an element.
  ASSERT_FALSE(heroLog->collisions.empty());
  const Collision& c = heroLog->collisions.front();
  // Seen from the listener, otherCollider is its own side, here the child's, and collider belongs
  // to the other party.
  EXPECT_EQ(c.otherCollider, feet->GetComponent<Collider>());
  EXPECT_EQ(c.collider->gameObject()->name, "ground");
  EXPECT_NEAR(c.normal.x, 0, 0.01f);
  EXPECT_NEAR(c.normal.y, 1, 0.01f);  // pushes the hero up, away from the ground
  EXPECT_GT(c.contactCount(), 0);
  // The ground's velocity minus the hero's as it came down: upward.
  EXPECT_GT(c.relativeVelocity.y, 1.0f);
}

TEST_F(PhysicsTest, IsTouchingFollowsTheCallbacks) {
  auto* ground = Ground();
  ground->layer = 9;
  auto* box = Make("box", {0, 2});
  Body(box, BodyType::Dynamic);
  auto* col = Box(box);
  auto* groundCol = ground->GetComponent<Collider>();
  EXPECT_FALSE(col->IsTouching(groundCol));
  Steps(60);
  EXPECT_TRUE(col->IsTouching(groundCol));
  EXPECT_TRUE(groundCol->IsTouching(col));
  // The mask has one bit per layer: bit 9 matches the ground, bit 8 matches nothing the box
  // touches.
  EXPECT_TRUE(col->IsTouchingLayers(1 << 9));
  EXPECT_FALSE(col->IsTouchingLayers(1 << 8));
  Physics::SetLayerCollision(0, 9, false);
  // No step runs after the layer switch, so the touching state has to end at once.
  EXPECT_FALSE(col->IsTouching(groundCol));
  EXPECT_FALSE(col->IsTouchingLayers());
}

}  // namespace
}  // namespace physics_test
