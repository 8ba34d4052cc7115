// Collider geometry and attachment: children join the nearest body, bare
// colliders stand on static bodies, scale and mirroring apply.
#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

// Builds small object trees with the fixture's helpers and compares bounds, attached bodies,
// resting heights and query hits with values worked out by hand. Many checks read bounds right
// after a change with no step between, so geometry has to follow transforms and properties at
// once; falling and contacts need steps first. The expected numbers rest on positions local to the
// parent and a default box of 1 x 1.
void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

// The leaf sits at (0, 10) + (2, 0) + (0, 1) = (2, 11) and joins root past the bodiless mid.
// Inner's own body wins over root's.
TEST_F(PhysicsTest, ChildCollidersJoinTheNearestBodyAndMoveWithIt) {
  auto* root = Make("root", {0, 10});
  auto* rb = Body(root, BodyType::Dynamic);
  auto* mid = Make("mid", {2, 0}, root->transform());  // no body of its own
  auto* leaf = Make("leaf", {0, 1}, mid->transform());
  auto* col = Box(leaf);
  auto* inner = Make("inner", {-2, 0}, root->transform());
  auto* innerRb = Body(inner, BodyType::Kinematic);
  auto* innerCol = Box(inner);
  EXPECT_EQ(col->attachedRigidbody(), rb);
  EXPECT_EQ(innerCol->attachedRigidbody(), innerRb);
  ExpectNear(col->bounds().center, {2, 11});
  Steps(20);
  float fall = 10 - root->transform()->position().y;
  EXPECT_GT(fall, 0.1f);
  ExpectNear(col->bounds().center, {2, 11 - fall});
  // A cast finds the child collider where the body has taken it, and names the body.
  auto hit = Physics::Raycast({2, 20}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, col);
  EXPECT_EQ(hit->rigidbody, rb);
  // The box is 1 high, so its top starts at 11 + 0.5 and drops with the body.
  EXPECT_NEAR(hit->point.y, 11.5f - fall, 1e-3f);
}

TEST_F(PhysicsTest, ChildColliderLandsItsParentsBody) {
  Ground();
  auto* root = Make("root", {0, 3});
  auto* rb = Body(root, BodyType::Dynamic);
  auto* feet = Make("feet", {0, -1}, root->transform());
  Box(feet, {1, 0.2f});
  Steps(150);
  // The feet reach 1 + 0.1 below root, so root rests at 1.1.
  EXPECT_NEAR(root->transform()->position().y, 1.1f, 0.03f);  // feet's bottom on the floor
  // Compared exactly: a body still creeping after 150 steps fails here.
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsTest, BareColliderStandsOnItsOwnStaticBody) {
  auto* shelf = Make("shelf", {5, 2});
  auto* col = Box(shelf, {2, 0.5f});
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  auto* box = Make("box", {5, 4});
  Body(box, BodyType::Dynamic);
  Box(box);
  Steps(120);
  // Shelf top at 2 + 0.25, plus half the box, 0.5.
  EXPECT_NEAR(box->transform()->position().y, 2.75f, 0.03f);
  EXPECT_EQ(shelf->transform()->position(), (Vec3{5, 2, 0}));
  // Moving the shelf's transform moves its body.
  shelf->transform()->SetPosition({-5, 2, 0});
  ExpectNear(col->bounds().center, {-5, 2});
  Steps(60);
  EXPECT_LT(box->transform()->position().y, 0);  // nothing under it any more
}

TEST_F(PhysicsTest, AddingABodyAboveTakesBareCollidersAlong) {
  auto* root = Make("root", {0, 5});
  auto* child = Make("child", {1, 0}, root->transform());
  auto* col = Box(child);
  // Steps once while the collider is bare, so the new body has to take over a collider already in
  // the world.
  Steps(1);
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  auto* rb = Body(root, BodyType::Dynamic);
  Steps(10);
  EXPECT_EQ(col->attachedRigidbody(), rb);
  EXPECT_LT(col->bounds().center.y, 5);
  // Losing the body leaves the collider standing where it is.
  Destroy(rb);
  // Lets the destruction take effect before y is sampled; after that the height may not change at
  // all.
  Steps(2);
  float y = col->bounds().center.y;
  Steps(10);
  EXPECT_EQ(col->bounds().center.y, y);
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
}

// A transform and box with the world bounds expected from them; extent is the full size, not half.
// Doubled and mirrored: offset 1 * -2 puts the centre at x -2, while the size stays positive at 2.
// The quarter turn makes a 1 x 2 box 2 x 1.
struct MirrorCase {
  const char* name;
  Vec3 scale;
  Vec3 euler;
  Vec2 offset;
  Vec2 size;
  Vec2 center, extent;
};

