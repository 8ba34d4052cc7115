// The festive gun's bullets and the straight bullets: a festive bullet gets
// its collider once, 0.5 s after its shot, and a spent one stays harmless; a
// straight bullet's flight lasts 3 s every time it is fired.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/hazard_world.h"
#include "world/ExplosiveBullet.h"
#include "world/StraightGun.h"
#include "world/TrapBulletNoel.h"
#include "world/TrapGun.h"

namespace {

using namespace engine;

struct Bullet {
  GameObject* g;
  TrapBulletNoel* b;
  bool armed() const { return b->box->enabled(); }
  bool shown() const { return b->sprite->enabled(); }
};

// A festive bullet at `at` (from the hero) flying along angle `rotZ`, fired.
Bullet Fire(hazardtest::HazardWorld& w, Vec3 at, float rotZ) {
  GameObject* g = w.Place("festive_bullet", at);
  g->transform()->SetEulerAngles({0, 0, rotZ});
  auto* b = g->GetComponent<TrapBulletNoel>();
  b->attack = true;
  return {g, b};
}

TEST(FestiveBullet, HarmlessForItsFirstHalfSecondThenArmed) {
  hazardtest::HazardWorld w;
  Bullet x = Fire(w, {-5, -4, 0}, 90);
  w.StepSeconds(0.4f);
  EXPECT_TRUE(x.shown());
  EXPECT_FALSE(x.armed());
  w.StepSeconds(0.2f);
  EXPECT_TRUE(x.armed());
  EXPECT_TRUE(x.b->attack);
}

struct SpentCase {
  const char* label;
  Vec3 at;
  float rotZ;
  float spentBy;  // seconds
};

void PrintTo(const SpentCase& c, std::ostream* os) { *os << c.label; }

class FestiveBulletSpent : public ::testing::TestWithParam<SpentCase> {};

TEST_P(FestiveBulletSpent, StaysHiddenAndHarmless) {
  const SpentCase& c = GetParam();
  hazardtest::HazardWorld w;
  Bullet x = Fire(w, c.at, c.rotZ);
  w.StepSeconds(c.spentBy);
  ASSERT_FALSE(x.b->attack);
  const Vec3 where = x.g->transform()->position();
  w.StepSeconds(2);  // past any enabling once queued for its flight
  EXPECT_FALSE(x.armed());
  EXPECT_FALSE(x.shown());
  EXPECT_FLOAT_EQ(x.b->timer, 0);
  EXPECT_EQ(x.g->transform()->position(), where);  // stays where it was spent
  EXPECT_FALSE(w.hero->IsDead());
}

const SpentCase SPENT[] = {
    {"AboveHeightZeroBeforeItIsArmed", {-5, 2.6f, 0}, 0, 0.3f},  // starts at y -0.05, flying up
    {"AfterEightSecondsOfFlight", {-5, -4, 0}, 90, 8.1f},
};
INSTANTIATE_TEST_SUITE_P(Ways, FestiveBulletSpent, ::testing::ValuesIn(SPENT),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FestiveBullet, FiredAgainItIsArmedHalfASecondAfterTheNewShot) {
  hazardtest::HazardWorld w;
  Bullet x = Fire(w, {-5, -4, 0}, 90);
  w.StepSeconds(0.3f);
  x.b->Spend();
  w.StepSeconds(0.5f);
  x.b->attack = true;
  w.StepSeconds(0.4f);
  EXPECT_FALSE(x.armed());
  w.StepSeconds(0.2f);
  EXPECT_TRUE(x.armed());
}

TEST(FestiveGun, TurnsAndFiresARingEveryFourSecondsUntilTheHeroLeaves) {
  hazardtest::HazardWorld w;
  GameObject* g = w.Place("festive_gun", {4, 1, 0});  // above him: the ring misses him
  auto* gun = g->GetComponent<TrapGun>();
  auto bullets = [] { return FindObjectsOfType<TrapBulletNoel>(true).size(); };
  w.StepSeconds(3.1f);  // wait 2 s, turn 1 s
  EXPECT_NEAR(g->transform()->localEulerAngles().z, 45, 1e-3f);
  EXPECT_EQ(bullets(), 0u);
  w.StepSeconds(0.3f);  // 0.25 s after the turn: one bullet per muzzle
  EXPECT_EQ(bullets(), gun->trapBullet.size());
  w.StepSeconds(4);
  EXPECT_EQ(bullets(), 2 * gun->trapBullet.size());
  EXPECT_NEAR(std::fmod(g->transform()->localEulerAngles().z, 360.0f), 90, 1e-3f);

  g->transform()->SetPosition(w.pos() + Vec3{15, 1, 0});
  w.StepSeconds(8);
  EXPECT_TRUE(gun->stop);
  EXPECT_LE(bullets(), 3 * gun->trapBullet.size());  // at most the turn under way ends in a shot
  size_t last = bullets();
  w.StepSeconds(8);
  EXPECT_EQ(bullets(), last);
}

// Frames each flight of a straight gun's bullet lasts, over several shots;
// the first is cut short by a border, which then goes.
TEST(StraightBullet, EveryFlightLastsThreeSeconds) {
  hazardtest::HazardWorld w;
  GameObject* gun = w.Place("straight_gun", {-40, 4, 0});
  GameObject* shot = gun->transform()->GetChild(0)->gameObject();
  GameObject* border = GameObject::Create("border");
  border->tag = Tags::CAMERA_BORDER;
  border->transform()->SetPosition(gun->transform()->position() + Vec3{-6, 0, 0});
  border->AddComponent<BoxCollider>(Vec2(0.5f, 3));
  auto* bullet = shot->GetComponent<ExplosiveBullet>();
  std::vector<int> flights;
  int frames = 0;
  bool was = shot->activeSelf();
  for (int i = 0; i < 60 * 30; ++i) {
    w.StepFrame();
    bool now = shot->activeSelf();
    if (now) ++frames;
    if (was && !now) {
      if (flights.empty()) Destroy(border);
      flights.push_back(frames);
      frames = 0;
      EXPECT_EQ(shot->transform()->localPosition(), Vec3{});  // home for the next shot
    }
    was = now;
  }
  ASSERT_GE(flights.size(), 6u);
  EXPECT_LT(flights[0], 2 * 60);  // the border ended it
  for (size_t i = 1; i < flights.size(); ++i) EXPECT_NEAR(flights[i], 3 * 60, 2) << "flight " << i;
  EXPECT_LT(bullet->timer, ExplosiveBullet::FLIGHT);
}

TEST(StraightBullet, FliesAlongItsUpAxisFromTheShootersOrigin) {
  hazardtest::HazardWorld w;
  GameObject* gun = w.Place("straight_gun", {-40, 4, 0});
  GameObject* shot = gun->transform()->GetChild(0)->gameObject();
  w.StepSeconds(1);
  // Turned 90 degrees: it flies to the left at its speed.
  Vec3 d = shot->transform()->position() - gun->transform()->position();
  float speed = shot->GetComponent<ExplosiveBullet>()->speed;
  EXPECT_NEAR(d.x, -speed * 1, speed * 0.05f);
  EXPECT_NEAR(d.y, 0, 1e-3f);
}

}  // namespace
