// Ray casts, line casts and overlaps: triggers count, a start inside a
// collider hits at distance 0, masks filter by layer, nearest first.
#include <ostream>

#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    // Must come first, because the base set-up resets the engine and the objects have to be made
    // in the fresh world.
    PhysicsTest::SetUp();
    // Created this frame: queries must see them before any step.
    a = Make("a", {0, 0});
    a->layer = 0;
    Box(a);
    b = Make("b", {3, 0});
    b->layer = 1;
    Box(b, {1, 1}, true);
    c = Make("c", {6, 0});
    c->layer = 2;
    // Gravity scale 0 keeps the circle at (6, 0) even in tests that run a step.
    Body(c, BodyType::Dynamic, 0);
    c->AddComponent<CircleCollider>(0.5f);
  }
  GameObject *a, *b, *c;
};

// One row of the ray table. `hits` and `distances` run in parallel, so entry i of one belongs to
// entry i of the other; `mask` has one bit per layer.
struct RayCase {
  const char* name;
  Vec2 origin, dir;
  float distance;
  int mask;
  std::vector<std::string> hits;  // nearest first
  std::vector<float> distances;
};

TEST_F(Queries, RaycastAllTable) {
  const int ALL = Physics::ALL_LAYERS;
  const RayCase cases[] = {
      {"through all", {-5, 0}, {1, 0}, Physics::INFINITE_DISTANCE, ALL, {"a", "b", "c"}, {4.5f, 7.5f, 10.5f}},
      {"unnormalised direction", {-5, 0}, {10, 0}, Physics::INFINITE_DISTANCE, ALL, {"a", "b", "c"}, {4.5f, 7.5f, 10.5f}},
      {"from the far side", {10, 0}, {-1, 0}, Physics::INFINITE_DISTANCE, ALL, {"c", "b", "a"}, {3.5f, 6.5f, 9.5f}},
      {"start inside a", {0.2f, 0}, {1, 0}, Physics::INFINITE_DISTANCE, ALL, {"a", "b", "c"}, {0, 2.3f, 5.3f}},
      {"start inside the trigger", {3, 0}, {1, 0}, 10, ALL, {"b", "c"}, {0, 2.5f}},
      {"mask without layer 0", {-5, 0}, {1, 0}, Physics::INFINITE_DISTANCE, ~1, {"b", "c"}, {7.5f, 10.5f}},
      {"mask of layer 2 only", {-5, 0}, {1, 0}, Physics::INFINITE_DISTANCE, 1 << 2, {"c"}, {10.5f}},
      {"too short", {-5, 0}, {1, 0}, 4, ALL, {}, {}},
      {"short", {-5, 0}, {1, 0}, 5, ALL, {"a"}, {4.5f}},
      {"miss", {-5, 0}, {0, 1}, 100, ALL, {}, {}},
      {"zero direction", {-5, 0}, {0, 0}, 100, ALL, {}, {}},
  };
  for (const RayCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    auto hits = Physics::RaycastAll(rc.origin, rc.dir, rc.distance, rc.mask);
    // Asserted, since the loop below indexes the expected lists by the number of hits returned.
    ASSERT_EQ(hits.size(), rc.hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].gameObject->name, rc.hits[i]);
      EXPECT_EQ(hits[i].collider, hits[i].gameObject->GetComponent<Collider>());
      EXPECT_NEAR(hits[i].distance, rc.distances[i], 0.02f);
    }
    // The single-hit query must agree with the front of the full list, and be empty exactly when
    // that list is.
    auto first = Physics::Raycast(rc.origin, rc.dir, rc.distance, rc.mask);
    ASSERT_EQ(first.has_value(), !rc.hits.empty());
    if (first) {
      EXPECT_EQ(first->gameObject->name, rc.hits.front());
    }
  }
}

// The ray covers 4.5 of its 10 units before a's left face, hence the fraction 0.45. The normal
// points back towards the origin, and `rigidbody` is null because a has no body.
TEST_F(Queries, HitCarriesPointNormalFractionAndBody) {
  auto hit = Physics::Raycast({-5, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, -0.5f, 0.02f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  EXPECT_NEAR(hit->fraction, 0.45f, 0.002f);
  EXPECT_EQ(hit->rigidbody, nullptr);

  // From inside a collider there is no surface to report, so the point is the origin itself and
  // the normal is the reversed ray direction, here (0, -1).
  auto inside = Physics::Raycast({0, 0}, {0, 1}, 10);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->distance, 0);
  EXPECT_EQ(inside->fraction, 0);
  EXPECT_EQ(inside->normal, (Vec2{0, -1}));
  EXPECT_EQ(inside->point, (Vec2{0, 0}));

  // The circle's top is at y = 0.5, so a ray dropped from y = 5 travels 4.5.
  auto body = Physics::Raycast({6, 5}, {0, -1}, 10);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->rigidbody, c->GetComponent<RigidBody>());
  EXPECT_NEAR(body->distance, 4.5f, 0.02f);
}

// The line to x = 2 crosses a but ends before b's face at 2.5, and the one to x = -1 ends before
// a. The masked line runs leftwards and enters b through its right face at 3.5.
TEST_F(Queries, LinecastStopsAtItsEnd) {
  EXPECT_EQ(Physics::LinecastAll({-5, 0}, {2, 0}).size(), 1u);
  EXPECT_EQ(Physics::Linecast({-5, 0}, {2, 0})->gameObject, a);
  EXPECT_FALSE(Physics::Linecast({-5, 0}, {-1, 0}));
  EXPECT_EQ(Physics::Linecast({4, 0}, {2.9f, 0}, 1 << 1)->gameObject, b);
  // A line of no length still finds what it starts in.
  EXPECT_EQ(Physics::Linecast({0, 0}, {0, 0})->gameObject, a);
}

