// Transforms: world values through a parent chain, mirroring, re-parenting and
// MoveTowards landing exactly.
#include <gtest/gtest.h>
#include <ostream>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
constexpr float EPS = 1e-4f;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, EPS);
  EXPECT_NEAR(a.y, b.y, EPS);
  EXPECT_NEAR(a.z, b.z, EPS);
}

class Transforms : public ::testing::Test {
 protected:
  void SetUp() override { engine::testing::ResetEngine(); }
  // The parent is given at creation and the values are set afterwards, so all three are local to
  // that parent. Angles are in degrees.
  Transform* Make(Vec3 pos, Vec3 euler, Vec3 scale, Transform* parent = nullptr) {
    Transform* t = GameObject::Create("t", parent)->transform();
    t->SetLocalPosition(pos);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    return t;
  }
};

struct ChainCase {
  const char* name;
  Vec3 parentPos, parentEuler, parentScale;
  Vec3 childLocal;
  Vec3 world;
};
// Failure messages name the case.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

// A point is scaled first, then rotated, then offset. ScaledThenRotated takes (1, 0) to (2, 0),
// turns it to (0, 2) and adds (10, 0), giving (10, 2). Both mirrored rows turn x = 1 into -1 and
// add 4, giving 3.
const ChainCase CHAIN_CASES[] = {
    {"Offset", {10, 5, 0}, {}, {1, 1, 1}, {1, 2, 0}, {11, 7, 0}},
    {"Scaled", {10, 0, 0}, {}, {2, 3, 1}, {1, 1, 0}, {12, 3, 0}},
    {"RotatedQuarterTurn", {10, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {10, 1, 0}},
    {"ScaledThenRotated", {10, 0, 0}, {0, 0, 90}, {2, 2, 1}, {1, 0, 0}, {10, 2, 0}},
    {"MirroredByYRotation", {4, 0, 0}, {0, 180, 0}, {1, 1, 1}, {1, 2, 0}, {3, 2, 0}},
    {"MirroredByNegativeScale", {4, 0, 0}, {}, {-1, 1, 1}, {1, 2, 0}, {3, 2, 0}},
    {"DepthKeepsItsZ", {0, 0, 5}, {}, {1, 1, 1}, {0, 0, -1}, {0, 0, 4}},
};

class Chain : public Transforms, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chain, WorldPositionFollowsTheParent) {
  const ChainCase& c = GetParam();
  Transform* p = Make(c.parentPos, c.parentEuler, c.parentScale);
  // The child has no rotation and unit scale, so its world position depends on childLocal and the
  // parent alone and can be compared with TransformPoint().
  Transform* child = Make(c.childLocal, {}, {1, 1, 1}, p);
  ExpectNear(child->position(), c.world);
  ExpectNear(p->TransformPoint(c.childLocal), c.world);
  ExpectNear(p->InverseTransformPoint(c.world), c.childLocal);
  // Writing the world position back gives the same local one.
  child->SetPosition(c.world);
  ExpectNear(child->localPosition(), c.childLocal);
}