TEST_F(PhysicsTest, ScaleAndMirroringApplyToOffsetsAndSizes) {
  const MirrorCase cases[] = {
      {"plain", {1, 1, 1}, {}, {1, 0}, {1, 2}, {1, 0}, {1, 2}},
      {"negative x", {-1, 1, 1}, {}, {1, 0.5f}, {1, 2}, {-1, 0.5f}, {1, 2}},
      {"negative y", {1, -1, 1}, {}, {1, 0.5f}, {1, 2}, {1, -0.5f}, {1, 2}},
      {"doubled and mirrored", {-2, 2, 1}, {}, {1, 0}, {1, 1}, {-2, 0}, {2, 2}},
      {"turned by y 180", {1, 1, 1}, {0, 180, 0}, {1, 0}, {1, 2}, {-1, 0}, {1, 2}},
      {"quarter turn", {1, 1, 1}, {0, 0, 90}, {1, 0}, {1, 2}, {0, 1}, {2, 1}},
  };
  for (const MirrorCase& mc : cases) {
    SCOPED_TRACE(mc.name);
    World::Reset();
    for (bool withBody : {false, true}) {
      auto* o = Make(withBody ? "body" : "bare", {0, 0});
      o->transform()->SetLocalScale(mc.scale);
      o->transform()->SetLocalEulerAngles(mc.euler);
      if (withBody) Body(o, BodyType::Kinematic);
      auto* col = Box(o, mc.size);
      col->offset = mc.offset;
      Bounds bnd = col->bounds();
      ExpectNear(bnd.center, mc.center);
      ExpectNear(bnd.size, mc.extent);
      // Takes the bare object out before its twin with a body is built on the same spot.
      o->SetActive(false);
    }
  }
  // Circles take the larger scale and mirror their offset too.
  auto* o = Make("circle", {0, 0});
  o->transform()->SetLocalScale({-3, 1, 1});
  auto* c = o->AddComponent<CircleCollider>(0.5f);
  c->offset = {1, 0};
  ExpectNear(c->bounds().center, {-3, 0});
  // The larger scale, 3 without its sign, sets both axes: 2 * 0.5 * 3 = 3.
  ExpectNear(c->bounds().size, {3, 3});
}

TEST_F(PhysicsTest, ChangesToSizeScaleAndFlipApplyBeforeTheNextStep) {
  auto* hero = Make("hero", {0, 0});
  Body(hero, BodyType::Kinematic);
  auto* col = Box(hero, {1, 1});
  col->offset = {1, 0};
  ExpectNear(col->bounds().center, {1, 0});
  hero->transform()->SetLocalEulerAngles({0, 180, 0});  // the hero turns round
  ExpectNear(col->bounds().center, {-1, 0});
  col->size = {2, 1};
  ExpectNear(col->bounds().size, {2, 1});
  // Scale multiplies what is already set: size 2 x 1 becomes 4 x 2, and the turned offset -1
  // becomes -2.
  hero->transform()->SetLocalScale({2, 2, 1});
  ExpectNear(col->bounds().size, {4, 2});
  ExpectNear(col->bounds().center, {-2, 0});
}

TEST_F(PhysicsTest, TurningRoundKeepsTheGroundContact) {
  Ground();
  auto* hero = Make("hero", {0, 0.5f});
  Body(hero, BodyType::Dynamic);
  Box(hero)->offset = {0.2f, 0};
  auto* log = hero->AddComponent<ContactLog>();
  Steps(30);
  hero->transform()->SetLocalEulerAngles({0, 180, 0});
  Steps(30);
  // The turn moves the box from x 0.2 to -0.2 at the same height. Dropping the contact on the way
  // would show as an exit and a second enter.
  EXPECT_EQ(log->Count("CollisionEnter:ground"), 1);
  EXPECT_EQ(log->Count("CollisionExit:ground"), 0);
}

TEST_F(PhysicsTest, DegenerateShapesAreReportedNotBuilt) {
  auto* a = Make("flat", {0, 0});
  auto* box = Box(a, {1, 0});
  auto* b = Make("dot", {3, 0});
  b->AddComponent<EdgeCollider>(std::vector<Vec2>{{0, 0}, {0, 0}});
  Steps(2);
  // At least one error for each bad collider; repeated reports are allowed.
  EXPECT_GE(Log::ErrorCount(), 2);
  EXPECT_EQ(Physics::OverlapCircle({0, 0}, 0.2f), nullptr);
  box->size = {1, 1};  // fixed: it appears
  // The collider's own test sees the new size at once; the world query below is checked after a
  // step.
  EXPECT_TRUE(box->OverlapPoint({0, 0}));
  Steps(1);
  EXPECT_EQ(Physics::OverlapPoint({0, 0}), box);
}

}  // namespace
}  // namespace physics_test
