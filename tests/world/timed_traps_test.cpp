// Fire jets and thorn traps: the cycle starts the first time the hero comes
// near and runs in game time; once he is far away it ends at its next turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skeleton.h"
#include "tests/world/trap_world.h"
#include "world/TrapFire.h"
#include "world/TrapThorn.h"
#include "world/templates_traps.h"

namespace {

using namespace engine;
using traptest::AIR_Y;
using traptest::TrapWorld;

// Seconds after the cycle starts, and what should be seen then.
struct Sample {
  float at;
  bool on;
};

TrapFire* Jet(TrapFire::TypeStart type, Vec3 at = {3, AIR_Y, 0}) {
  GameObject* holder = GameObject::Create("fireJet");
  holder->transform()->SetPosition(at);
  return BuildFireJet(*holder, type);
}

bool Sparks(const TrapFire* jet) { return jet->fxFire->GetComponent<ParticleSystem>()->isEmitting(); }

// Steps until the trap's cycle has started (the hero is near at once).
template <class T>
void WaitForMeet(TrapWorld& w, T* trap) {
  for (int i = 0; i < 10 && !trap->meet; ++i) w.StepFrame();
  ASSERT_TRUE(trap->meet);
}

// Steps to each sample's time and checks the state there.
template <class F>
void Follow(TrapWorld& w, const std::vector<Sample>& samples, F seen) {
  float now = 0;
  for (const Sample& s : samples) {
    w.StepSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(seen(), s.on) << "at " << s.at << " s";
  }
}

struct FireCase {
  const char* label;
  TrapFire::TypeStart type;
  bool burningAtStart;
  std::vector<Sample> samples;
};

void PrintTo(const FireCase& c, std::ostream* os) { *os << c.label; }

class FireJetCycle : public ::testing::TestWithParam<FireCase> {};

TEST_P(FireJetCycle, BurnsAndPausesInGameTime) {
  const FireCase& c = GetParam();
  TrapWorld w;
  TrapFire* jet = Jet(c.type);
  WaitForMeet(w, jet);
  EXPECT_EQ(jet->burning(), c.burningAtStart);
  EXPECT_EQ(Sparks(jet), c.burningAtStart);
  Follow(w, c.samples, [&] {
    EXPECT_EQ(Sparks(jet), jet->burning());
    return jet->burning();
  });
}

const FireCase FIRES[] = {
    // Off 1.5 s before the first flame, then 1.5 s on and 4 s off.
    {"StartingOff",
     TrapFire::TypeStart::notFire,
     false,
     {{1.4f, false}, {1.6f, true}, {2.9f, true}, {3.1f, false}, {6.9f, false}, {7.1f, true}, {8.4f, true}, {8.6f, false}}},
    // On 1 s before the first pause, then 4.5 s off and 1 s on.
    {"StartingBurning",
     TrapFire::TypeStart::fire,
     true,
     {{0.9f, true}, {1.1f, false}, {5.4f, false}, {5.6f, true}, {6.4f, true}, {6.6f, false}}},
};

INSTANTIATE_TEST_SUITE_P(Types, FireJetCycle, ::testing::ValuesIn(FIRES),
                         [](const ::testing::TestParamInfo<FireCase>& i) { return std::string(i.param.label); });

TEST(FireJet, ThePauseHoldsItsCycleAndTheHeroFarAwayEndsItInItsLastState) {
  TrapWorld w;
  TrapFire* jet = Jet(TrapFire::TypeStart::fire);
  WaitForMeet(w, jet);
  Time::timeScale = 0;
  w.StepSeconds(3);
  EXPECT_TRUE(jet->burning());
  Time::timeScale = 1;
  w.PutHero(-20);  // far away: the cycle ends at its next turn, 5.5 s in, burning
  w.StepSeconds(2);
  EXPECT_TRUE(jet->stop);
  EXPECT_FALSE(jet->burning());
  w.StepSeconds(4);
  EXPECT_TRUE(jet->burning());
  w.StepSeconds(10);
  EXPECT_TRUE(jet->burning());
  // Coming back does not start it again.
  w.PutHero(0);
  w.StepSeconds(3);
  EXPECT_TRUE(jet->burning());
}

TrapThorn* Thorn(int typeStart, float timer = 1, Vec3 at = {3, AIR_Y, 0}) {
  GameObject* holder = GameObject::Create("thornTrap");
  holder->transform()->SetPosition(at);
  TrapThorn* t = BuildThornTrap(*holder, typeStart);
  t->timerAttack = timer;
  return t;
}

struct ThornCase {
  const char* label;
  int typeStart;
  float timer;
  std::vector<Sample> samples;  // thorns out
  std::vector<std::pair<float, const char*>> poses;
};

void PrintTo(const ThornCase& c, std::ostream* os) { *os << c.label; }

class ThornTrapCycle : public ::testing::TestWithParam<ThornCase> {};

TEST_P(ThornTrapCycle, RestsWarnsAndThrustsInTurn) {
  const ThornCase& c = GetParam();
  TrapWorld w;
  TrapThorn* trap = Thorn(c.typeStart, c.timer);
  w.StepFrame();
  EXPECT_EQ(trap->typeStart, c.typeStart);
  WaitForMeet(w, trap);
  size_t pose = 0;
  float now = 0;
  for (const Sample& s : c.samples) {
    w.StepSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(trap->thornsOut(), s.on) << "at " << s.at << " s";
    if (pose < c.poses.size() && c.poses[pose].first == s.at) {
      EXPECT_EQ(trap->skeleton()->CurrentAnimationName(0), c.poses[pose].second) << "at " << s.at << " s";
      ++pose;
    }
  }
}

const ThornCase THORNS[] = {
    // Rest 1 s, warn 1 s, thorns out 1 s, rest 1 s + 1 s, warn...
    {"StartingAtRest",
     1,
     1,
     {{0.5f, false}, {1.5f, false}, {2.2f, true}, {2.9f, true}, {3.2f, false}, {4.9f, false}, {5.5f, false},
      {6.2f, true}},
     {{0.5f, "idle"}, {1.5f, "waring"}, {2.2f, "attack"}, {3.2f, "idle"}, {5.5f, "waring"}, {6.2f, "attack"}}},
    // Thorns out for the timer's 2 s before the first rest of 3 s and 2 s of warning.
    {"StartingWithTheThornsOut",
     2,
     2,
     {{1.9f, true}, {2.1f, false}, {4.9f, false}, {5.1f, false}, {6.9f, false}, {7.2f, true}, {9.0f, true},
      {9.3f, false}},
     {{1.9f, "attack"}, {2.1f, "idle"}, {5.1f, "waring"}, {7.2f, "attack"}, {9.3f, "idle"}}},
};

INSTANTIATE_TEST_SUITE_P(Starts, ThornTrapCycle, ::testing::ValuesIn(THORNS),
                         [](const ::testing::TestParamInfo<ThornCase>& i) { return std::string(i.param.label); });

TEST(ThornTrap, LeftWellBehindItSwitchesItselfOff) {
  TrapWorld w;
  TrapThorn* near = Thorn(1, 1, {-7, AIR_Y, 0});
  TrapThorn* behind = Thorn(1, 1, {-9, AIR_Y, 0});
  w.StepFrames(2);
  EXPECT_TRUE(near->gameObject()->activeSelf());
  EXPECT_FALSE(behind->gameObject()->activeSelf());
}

}  // namespace
