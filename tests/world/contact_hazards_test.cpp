// The contact hazards' own rules: the plain trap's guards, the crusher by
// hero state, the chains' turning, the rolling object's fade and drop, the
// sea bomb set off by a bullet, the laser's hit and sweep.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/hazard_world.h"
#include "world/Chain.h"
#include "world/DestroyableObject.h"
#include "world/FBlock.h"
#include "world/LaserBeam.h"
#include "world/SeaBoom.h"
#include "world/ThreeChain.h"

namespace {

using namespace engine;

// Big and Fire are passed to the world's constructor, while Shielded and Invincible start from the
// small hero and are applied by Prepare once the world exists.
enum class Hero { Small, Big, Fire, Shielded, Invincible };

// The three flags are compared as a whole, so a row has to state what must not change as well as
// what must: a spared small hero is {false, false, false}.
struct Outcome {
  bool dead, big, immotal;
  bool operator==(const Outcome&) const = default;
};
// GoogleTest prints a failed comparison through this operator, which names each flag in the
// message.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{dead " << o.dead << ", big " << o.big << ", immotal " << o.immotal << "}";
}

// The offset is counted from the standing hero. The seconds must be long enough for the hazard to
// reach him, but short enough that a shrunk hero is still invincible when he is read.
struct HurtCase {
  const char* label;
  const char* kind;
  Vec3 offset;
  float seconds;
  Hero hero;
  Outcome expected;
  // It comes last and has a default, so only the crusher rows need to give it. A row that leaves
  // it false makes no claim about the layers.
  bool apartFromBlock = false;  // the hero's layer and the crusher's no longer collide
};
void PrintTo(const HurtCase& c, std::ostream* os) { *os << c.label; }

// It runs before the hazard is placed, so the first contact already meets the prepared hero. A
// shield takes two steps, the global flag and the hero's own ActiveShield.
void Prepare(hazardtest::HazardWorld& w, Hero h) {
  if (h == Hero::Shielded) {
    GameData::playerHasSheild = true;
    w.hero->ActiveShield();
  }
  if (h == Hero::Invincible) w.hero->immotal = true;
}

class HazardHurts : public ::testing::TestWithParam<HurtCase> {};

TEST_P(HazardHurts, ByHeroState) {
  const HurtCase& c = GetParam();
  hazardtest::HazardWorld w(c.hero == Hero::Big, c.hero == Hero::Fire);
  Prepare(w, c.hero);
  w.Place(c.kind, c.offset);
  w.StepSeconds(c.seconds);
  // Whether he is big is read from the global game data, the other two flags from the hero
  // himself. All three are taken at the same moment, after the last step.
  Outcome got{w.hero->IsDead(), GameData::playerHasMush, w.hero->immotal};
  EXPECT_EQ(got, c.expected);
  if (c.apartFromBlock) {
    EXPECT_FALSE(w.Collide(Layers::HERO, FBlock::LAYER_BLOCK));
  }
  // The layer pair is set through a static call and not on this world, so it is turned back on for
  // the tests that follow. The checks above are EXPECTs, which do not return early, so this line
  // is reached even when they fail.
  Physics::IgnoreLayerCollision(Layers::HERO, FBlock::LAYER_BLOCK, false);
}

