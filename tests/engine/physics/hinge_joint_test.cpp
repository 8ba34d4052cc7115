// Hinges: a body pinned to the world or to another body turns about the pin,
// is made where it stands when enabled, and comes apart with its bodies.
#include <cmath>

#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

// A 2 x 0.2 plank whose left end is pinned, starting level.
struct Plank {
  GameObject* obj;
  RigidBody* rb;
  HingeJoint* hinge;
};

Plank MakePlank(Vec2 at, bool hingeEnabled, BodyType type = BodyType::Dynamic) {
  GameObject* g = GameObject::Create("plank");
  g->transform()->SetPosition({at.x, at.y, 0});
  auto* rb = g->AddComponent<RigidBody>();
  rb->bodyType = type;
  g->AddComponent<BoxCollider>(Vec2{2, 0.2f});
  auto* h = g->AddComponent<HingeJoint>();
  h->anchor = {-1, 0};
  h->SetEnabled(hingeEnabled);
  return {g, rb, h};
}

float Angle(const GameObject* g) {
  float z = g->transform()->eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

TEST_F(PhysicsTest, HingedPlankSwingsDownAboutItsPin) {
  Plank p = MakePlank({0, 5}, true);
  Steps(100);
  EXPECT_TRUE(p.hinge->IsConnected());
  // The pin stays where it was; the free end hangs below it.
  Vec2 pin = p.hinge->worldAnchor();
  EXPECT_NEAR(pin.x, -1, 0.05f);
  EXPECT_NEAR(pin.y, 5, 0.05f);
  Vec3 c = p.obj->transform()->position();
  EXPECT_NEAR(std::hypot(c.x + 1, c.y - 5), 1, 0.05f);  // the centre stays 1 from the pin
  EXPECT_LT(c.y, 5);
  EXPECT_LT(Angle(p.obj), -20);
  EXPECT_NEAR(p.hinge->jointAngle(), Angle(p.obj), 1);
}

// Without the hinge the same plank just falls.
TEST_F(PhysicsTest, PlankWithDisabledHingeFallsFree) {
  Plank p = MakePlank({0, 5}, false);
  Steps(50);
  EXPECT_FALSE(p.hinge->IsConnected());
  EXPECT_LT(p.obj->transform()->position().y, 2);
  EXPECT_NEAR(Angle(p.obj), 0, 0.5f);
}

// Enabling the hinge later pins the body where it stands then; a kinematic
// body made dynamic at that moment swings from there.
TEST_F(PhysicsTest, HingeEnabledLaterPinsTheBodyWhereItStands) {
  Plank p = MakePlank({3, 2}, false, BodyType::Kinematic);
  Steps(10);
  EXPECT_NEAR(p.obj->transform()->position().y, 2, 1e-4f);
  p.hinge->SetEnabled(true);
  p.rb->bodyType = BodyType::Dynamic;
  Steps(80);
  Vec2 pin = p.hinge->worldAnchor();
  EXPECT_NEAR(pin.x, 2, 0.05f);
  EXPECT_NEAR(pin.y, 2, 0.05f);
  EXPECT_LT(Angle(p.obj), -20);
}

TEST_F(PhysicsTest, HingeLimitsStopTheTurn) {
  Plank p = MakePlank({0, 5}, true);
  p.hinge->useLimits = true;
  p.hinge->lowerAngle = -30;
  p.hinge->upperAngle = 0;
  Steps(150);
  EXPECT_NEAR(Angle(p.obj), -30, 2);
}

// Disabling the hinge lets go; destroying the connected body breaks the
// hinge rather than pinning the plank to the world.
TEST_F(PhysicsTest, HingeComesApartWhenDisabledOrItsOtherBodyGoes) {
  {
    Plank p = MakePlank({0, 5}, true);
    Steps(5);
    ASSERT_TRUE(p.hinge->IsConnected());
    p.hinge->SetEnabled(false);
    Steps(1);
    EXPECT_FALSE(p.hinge->IsConnected());
    float y = p.obj->transform()->position().y;
    Steps(30);
    EXPECT_LT(p.obj->transform()->position().y, y - 1);
  }
  World::Reset();
  {
    GameObject* post = Make("post", {-1, 5});
    Body(post, BodyType::Static);
    Box(post, {0.2f, 0.2f});
    Plank p = MakePlank({0, 5}, true);
    p.hinge->connectedBody = post->GetComponent<RigidBody>();
    Steps(5);
    ASSERT_TRUE(p.hinge->IsConnected());
    Destroy(post);
    Steps(2);
    EXPECT_FALSE(p.hinge->IsConnected());
    Steps(30);
    EXPECT_FALSE(p.hinge->IsConnected());
    EXPECT_LT(p.obj->transform()->position().y, 3);
  }
}

// Destroying the hinged object, or every body, leaves nothing dangling.
TEST_F(PhysicsTest, HingedObjectsCanGoInAnyOrder) {
  Plank a = MakePlank({0, 5}, true);
  Plank b = MakePlank({5, 5}, true);
  Steps(3);
  Destroy(a.obj->GetComponent<RigidBody>());
  Steps(3);
  EXPECT_FALSE(a.hinge->IsConnected());
  Destroy(b.obj);
  Steps(3);
  World::Reset();
  Plank c = MakePlank({0, 5}, true);
  Steps(30);
  EXPECT_TRUE(c.hinge->IsConnected());
  EXPECT_LT(Angle(c.obj), -10);
}

}  // namespace
}  // namespace physics_test