TEST_F(Queries, OverlapsFindTriggersAndSortNearestFirst) {
  EXPECT_EQ(Physics::OverlapPoint({3, 0.4f}), b->GetComponent<Collider>());
  EXPECT_EQ(Physics::OverlapPoint({3, 0.4f}, ~(1 << 1)), nullptr);
  EXPECT_EQ(Physics::OverlapPoint({1.5f, 0}), nullptr);

  // A circle at x = 1 with radius 2 reaches x = 3, touching a and b but not c. Moved to x = 2.4 it
  // still touches both, but b is now nearer, so the order flips although a was made first.
  auto circle = Physics::OverlapCircleAll({1, 0}, 2);
  ASSERT_EQ(circle.size(), 2u);
  EXPECT_EQ(circle[0]->gameObject(), a);
  EXPECT_EQ(circle[1]->gameObject(), b);
  auto circleFar = Physics::OverlapCircleAll({2.4f, 0}, 2);
  ASSERT_EQ(circleFar.size(), 2u);
  EXPECT_EQ(circleFar[0]->gameObject(), b);

  // The box is given by its full size: 7 wide about x = 3 spans -0.5 to 6.5 and reaches all three
  // shapes.
  EXPECT_EQ(Physics::OverlapBoxAll({3, 0}, {7, 0.5f}).size(), 3u);
  EXPECT_EQ(Physics::OverlapBox({3, 0}, {7, 0.5f}, 0, 1 << 2)->gameObject(), c);
  // Rotated a quarter turn the long box only covers the trigger.
  auto turned = Physics::OverlapBoxAll({3, 0}, {7, 0.5f}, 90);
  // The angle is in degrees. Turned by 90, the box spans only 2.75 to 3.25 in x, which lies within
  // b.
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_EQ(turned[0]->gameObject(), b);
}

// No step runs between the switches and the queries, so both ways of switching off, by component
// and by object, must count at once. At the end c is still inactive, which leaves a and b.
TEST_F(Queries, DisabledAndInactiveCollidersAreNotHit) {
  a->GetComponent<Collider>()->SetEnabled(false);
  c->SetActive(false);
  auto hits = Physics::RaycastAll({-5, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, b);
  a->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(Physics::RaycastAll({-5, 0}, {1, 0}).size(), 2u);
}

TEST_F(Queries, EdgeChainsAreHitButContainNothing) {
  auto* floor = Make("floor", {0, -3});
  floor->AddComponent<EdgeCollider>(std::vector<Vec2>{{-10, 0}, {0, 0}, {10, 1}});
  // At x = 5 the second segment is halfway up, at local y 0.5, which is -2.5 in the world. The ray
  // passes between b, which ends at 3.5, and c, which starts at 5.5.
  auto hit = Physics::Raycast({5, 5}, {0, -1}, 20, 1 << 0);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, floor);
  EXPECT_NEAR(hit->point.y, -2.5f, 0.01f);
  // A chain has no interior, so even a point lying on the line is not contained, while a small
  // circle crossing it does overlap.
  EXPECT_EQ(Physics::OverlapPoint({5, -2.5f}), nullptr);
  EXPECT_EQ(Physics::OverlapCircle({5, -2.5f}, 0.1f), floor->GetComponent<Collider>());
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A query sees every transform written before it, also when an earlier query
// or step of the same frame has already brought the physics world up to date.
struct MovedCase {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  const char* moved;  // the object whose transform is written
  Vec2 to;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

class QueriesAfterAWrite : public Queries, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(QueriesAfterAWrite, SeeTheNewPose) {
  const MovedCase& mc = GetParam();
  // A box on a child of a moving parent, its collider belonging to the parent's body.
  auto* parent = Make("parent", {0, -6});
  Body(parent, BodyType::Kinematic);
  auto* child = Make("child", {1, 0}, parent->transform());
  Box(child);
  Steps(1);
  ASSERT_TRUE(Physics::Raycast({-5, 0}, {1, 0}));  // brings the world up to date for this frame

  GameObject* target = GameObject::Find(mc.moved);
  ASSERT_NE(target, nullptr);
  // The parent has no collider of its own, so the query must find the child's, one unit to the
  // right: moving the parent to (-20, -20) puts it at (-19, -20).
  Collider* hitCollider = (target == parent ? child : target)->GetComponent<Collider>();
  Vec2 expected = target == parent ? mc.to + Vec2{1, 0} : mc.to;
  target->transform()->SetPosition({mc.to.x, mc.to.y, 0});

  EXPECT_EQ(Physics::OverlapPoint(expected), hitCollider);
  // Each target reaches 0.5 above its centre, box and circle alike, so a ray from 5 above always
  // travels 4.5.
  auto hit = Physics::Raycast(expected + Vec2{0, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, hitCollider);
  EXPECT_NEAR(hit->distance, 4.5f, 0.02f);
  auto all = Physics::OverlapCircleAll(expected, 0.1f);
  EXPECT_NE(std::find(all.begin(), all.end(), hitCollider), all.end());
}

// Every destination is far from the other objects, so a hit there can only be the moved collider.
INSTANTIATE_TEST_SUITE_P(Moved, QueriesAfterAWrite,
                         ::testing::Values(MovedCase{"BareCollider", "a", {20, 20}},
                                           MovedCase{"Trigger", "b", {-20, 20}},
                                           MovedCase{"DynamicBody", "c", {20, -20}},
                                           MovedCase{"ParentOfACollider", "parent", {-20, -20}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
