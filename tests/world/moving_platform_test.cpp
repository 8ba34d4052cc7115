// Moving platforms: the horizontal path keeps its pace at any frame rate and
// halts while the game is paused; a vertical platform carries the hero; a
// falling one drops a moment after he lands.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/physics/RigidBody.h"
#include "tests/world/platform_test_world.h"
#include "world/MovingPlatform.h"

namespace {

using namespace engine;
using namespace platformtest;

// Place takes a plain function pointer with a single GameObject parameter, so the platform kind
// has to be fixed in a wrapper like this one.
void BuildHorizontal(GameObject& g) { Platforms::BuildMovingPlatform(g, MovingPlatform::platform_horizontal); }
void BuildVertical(GameObject& g) { Platforms::BuildMovingPlatform(g, MovingPlatform::platform_vertical); }

struct PaceCase {
  const char* name;
  float frameTime;
  float timeScale;
  float heroX;
  float expectedDistance;  // after one second of frames
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class HorizontalPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(HorizontalPace, DistancePerSecond) {
  const PaceCase& c = GetParam();
  BareWorld w(c.frameTime, {c.heroX, 0, 0});
  GameObject* p = Place(BuildHorizontal, {0, 0, 0});
  // The far end lies well beyond the 1.5 units covered in a second, so no turn back shortens the
  // measured distance.
  p->GetComponent<MovingPlatform>()->posX = 8;
  // One frame at normal speed passes before x0 is read, so whatever the platform does on its first
  // frame stays out of the measurement.
  w.StepFrame();
  const float x0 = p->transform()->position().x;
  // The time scale is static and would carry over into later tests, so it goes back to 1 before
  // anything is checked.
  Time::timeScale = c.timeScale;
  w.StepSeconds(1);
  Time::timeScale = 1;
  // The tolerance is about one frame of travel at 60 fps (1.5 / 60 = 0.025) and less than one at
  // 30 fps (0.05).
  EXPECT_NEAR(p->transform()->position().x - x0, c.expectedDistance, 0.03f);
  EXPECT_EQ(p->transform()->position().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HorizontalPace,
                         ::testing::Values(PaceCase{"at_60_fps", 1.0f / 60, 1, 2, 1.5f},
                                           PaceCase{"at_30_fps", 1.0f / 30, 1, 2, 1.5f},
                                           PaceCase{"at_120_fps", 1.0f / 120, 1, 2, 1.5f},
                                           PaceCase{"paused", 1.0f / 60, 0, 2, 0},
                                           PaceCase{"hero_too_far_left", 1.0f / 60, 1, -10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// It shuttles between its start and the far end, landing on each exactly.
TEST(HorizontalPlatform, ShuttlesBetweenStartAndFarEnd) {
  BareWorld w(1.0f / 60, {1, 0, 0});
  GameObject* p = Place(BuildHorizontal, {0, 1, 0});
  p->GetComponent<MovingPlatform>()->posX = 1.5f;
  // Both start at the platform's own x, so lo changes only if the platform goes left of its start.
  float lo = 0, hi = 0;
  // At the 1.5 units a second of the pace test, five seconds make 7.5 units, or five legs of 1.5.
  for (int i = 0; i < 60 * 5; ++i) {
    w.StepFrame();
    float x = p->transform()->position().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_EQ(lo, 0);
  EXPECT_FLOAT_EQ(hi, 1.5f);
  EXPECT_EQ(p->transform()->position().y, 1);
}

TEST(HorizontalPlatform, DriftsRightInTheSkySecretArea) {
  BareWorld w(1.0f / 60, {2, 0, 0});
  GameObject* p = Place(BuildHorizontal, {0, 0, 0});
  p->GetComponent<MovingPlatform>()->posX = -5;  // its path would take it left
  // These two are static as well and are put back at the end of the test, so the next one does not
  // start in a secret area.
  GameData::inSecretMap = true;
  GameData::typeUnderMap = 4;
  w.StepFrame();
  float x0 = p->transform()->position().x;
  w.StepSeconds(1);
  EXPECT_NEAR(p->transform()->position().x - x0, 1.5f, 0.03f);
  GameData::inSecretMap = false;
  GameData::typeUnderMap = 0;
}

TEST(MovingPlatform, FarBehindTheHeroItSwitchesItselfOff) {
  BareWorld w(1.0f / 60, {12, 0, 0});
  GameObject* p = Place(BuildHorizontal, {0, 0, 0});
  w.StepFrames(2);
  EXPECT_FALSE(p->activeSelf());
}

TEST(VerticalPlatform, RisesFourUnitsAndComesBackCarryingTheHero) {
  RideWorld w;
  GameObject* p = Place(BuildVertical, AIR);
  auto* m = p->GetComponent<MovingPlatform>();
  w.DropHeroAt(AIR + Vec3{0, 0.8f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.heroObj->transform()->parent() == p->transform(); }, 60));
  EXPECT_GE(m->speed, 1.5f);
  EXPECT_LE(m->speed, 2.0f);
  // Each extreme starts on the wrong side of its expected value, so only sampled positions can
  // bring it there; the gap limits below work the same way.
  float top = AIR.y, bottom = AIR.y + 10;
  float gapMin = 10, gapMax = -10;
  // At the slowest speed accepted above, four units up and four down take 8 / 1.5 = 5.3 seconds,
  // so six seconds hold a full round trip.
  for (int i = 0; i < 60 * 6; ++i) {
    w.StepFrame();
    float y = p->transform()->position().y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
    float gap = w.pos().y - y;
    gapMin = std::min(gapMin, gap);
    gapMax = std::max(gapMax, gap);
  }
  EXPECT_NEAR(top, AIR.y + 4, 0.05f);
  EXPECT_NEAR(bottom, AIR.y, 0.05f);
  // He stood on it the whole way, up and down.
  EXPECT_EQ(w.heroObj->transform()->parent(), p->transform());
  // Nearly equal extremes mean he neither sank into the platform nor bounced off it, even at the
  // turns; the next check fixes the distance itself at 0.55.
  EXPECT_NEAR(gapMin, gapMax, 0.05f);
  EXPECT_NEAR(gapMin, 0.2f + 0.35f, 0.05f);
}

TEST(GravityPlatform, FallsAMomentAfterTheHeroLandsEvenIfHeLeaves) {
  RideWorld w;
  GameObject* p = Place([](GameObject& g) { Platforms::BuildMovingPlatform(g, MovingPlatform::platform_gravity); }, AIR);
  auto* m = p->GetComponent<MovingPlatform>();
  w.DropHeroAt(AIR + Vec3{0, 0.8f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return m->isStay; }, 60));
  EXPECT_TRUE(m->isFalling);
  // He is lifted off at once and held in the air nearby.
  w.body()->bodyType = BodyType::Kinematic;
  // Being kinematic, he stays where he is put instead of dropping back onto the platform, so the
  // fall can only come from the first landing.
  w.heroObj->transform()->SetPosition(AIR + Vec3{3, 4, 0});
  w.StepSeconds(0.3f);
  EXPECT_EQ(p->GetComponent<RigidBody>()->bodyType, BodyType::Kinematic);
  EXPECT_EQ(p->transform()->position().y, AIR.y);
  // This makes 0.9 seconds since he was lifted off: the platform must still hang at 0.3 and have
  // dropped by now, which brackets the delay without fixing its exact length.
  w.StepSeconds(0.6f);
  EXPECT_EQ(p->GetComponent<RigidBody>()->bodyType, BodyType::Dynamic);
  EXPECT_LT(p->transform()->position().y, AIR.y - 0.3f);
}

}  // namespace
