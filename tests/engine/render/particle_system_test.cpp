// Particle systems: how many particles live after emission by rate and by
// bursts in game time, stop against clear, time scales, the cap, simulation
// space and gravity, and repeatable runs from the seeded random source.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// A system set up before it wakes (as a template builds it): 10 a second,
// each living 1 s, in a looping 1 s cycle.
ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& setup = {}) {
  // Waking is held back while the batch lives, so the settings below are in place before the
  // system starts. The batch ends when the function returns.
  World::AwakeBatch batch;
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = 10;
  ps->startLifetime = 1;
  ps->duration = 1;
  // An empty std::function tests false, and calling it would throw, so rows without a setup pass
  // an empty one. Running it last lets a row override the defaults above.
  if (setup) setup(*ps);
  return ps;
}

// The setup runs before the system wakes and the script afterwards. The script steps the time and
// may check values on the way; count and playing are compared once it has finished.
struct CountCase {
  const char* name;
  std::function<void(ParticleSystem&)> setup;
  std::function<void(TestWorld&, ParticleSystem&)> script;
  int count;
  bool playing;
};

class ParticleCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParticleCounts, LiveAsLongAsTheirLifetime) {
  const CountCase& c = GetParam();
  TestWorld world;
  ParticleSystem* ps = MakeSystem(c.setup);
  c.script(world, *ps);
  EXPECT_EQ(ps->particleCount(), c.count);
  EXPECT_EQ(ps->isPlaying(), c.playing);
}