INSTANTIATE_TEST_SUITE_P(Cases, Chain, ::testing::ValuesIn(CHAIN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transforms, ThreeLevelChain) {
  Transform* a = Make({1, 0, 0}, {0, 0, 90}, {2, 2, 1});
  // a scales (1, 0) to (2, 0), its quarter turn makes that (0, 2), and its offset of (1, 0) gives
  // (1, 2).
  Transform* b = Make({1, 0, 0}, {0, 0, -90}, {1, 3, 1}, a);  // at (1, 2)
  Transform* c = Make({0, 1, 0}, {}, {1, 1, 1}, b);
  ExpectNear(b->position(), {1, 2, 0});
  // c's local (0, 1) is (4, 0) in a's space (b scales, turns and offsets it),
  // then a scales, turns and offsets it to (1, 8).
  ExpectNear(c->position(), {1, 8, 0});
  // The product of the scales along the chain: 2 * 1 and 2 * 3. The turns of 90 and -90 degrees
  // cancel, which leaves an angle of zero.
  ExpectNear(c->lossyScale(), {2, 6, 1});
  EXPECT_NEAR(c->eulerAngles().z, 0, EPS);
}

TEST_F(Transforms, YRotationOf180MirrorsLikeNegativeXScale) {
  Transform* turned = Make({2, 1, 0}, {0, 180, 0}, {1, 1, 1});
  Transform* flipped = Make({2, 1, 0}, {}, {-1, 1, 1});
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{-3, 2, 0}, Vec3{0.5f, -7, 0}}) {
    Vec3 a = turned->TransformPoint(p), b = flipped->TransformPoint(p);
    EXPECT_EQ(a.x, b.x);  // exact: right angles carry no rounding noise
    EXPECT_EQ(a.y, b.y);
  }
  // The half turn about y flips the right axis and leaves up alone, just as a scale of -1 in x
  // does to points.
  ExpectNear(turned->right(), {-1, 0, 0});
  ExpectNear(turned->up(), {0, 1, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPositionUnlessToldOtherwise) {
  // Plain offset, rotation with uneven scale, half turn about y, and negative scale: keeping a
  // world position means inverting each of these.
  Transform* parents[] = {
      Make({5, -3, 0}, {}, {1, 1, 1}),
      Make({5, -3, 0}, {0, 0, 30}, {2, 0.5f, 1}),
      Make({-2, 4, 1}, {0, 180, 0}, {1, 1, 1}),
      Make({-2, 4, 1}, {}, {-1, 2, 1}),
  };
  for (Transform* p : parents) {
    Transform* t = Make({1, 2, 0}, {0, 0, 10}, {1, 1, 1});
    t->SetParent(p);
    EXPECT_EQ(t->parent(), p);
    // Just the position is compared while attached. Under a turned parent with uneven scale,
    // keeping the full world shape could need a shear, which position, rotation and scale cannot
    // express.
    ExpectNear(t->position(), {1, 2, 0});
    t->SetParent(nullptr);
    ExpectNear(t->position(), {1, 2, 0});
    // Attaching and detaching must give back the original scale, including after the mirrored and
    // unevenly scaled parents.
    ExpectNear(t->localScale(), {1, 1, 1});
    Transform* u = Make({1, 2, 0}, {}, {1, 1, 1});
    // With false the local values stay and the world position changes: under the first parent (1,
    // 2) ends up at (6, -1).
    u->SetParent(p, false);
    ExpectNear(u->localPosition(), {1, 2, 0});
    ExpectNear(u->position(), p->TransformPoint({1, 2, 0}));
  }
}

TEST_F(Transforms, ReparentingRefusesCycles) {
  Transform* a = Make({}, {}, {1, 1, 1});
  Transform* b = Make({}, {}, {1, 1, 1}, a);
  // b is already a child of a, so accepting this would make a loop that a walk up the parents
  // could not leave. The call is refused and both links stay as they were.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(Transforms, WorldVersionGrowsWithAnyAncestorChange) {
  Transform* a = Make({}, {}, {1, 1, 1});
  Transform* b = Make({}, {}, {1, 1, 1}, a);
  auto v = b->WorldVersion();
  a->SetLocalPosition({1, 0, 0});
  // The change is made on a and read through b, so a cached world value of a child can be
  // recognised as stale. The test requires growth, not a particular amount.
  EXPECT_GT(b->WorldVersion(), v);
  v = b->WorldVersion();
  b->SetLocalEulerAngles({0, 0, 5});
  EXPECT_GT(b->WorldVersion(), v);
}

TEST(MoveTowards, LandsExactlyOnTheTarget) {
  struct Case {
    Vec3 from, to;
    float step;
  };
  // The third row starts on its target, so its loops do not run at all. The last has a step far
  // longer than the distance and must stop at the target.
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, 0.3f},
      {{0.1f, 0.2f, 0}, {-3.7f, 9.1f, 0}, 0.7f},
      {{5, 5, 0}, {5, 5, 0}, 0.1f},
      {{0, 0, 0}, {1e-3f, 0, 0}, 1.0f},
  };
  for (const Case& c : cases) {
    Vec3 p3 = c.from;
    Vec2 p2 = c.from;
    float p1 = c.from.x;
    // The limit of 1000 turns a value that never lands into a failed expectation instead of an
    // endless loop. In the first row 0.3, 0.6 and 0.9 are followed by a shorter last move to
    // exactly 1.
    for (int i = 0; i < 1000 && !(p3 == c.to); ++i) p3 = Vec3::MoveTowards(p3, c.to, c.step);
    for (int i = 0; i < 1000 && !(p2 == Vec2(c.to)); ++i) p2 = Vec2::MoveTowards(p2, c.to, c.step);
    for (int i = 0; i < 1000 && p1 != c.to.x; ++i) p1 = mathf::MoveTowards(p1, c.to.x, c.step);
    EXPECT_EQ(p3, c.to);
    // A distance of exactly zero leaves no room for a landing that is merely close.
    EXPECT_EQ(Vec3::Distance(p3, c.to), 0.0f);
    EXPECT_EQ(p2, Vec2(c.to));
    EXPECT_EQ(p1, c.to.x);
  }
  // It never overshoots on the way.
  Vec3 p{0, 0, 0};
  p = Vec3::MoveTowards(p, {1, 0, 0}, 0.3f);
  EXPECT_FLOAT_EQ(p.x, 0.3f);
}

}  // namespace
