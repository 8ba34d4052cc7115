// The saw blade and the rectangle trap: they wake when the hero comes near,
// run their legs in game time (so a pause halts them and the display's rate
// does not change their speed), walk to and fro or loop, and stop for good
// when a leg ends with the hero far ahead.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/world/trap_world.h"
#include "world/SawBlade.h"
#include "world/TrapMoveRectangle.h"
#include "world/templates_traps.h"

namespace {

using namespace engine;
using traptest::AIR_Y;
using traptest::TrapWorld;

// Degrees from a to b, the short way round.
float Turned(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

SawBlade* Saw(const std::vector<Vec3>& points, float speed) {
  GameObject* holder = GameObject::Create("saw");
  holder->transform()->SetPosition(points.front());
  SawBlade* s = BuildSawBlade(*holder, points);
  s->speedMove = speed;
  return s;
}

// Three waypoints: the legs go p0 p1 p2, p2 p1 p0, p1 p2 p1, p0 p1 p2,
// p1 p0 p1, p2 p1 p0, and the spin turns the other way each time the walk
// reaches p0 (4 degrees in each 1/60 s, 240 in a leg of 1 s).
TEST(SawBlade, WalksToAndFroAndReversesItsSpinAtEachEnd) {
  TrapWorld w;
  const Vec3 p0{0, AIR_Y, 0}, p1{2, AIR_Y, 0}, p2{4, AIR_Y, 0};
  SawBlade* saw = Saw({p0, p1, p2}, 4);  // each leg lasts 1 s
  Transform* t = saw->transform();
  std::vector<std::vector<Vec3>> legs;
  std::vector<float> spins;  // the turn during each leg
  float last = t->localEulerAngles().z, turned = 0;
  for (int frame = 0; frame < 60 * 8 && spins.size() < 6; ++frame) {
    w.StepFrame();
    const float now = t->localEulerAngles().z;
    turned += Turned(last, now);
    last = now;
    if (saw->legCount() > int(legs.size())) {
      if (!legs.empty()) spins.push_back(turned);
      turned = 0;
      legs.push_back(saw->vtDirect);
    }
  }
  ASSERT_EQ(legs.size(), 7u);
  const std::vector<std::vector<Vec3>> want = {
      {p0, p1, p2}, {p2, p1, p0}, {p1, p2, p1}, {p0, p1, p2}, {p1, p0, p1}, {p2, p1, p0}};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(legs[i], want[i]) << "leg " << i + 1;
  const float wantSigns[] = {-1, 1, -1, -1, -1, 1};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(spins[i], wantSigns[i] * 240, 8.1f) << "leg " << i + 1;
}

struct RateCase {
  const char* label;
  float frameTime;
  float timeScale;
  float wantX;     // after half a second
  float wantTurn;  // degrees after half a second
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.label; }

class SawByFrameTime : public ::testing::TestWithParam<RateCase> {};

// Speed 2: two units a second along the path and two degrees in each 1/60 s.
TEST_P(SawByFrameTime, MovesAndSpinsByGameTime) {
  const RateCase& c = GetParam();
  TrapWorld w(c.frameTime);
  SawBlade* saw = Saw({{-2, AIR_Y, 0}, {2, AIR_Y, 0}}, 2);
  w.StepFrame();  // wakes and sets off
  ASSERT_TRUE(saw->meet);
  Time::timeScale = c.timeScale;
  const Vec3 from = saw->transform()->position();
  const float angle = saw->transform()->localEulerAngles().z;
  w.StepSeconds(0.5f);
  EXPECT_NEAR(saw->transform()->position().x - from.x, c.wantX, 0.07f);
  EXPECT_NEAR(Turned(angle, saw->transform()->localEulerAngles().z), c.wantTurn, 4.1f);
}

const RateCase RATES[] = {
    {"SixtyFramesASecond", 1.0f / 60, 1, 1.0f, -60},
    {"ThirtyFramesASecond", 1.0f / 30, 1, 1.0f, -60},
    {"HundredTwentyFramesASecond", 1.0f / 120, 1, 1.0f, -60},
    {"PausedHaltsIt", 1.0f / 60, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Rates, SawByFrameTime, ::testing::ValuesIn(RATES),
                         [](const ::testing::TestParamInfo<RateCase>& i) { return std::string(i.param.label); });

struct StopCase {
  const char* label;
  bool rectangle;
  bool inSecret;
  bool stops;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.label; }

class PathTrapStop : public ::testing::TestWithParam<StopCase> {};

// Legs of 1 s from x = 1 to 3; the hero runs 15 units ahead during the first.
TEST_P(PathTrapStop, ALegEndingWithTheHeroFarAheadStopsItForGood) {
  const StopCase& c = GetParam();
  TrapWorld w;
  const std::vector<Vec3> path = {{1, AIR_Y, 0}, {3, AIR_Y, 0}, {1, AIR_Y, 0}};
  GameObject* holder = GameObject::Create("trap");
  Transform* moving = nullptr;
  std::function<int()> legs;
  std::function<bool()> stopped;
  if (c.rectangle) {
    TrapMoveRectangle* r = BuildTrapMoveRectangle(*holder, path);
    r->speedMove = 4;
    moving = r->transform();
    legs = [r] { return r->legCount(); };
    stopped = [r] { return r->stopped(); };
  } else {
    SawBlade* s = BuildSawBlade(*holder, path);
    s->speedMove = 4;
    moving = s->transform();
    legs = [s] { return s->legCount(); };
    stopped = [s] { return s->stopped(); };
  }
  w.StepFrames(5);
  ASSERT_EQ(legs(), 1);
  GameData::inSecretMap = c.inSecret;
  w.PutHero(15);
  w.StepSeconds(1.2f);
  EXPECT_EQ(stopped(), c.stops);
  const Vec3 at = moving->position();
  w.StepSeconds(2);
  if (c.stops) {
    EXPECT_EQ(legs(), 1);
    EXPECT_EQ(moving->position(), at);
    EXPECT_FALSE(Tween::IsTweening(moving));
  } else {
    EXPECT_GE(legs(), 3);
    EXPECT_NE(moving->position(), at);
  }
}

const StopCase STOPS[] = {
    {"SawOutsideASecretAreaStops", false, false, true},
    {"SawInASecretAreaGoesOn", false, true, false},
    {"RectangleTrapStopsEvenInASecretArea", true, true, true},
    {"RectangleTrapOutsideStops", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Stops, PathTrapStop, ::testing::ValuesIn(STOPS),
                         [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.label); });

// A closed path: every lap runs the same leg again from the first waypoint.
TEST(TrapMoveRectangle, LoopsItsClosedPathWhileTheHeroIsNear) {
  TrapWorld w;
  const std::vector<Vec3> square = {
      {1, AIR_Y, 0}, {3, AIR_Y, 0}, {3, AIR_Y + 2, 0}, {1, AIR_Y + 2, 0}, {1, AIR_Y, 0}};
  GameObject* holder = GameObject::Create("rect");
  TrapMoveRectangle* r = BuildTrapMoveRectangle(*holder, square);
  r->speedMove = 8;  // 8 units of path: one lap a second
  w.StepFrame();
  ASSERT_EQ(r->legCount(), 1);
  EXPECT_FLOAT_EQ(r->distance, 8);
  w.StepSeconds(0.25f);  // a quarter lap: at the second corner
  EXPECT_NEAR(r->transform()->position().x, 3, 0.15f);
  EXPECT_NEAR(r->transform()->position().y, AIR_Y, 0.15f);
  w.StepSeconds(0.25f);
  EXPECT_NEAR(r->transform()->position().y, AIR_Y + 2, 0.15f);
  w.StepSeconds(2.25f);  // two more laps and a quarter: at the last corner
  EXPECT_EQ(r->legCount(), 3);
  EXPECT_NEAR(r->transform()->position().x, 1, 0.15f);
  EXPECT_NEAR(r->transform()->position().y, AIR_Y + 2, 0.15f);
}

// Far from the hero nothing starts.
TEST(SawBlade, WaitsForTheHeroToComeNear) {
  TrapWorld w;
  SawBlade* saw = Saw({{12, AIR_Y, 0}, {14, AIR_Y, 0}}, 2);
  w.StepSeconds(1);
  EXPECT_FALSE(saw->meet);
  EXPECT_EQ(saw->transform()->position(), Vec3(12, AIR_Y, 0));
  w.PutHero(4);
  w.StepFrames(2);
  EXPECT_TRUE(saw->meet);
  EXPECT_EQ(saw->legCount(), 1);
}

}  // namespace