// Step times mostly fall between two events, so a frame more or less does not change the count. At
// 10 a second, half a second gives 5; after 1.5 s the first 5 have outlived their 1 s, which
// leaves 10.
const CountCase kCountCases[] = {
    {"RateEmitsOverTime", {}, [](TestWorld& w, ParticleSystem&) { w.StepSeconds(0.5f); }, 5, true},
    {"RateReachesASteadyCountAtItsLifetime", {}, [](TestWorld& w, ParticleSystem&) { w.StepSeconds(1.5f); }, 10, true},
    {"BurstAtTheStart",
     [](ParticleSystem& ps) {
       ps.emission.rateOverTime = 0;
       // A burst is a time within the cycle and a number of particles.
       ps.emission.bursts = {{0, 8}};
       ps.startLifetime = 0.5f;
     },
     [](TestWorld& w, ParticleSystem&) { w.StepSeconds(0.45f); }, 8, true},
    {"BurstDiesAtItsLifetime",
     [](ParticleSystem& ps) {
       ps.emission.rateOverTime = 0;
       ps.emission.bursts = {{0, 8}};
       // The particles are gone at 0.5 s, but the system loops and so still counts as playing. The
       // script stops before 1 s, when the burst would come again.
       ps.startLifetime = 0.5f;
     },
     [](TestWorld& w, ParticleSystem&) { w.StepSeconds(0.55f); }, 0, true},
    {"LoopingBurstsRepeatEachCycle",
     [](ParticleSystem& ps) {
       ps.emission.rateOverTime = 0;
       // The burst falls at 0.25, 1.25 and 2.25 s, three cycles of 3 particles. The long lifetime
       // keeps all 9 alive to be counted.
       ps.emission.bursts = {{0.25f, 3}};
       ps.startLifetime = 5;
     },
     [](TestWorld& w, ParticleSystem&) { w.StepSeconds(2.5f); }, 9, true},
    {"AOneShotCycleEndsWhenItsLastParticleDies",
     [](ParticleSystem& ps) {
       // The rate still emits until the cycle ends at 1 s, and the last of those particles lives 1
       // s more. Playing ends at about 2 s, not with the cycle.
       ps.loop = false;
       ps.emission.bursts = {{0, 4}};
     },
     [](TestWorld& w, ParticleSystem&) { w.StepSeconds(2.05f); }, 0, false},
    {"AOneShotCycleStopsEmittingAtItsEnd",
     [](ParticleSystem& ps) {
       ps.loop = false;
       // Ten particles come from the single 1 s cycle and outlive the 3 s script, so the system is
       // still playing although it no longer emits.
       ps.startLifetime = 5;
     },
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(3);
       EXPECT_FALSE(ps.isEmitting());
     },
     10, true},
    {"TheCapHoldsTheCount",
     [](ParticleSystem& ps) {
       // The burst of 10 is cut to 3, and the rate can add none while those three live.
       ps.maxParticles = 3;
       ps.emission.bursts = {{0, 10}};
     },
     [](TestWorld& w, ParticleSystem&) { w.StepSeconds(0.5f); }, 3, true},
    {"StopLetsTheLivingPlayOut",
     {},
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       ps.Stop();
       EXPECT_EQ(ps.particleCount(), 5);
       // At 0.75 s the oldest particle is still younger than its 1 s lifetime, so a changed count
       // could come only from the stop itself. The last second then lets them all die, which ends
       // playing.
       w.StepSeconds(0.25f);
       EXPECT_EQ(ps.particleCount(), 5) << "stopping emits no more and removes none";
       w.StepSeconds(1);
     },
     0, false},
    {"ClearRemovesAllButKeepsPlaying",
     {},
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       // The system goes on emitting without a new Play, so 0.3 s more gives 3.
       ps.Clear();
       EXPECT_EQ(ps.particleCount(), 0);
       w.StepSeconds(0.3f);
     },
     3, true},
    {"StopThenPlayStartsAfresh",
     [](ParticleSystem& ps) { ps.startLifetime = 5; },
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       ps.Stop();
       w.StepSeconds(0.5f);
       ps.Play();
       // Play resets the clock but keeps the living particles: 5 from before the stop, none during
       // the pause and 3 after it make 8.
       EXPECT_EQ(ps.time(), 0);
       w.StepSeconds(0.3f);
     },
     8, true},
    {"EmissionOffEmitsNothingWhilePlaying",
     [](ParticleSystem& ps) { ps.emission.enabled = false; },
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       EXPECT_FALSE(ps.isEmitting());
       // The half second spent switched off leaves no backlog: 0.2 s gives 2 particles, not 7.
       ps.emission.enabled = true;
       w.StepSeconds(0.2f);
     },
     2, true},
    {"GameTimeScaleZeroFreezesEverything",
     {},
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       float age = ps.particles().front().age;
       Time::timeScale = 0;
       // Two seconds is longer than a lifetime, so particles that still aged would have been
       // replaced by now.
       w.StepSeconds(2);
       EXPECT_EQ(ps.particles().front().age, age);
     },
     5, true},
    {"RealTimeIgnoresTheGameTimeScale",
     [](ParticleSystem& ps) { ps.useUnscaledTime = true; },
     [](TestWorld& w, ParticleSystem&) {
       Time::timeScale = 0;
       w.StepSeconds(0.5f);
     },
     5, true},
    {"NotPlayingOnAwakeWaitsForPlay",
     [](ParticleSystem& ps) { ps.playOnAwake = false; },
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       EXPECT_EQ(ps.particleCount(), 0);
       ps.Play();
       w.StepSeconds(0.3f);
     },
     3, true},
    {"DeactivatingClearsAndReactivatingPlaysAgain",
     {},
     [](TestWorld& w, ParticleSystem& ps) {
       w.StepSeconds(0.5f);
       // The count at the end shows three things: the old 5 are gone, the inactive half second
       // emitted nothing, and waking again starts playing without a call to Play.
       ps.gameObject()->SetActive(false);
       EXPECT_EQ(ps.particleCount(), 0);
       w.StepSeconds(0.5f);
       ps.gameObject()->SetActive(true);
       w.StepSeconds(0.2f);
     },
     2, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParticleCounts, ::testing::ValuesIn(kCountCases),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(ParticleSystem, PlayAndStopReachTheChildren) {
  TestWorld world;
  ParticleSystem* parent = MakeSystem([](ParticleSystem& ps) { ps.playOnAwake = false; });
  ParticleSystem* child;
  {
    // The child needs its own batch, because it must not play on waking; if it already played, the
    // check after the parent's Play would prove nothing.
    World::AwakeBatch batch;
    child = GameObject::Create("Child", parent->transform())->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
  }
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
}

// Positions are copied out because the world, and the system in it, ends with this function.
std::vector<Vec3> RunSparks() {
  TestWorld world;
  ParticleSystem* ps = MakeSystem([](ParticleSystem& s) {
    s.startSpeed = {1, 3};
    s.radius = 0.5f;
    s.spreadAngle = 60;
  });
  world.StepSeconds(0.8f);
  std::vector<Vec3> out;
  for (const Particle& p : ps->particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  // Each run builds a new world, so exact equality holds only if the random source starts over
  // with it. The size check, 0.8 s at 10 a second, also guards the indexing below.
  std::vector<Vec3> a = RunSparks(), b = RunSparks();
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a[0], a[1]) << "start values are drawn at random";
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereEmitted) {
  TestWorld world;
  auto burst = [](SimulationSpace space) {
    return MakeSystem([space](ParticleSystem& ps) {
      ps.emission.rateOverTime = 0;
      ps.emission.bursts = {{0, 1}};
      // Without a speed of its own the particle can change place only through its object's
      // transform.
      ps.startSpeed = 0;
      ps.simulationSpace = space;
    });
  };
  ParticleSystem* local = burst(SimulationSpace::Local);
  ParticleSystem* inWorld = burst(SimulationSpace::World);
  // This frame emits both particles at the origin; only then are the objects moved, so the two
  // spaces give different answers.
  world.StepFrame();
  for (ParticleSystem* ps : {local, inWorld}) ps->transform()->SetPosition({4, 2, 0});
  world.StepFrame();
  EXPECT_EQ(local->WorldPosition(local->particles().at(0)), (Vec3{4, 2, 0}));
  EXPECT_EQ(inWorld->WorldPosition(inWorld->particles().at(0)), (Vec3{0, 0, 0}));
}

TEST(ParticleSystem, GravityModifierPullsDown) {
  TestWorld world;
  ParticleSystem* ps = MakeSystem([](ParticleSystem& s) {
    s.emission.rateOverTime = 0;
    s.emission.bursts = {{0, 1}};
    s.startSpeed = 0;
    s.gravityModifier = 2;
  });
  // The particle is born in this frame, so the half second that follows is all spent falling. At
  // 19.62 units per second squared it reaches about -9.81, and the tolerance is smaller than the
  // 0.33 gained in one 1/60 s frame.
  world.StepFrame();
  world.StepSeconds(0.5f);
  EXPECT_NEAR(ps->particles().at(0).velocity.y, -9.81f * 2 * 0.5f, 0.05f);
  EXPECT_LT(ps->particles().at(0).position.y, -1.0f);
}

}  // namespace