// The hero's own countdown ends invincibility after 2 s: the checks come
// sooner.
const HurtCase HURTS[] = {
    {"TrapKillsASmallHero", "trap", {0, -0.1f, 0}, 0.3f, Hero::Small, {true, false, false}},
    {"TrapShrinksABigHero", "trap", {0, -0.1f, 0}, 0.3f, Hero::Big, {false, false, true}},
    {"TrapSparesAShieldedHero", "trap", {0, -0.1f, 0}, 0.3f, Hero::Shielded, {false, false, false}},
    {"TrapSparesAnInvincibleHero", "trap", {0, -0.1f, 0}, 0.3f, Hero::Invincible, {false, false, true}},
    {"CrusherShrinksABigHero", "crusher", {0.2f, 2.5f, 0}, 1.2f, Hero::Big, {false, false, true}, true},
    {"CrusherShrinksAFireHero", "crusher", {0.2f, 2.5f, 0}, 1.2f, Hero::Fire, {false, false, true}, true},
    {"CrusherPassesThroughAShieldedHero", "crusher", {0.2f, 2.5f, 0}, 1.2f, Hero::Shielded, {false, false, false}, true},
    {"RollingShrinksABigHero", "rolling", {3, 0.05f, 0}, 1.2f, Hero::Big, {false, false, true}},
    {"RollingSparesAShieldedHero", "rolling", {3, 0.05f, 0}, 1.2f, Hero::Shielded, {false, false, false}},
    {"LaserKillsAShieldedHero", "laser", {0.1f, 3, 0}, 0.3f, Hero::Shielded, {true, false, false}},
    {"LaserShrinksABigHero", "laser", {0.1f, 3, 0}, 0.3f, Hero::Big, {false, false, true}},
    {"LaserSparesAnInvincibleHero", "laser", {0.1f, 3, 0}, 0.3f, Hero::Invincible, {false, false, true}},
};
// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, HazardHurts, ::testing::ValuesIn(HURTS),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Crusher, BouncesTheBigHeroItShrinks) {
  hazardtest::HazardWorld w(true);
  w.Place("crusher", {0.2f, 2.5f, 0});
  // The bounce is short-lived, so the highest upward speed is kept over all 60 frames instead of
  // reading the last one. Starting at 0 leaves falling speeds out of it.
  float best = 0;
  for (int i = 0; i < 60; ++i) {
    w.StepFrame();
    best = std::max(best, w.velocity().y);
  }
  EXPECT_GT(best, 3);  // the stomp bounce
  Physics::IgnoreLayerCollision(Layers::HERO, FBlock::LAYER_BLOCK, false);
}

TEST(Chain, ForcedMinusAlwaysTurnsTheMinusWay) {
  hazardtest::HazardWorld w;
  // With an unforced chance of about 0.6 for the minus way, ten seeds would all agree by luck only
  // about 0.6% of the time, so a pass shows that the flag decides.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    Random::Seed(seed);
    GameObject* g = w.Place("chain", {2, 3, 0});
    g->GetComponent<Chain>()->checkChain2 = true;
    w.StepSeconds(0.5f);
    // The local angle must come back signed. Half a second at 20 degrees a second gives about -10,
    // which a reading wrapped into 0 to 360 would show as 350.
    EXPECT_LT(g->transform()->localEulerAngles().z, 0) << "seed " << seed;
    Destroy(g);
    w.StepFrame();
  }
}

TEST(Chain, AboutSixInTenTurnTheMinusWay) {
  hazardtest::HazardWorld w;
  int minus = 0;
  // With 400 draws at 0.6 the share's standard deviation is about 0.024, so the 0.08 tolerance is
  // a little over three of them. It accepts from 208 to 272 minus turns.
  const int n = 400;
  for (int i = 0; i < n; ++i) {
    GameObject* g = w.Place("chain", {2, 3, 0});
    // One frame is enough for the chain to have chosen its way, and flipValue is read only after
    // it.
    w.StepFrame();
    minus += g->GetComponent<Chain>()->flipValue < 0;
    Destroy(g);
  }
  EXPECT_NEAR(double(minus) / n, 0.6, 0.08);
}

TEST(Chain, TurnsOnlyNearTheCameraAndItsAngleGrowsWithoutWrapping) {
  hazardtest::HazardWorld w;
  GameObject* near = w.Place("chain", {2, 3, 0});
  GameObject* far = w.Place("chain", {20, 3, 0});
  auto* c = near->GetComponent<Chain>();
  // 20 seconds at 20 degrees a second make 400, past a full turn on purpose: a value that wrapped
  // would read 40. The far chain, 20 units from the camera, must not have moved at all.
  w.StepSeconds(20);  // 20 degrees a second
  EXPECT_NEAR(c->x, 400, 2);
  EXPECT_FLOAT_EQ(far->GetComponent<Chain>()->x, 0);
}

TEST(ChainHub, ItsAngleReturnsToZeroAtAFullTurn) {
  hazardtest::HazardWorld w;
  auto* hub = w.Place("chain3", {2, 3, 0})->GetComponent<ThreeChain>();
  w.StepSeconds(5.9f);  // 60 degrees a second
  EXPECT_NEAR(hub->x, 354, 2);
  // 6.2 seconds at 60 degrees a second would make 372. After the return to zero at 360 about 12 is
  // left, which the bound of 20 allows for. A lone chain, by contrast, keeps counting past 360.
  w.StepSeconds(0.3f);
  EXPECT_LT(hub->x, 20);
}

