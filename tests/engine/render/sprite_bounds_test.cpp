/*
 * Checks the world-space box that a sprite renderer reports. Each row of the case table builds a
 * parent and a child in a TestWorld, applies position, scale, turn and flip, and compares the
 * box's corners with numbers worked out by hand. Those numbers rest on the sizes and pivots in
 * testsprites::Install, so changing a sprite there shifts the results here. A separate test covers
 * a name the provider does not know.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/render/test_sprites.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

struct BoundsCase {
  const char* label;
  const char* sprite;
  Vec3 position;
  Vec3 scale;
  float rotationZ;
  Vec3 parentScale;
  bool flipX;
  // Corners in world space. "feet" is 1 by 2 with its pivot at the bottom middle, so at y -3 it
  // spans y -3 to -1; under a parent scale of 2 at the origin it runs from (-1, 0) to (1, 4).
  Vec2 expectMin, expectMax;
};
// Failure messages name the case.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.label; }

class SpriteBounds : public ::testing::TestWithParam<BoundsCase> {
 protected:
  TestWorld world;
  void SetUp() override { testsprites::Install(); }
};

}  // namespace

TEST_P(SpriteBounds, FollowTheTransformAndThePivot) {
  const BoundsCase& c = GetParam();
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalScale(c.parentScale);
  auto* g = GameObject::Create("sprite", parent->transform());
  g->transform()->SetPosition(c.position);
  g->transform()->SetLocalScale(c.scale);
  // The angle is in degrees: 90 turns the 2 by 1 "wide" into a box 1 wide and 2 tall.
  g->transform()->SetLocalEulerAngles({0, 0, c.rotationZ});
  auto* sr = g->AddComponent<SpriteRenderer>(c.sprite);
  // The flip mirrors about the pivot, not the middle of the box: "corner" at x 1 covers 1 to 3,
  // and flipped it covers -1 to 1.
  sr->flipX = c.flipX;
  Bounds b = sr->bounds();
  EXPECT_NEAR(b.min().x, c.expectMin.x, 1e-4f) << c.label;
  EXPECT_NEAR(b.min().y, c.expectMin.y, 1e-4f) << c.label;
  EXPECT_NEAR(b.max().x, c.expectMax.x, 1e-4f) << c.label;
  EXPECT_NEAR(b.max().y, c.expectMax.y, 1e-4f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBounds,
    ::testing::Values(
        BoundsCase{"centred", "wide", {1, 2, 0}, {1, 1, 1}, 0, {1, 1, 1}, false, {0, 1.5f}, {2, 2.5f}},
        BoundsCase{"scaled", "wide", {0, 0, 0}, {2, 3, 1}, 0, {1, 1, 1}, false, {-2, -1.5f}, {2, 1.5f}},
        BoundsCase{"feet pivot", "feet", {0, -3, 0}, {1, 1, 1}, 0, {1, 1, 1}, false, {-0.5f, -3}, {0.5f, -1}},
        BoundsCase{"corner pivot", "corner", {1, 1, 0}, {1, 1, 1}, 0, {1, 1, 1}, false, {1, 1}, {3, 2}},
        BoundsCase{"mirrored by scale", "corner", {1, 1, 0}, {-1, 1, 1}, 0, {1, 1, 1}, false, {-1, 1}, {1, 2}},
        BoundsCase{"flipped", "corner", {1, 1, 0}, {1, 1, 1}, 0, {1, 1, 1}, true, {-1, 1}, {1, 2}},
        BoundsCase{"parent scale", "feet", {0, 0, 0}, {1, 1, 1}, 0, {2, 2, 1}, false, {-1, 0}, {1, 4}},
        BoundsCase{"quarter turn", "wide", {0, 0, 0}, {1, 1, 1}, 90, {1, 1, 1}, false, {-0.5f, -1}, {0.5f, 1}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "feet pivot" becomes
      // "feet_pivot"; labels must still differ after that change.
      std::string s = info.param.label;
      for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST(SpriteBoundsMissing, AnUnknownSpriteHasEmptyBoundsAtThePosition) {
  TestWorld world;
  testsprites::Install();
  auto* g = GameObject::Create("x");
  g->transform()->SetPosition({4, 5, 0});
  auto* sr = g->AddComponent<SpriteRenderer>("nothing-of-that-name");
  Bounds b = sr->bounds();
  EXPECT_EQ(b.size, Vec3{});
  EXPECT_EQ(b.center, (Vec3{4, 5, 0}));
}