TEST(Rolling, FadesOutTwoSecondsAfterItStartsRolling) {
  hazardtest::HazardWorld w;
  // Thirty units behind the hero, it has no camera to wait for and cannot touch him, so only its
  // own clock can end it. The two checks fall at 1 s and 2.4 s, either side of the 2 s fade.
  GameObject* g = w.Place("rolling", {-30, 0.05f, 0});
  w.StepSeconds(1);
  EXPECT_LT(g->transform()->position().x, w.pos().x - 32);  // rolls left
  EXPECT_TRUE(g->activeSelf());
  w.StepSeconds(1.4f);
  EXPECT_FALSE(g->activeSelf());
}

// One placed far along the course waits there until the camera comes near,
// and only then rolls and starts its fade.
TEST(Rolling, WaitsAheadOfTheCameraUntilItComesNear) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("rolling", {30, 0.05f, 0});
  const Vec3 placed = g->transform()->position();
  // Three seconds is longer than the whole fade, so a fade that had started while it waited would
  // already have removed it.
  w.StepSeconds(3);
  ASSERT_TRUE(g->activeSelf());
  EXPECT_NEAR(g->transform()->position().x, placed.x, 0.01f);
  // This leaves the object WAKE_AHEAD - 1 units ahead of the camera, just one unit inside the
  // waking distance.
  Camera::main()->transform()->SetPosition({placed.x - DestroyableObject::WAKE_AHEAD + 1, 0, -10});
  w.StepSeconds(1);
  EXPECT_LT(g->transform()->position().x, placed.x - 2);
  EXPECT_TRUE(g->activeSelf());
  // Counted from the waking, this is 2.4 s. The object was still there at 1 s, so its fade began
  // when it woke and not when it was placed.
  w.StepSeconds(1.4f);
  EXPECT_FALSE(g->activeSelf());
}

// The camera gone on to a secret area right of the castle has not passed the
// course's logs: they wait for the hero's return.
TEST(Rolling, StaysPutWhileTheCameraIsInASecretAreaFarRight) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("rolling", {30, 0.05f, 0});
  const Vec3 placed = g->transform()->position();
  // The flag is set before the camera moves, so no frame sees the camera 120 units past the object
  // with the flag off. In that state it would count as passed and start rolling.
  GameData::inSecretMap = true;
  Camera::main()->transform()->SetPosition({placed.x + 120, 0, -10});
  w.StepSeconds(3);
  // The global flag is cleared before the ASSERT, which would leave the test at once on failure
  // and let the flag leak into later tests. No frame runs between this and the camera's return.
  GameData::inSecretMap = false;
  ASSERT_TRUE(g->activeSelf());
  EXPECT_NEAR(g->transform()->position().x, placed.x, 0.01f);
  Camera::main()->transform()->SetPosition({placed.x - 5, 0, -10});
  w.StepSeconds(1);
  EXPECT_LT(g->transform()->position().x, placed.x - 2);
}

// The view's edges: crossing the right one it comes into view and rolls on;
// leaving by the left one it is gone at once.
TEST(Rolling, ComesInAcrossTheViewsRightEdgeAndGoesAtItsLeft) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("rolling", {5, 3, 0});  // over the hero's head
  for (float side : {3.0f, -3.0f}) {
    GameObject* border = GameObject::Create("border");
    border->tag = Tags::CAMERA_BORDER;
    border->transform()->SetPosition({w.pos().x + side, 3, 0});
    // A kinematic body is not pulled down by gravity, so the border stays in place while the
    // object crosses it.
    border->AddComponent<RigidBody>()->bodyType = BodyType::Kinematic;
    border->AddComponent<BoxCollider>(Vec2(0.4f, 20))->isTrigger = true;
  }
  w.StepSeconds(1.5f);  // across the right edge
  ASSERT_TRUE(g->activeSelf());
  EXPECT_LT(g->transform()->position().x, w.pos().x);
  w.StepSeconds(1);  // to the left edge
  EXPECT_FALSE(g->activeSelf());
}

// A stand-in for a hero's bullet: tagged and moving into what it hits.
GameObject* BulletAt(Vec3 at) {
  // It is given no velocity and hangs where it is put. Being a trigger, it reports the contact
  // without pushing the other body.
  GameObject* b = GameObject::Create("bullet");
  b->tag = Tags::BULLET;
  b->layer = Layers::BULLET;
  b->transform()->SetPosition(at);
  b->AddComponent<RigidBody>()->bodyType = BodyType::Kinematic;
  b->AddComponent<CircleCollider>(0.15f)->isTrigger = true;
  return b;
}

TEST(Rolling, ABulletDropsItAndItFadesInHalfASecond) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("rolling", {-30, 0.05f, 0});
  w.StepSeconds(0.2f);
  // The object rolls left, so a bullet 0.6 to its left lies in its path.
  BulletAt(g->transform()->position() + Vec3{-0.6f, 0, 0});
  w.StepSeconds(0.1f);
  auto* r = g->GetComponent<DestroyableObject>();
  ASSERT_TRUE(r->isFallDown);
  EXPECT_FLOAT_EQ(g->GetComponent<RigidBody>()->gravityScale, DestroyableObject::HIT_GRAVITY);
  // Only 0.8 s have passed since the start, well short of the ordinary 2 s fade, so its
  // disappearance must come from the hit.
  w.StepSeconds(0.5f);
  EXPECT_FALSE(g->activeSelf());
}

TEST(SeaBomb, ABulletSetsItOffAndItIsGoneASecondLater) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("sea_bomb", {-5, 2, 0});
  // The raw pointer must not be used once the bomb is destroyed. The Ref turns false at that
  // point, so the last checks go through it.
  Ref<GameObject> bomb(g);
  w.StepFrames(2);
  GameObject* bullet = BulletAt(g->transform()->position());
  w.StepFrames(3);
  EXPECT_TRUE(g->GetComponent<Animator>()->GetBool("isExplosive"));
  EXPECT_FALSE(g->GetComponent<CircleCollider>()->enabled());
  EXPECT_FALSE(bullet->activeSelf());
  // With the three frames above, this comes to 0.85 s after the bullet was placed, and the next
  // step to 1.15 s, either side of the one second.
  w.StepSeconds(0.8f);
  EXPECT_TRUE(bomb);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(bomb);
}

TEST(Icicle, HiddenUntilTheHeroComesNearThenFallsASecondLater) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("icicle", {3, 3, 0});
  auto* body = g->GetComponent<RigidBody>();
  // Two seconds at a distance of 3 is longer than the fall delay, so the countdown cannot have
  // begun at creation.
  w.StepSeconds(2);
  EXPECT_FALSE(g->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_FALSE(g->GetComponent<Collider>()->enabled());
  g->transform()->SetPosition(w.pos() + Vec3{0.5f, 3, 0});
  w.StepSeconds(0.9f);
  EXPECT_TRUE(g->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_TRUE(g->GetComponent<Collider>()->enabled());
  // At 0.9 s it is visible and can be touched but still hangs. The next check, at 1.1 s, finds it
  // handed over to gravity.
  EXPECT_EQ(body->bodyType, BodyType::Kinematic);
  w.StepSeconds(0.2f);
  EXPECT_EQ(body->bodyType, BodyType::Dynamic);
}

TEST(Laser, ItsEndStopsAtTheMapAndKeepsSweepingLeft) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("laser", {5, 3, 0});  // clear of the hero, over the ground
  auto* laser = g->GetComponent<LaserBeam>();
  w.StepFrames(2);
  Vec3 end = laser->trEndPoint->position();
  EXPECT_NEAR(end.y, herotest::GROUND_Y, 0.05f);  // held on the ground, not 6 below the emitter
  w.StepSeconds(1);
  Vec3 later = laser->trEndPoint->position();
  // One second of sweep moves the end left by the laser's speed. The tolerance leaves room for the
  // frames at either end.
  EXPECT_NEAR(later.x, end.x - laser->speed, 0.2f);
  EXPECT_NEAR(later.y, herotest::GROUND_Y, 0.05f);
  laser->ResetPos();
  EXPECT_EQ(laser->trEndPoint->position(), laser->startEndPoint);
}

// Far along the course it stands aimed straight down, its sweep still to come,
// until the camera comes near.
TEST(Laser, HoldsItsAimUntilTheCameraComesNear) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("laser", {30, 3, 0});
  auto* laser = g->GetComponent<LaserBeam>();
  w.StepSeconds(2);
  EXPECT_FALSE(laser->sweeping());
  // The aim is recorded before the camera arrives. The last check measures one second of sweep
  // from it, so sweep time gathered during the two seconds of waiting would show as a larger
  // shift.
  const Vec3 end = laser->trEndPoint->position();
  EXPECT_NEAR(end.x, g->transform()->position().x, 0.01f);
  Camera::main()->transform()->SetPosition({g->transform()->position().x - 5, 0, -10});
  w.StepSeconds(1);
  EXPECT_TRUE(laser->sweeping());
  EXPECT_NEAR(laser->trEndPoint->position().x, end.x - laser->speed, 0.2f);
}

}  // namespace
