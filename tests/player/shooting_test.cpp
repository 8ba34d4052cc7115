// Shooting: what a press of the shoot button fires and charges, by fire power,
// coins against the price and skin; and a pool used up and reused.
#include <gtest/gtest.h>

#include <string>

#include "core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "player/Bullet.h"
#include "tests/player/hero_test_world.h"

namespace {

using namespace engine;

// Presses the shoot button in a small world, then counts the active bullets of the hero's pool and
// the coins that are gone. The table covers one press for different fire power, purse and skin,
// with its limits written in terms of this price so that they move with it. The last test empties
// the pool, ends its bullets and fires once more to see that a reused one is restored.
constexpr int PRICE = TamsoPlayerController::DEFAULT_SHOOT_PRICE;  // the remote default

struct ShotCase {
  const char* label;
  bool fire;
  int coins, skin;
  int fired, taken;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.label; }

// Counts active pool entries, skipping null ones; each true adds 1.
int Flying(TamsoPlayerController* hero) {
  int n = 0;
  for (auto& b : hero->pooledBullets) n += b && b->activeSelf();
  return n;
}

// Fire power comes with the big hero, so one flag sets both. The base has already created the
// hero, so the skin is set first and the pool is set up again after it.
struct ShotWorld : herotest::HeroWorld {
  ShotWorld(bool fire, int skin) : HeroWorld(fire, fire) {
    GameData::SetSkinPlayer(skin);
    hero->SetPoolBullet();
    gc->shootCoinsSpent = 0;
  }
  // One frame of holding makes a single press. The wait lets a second bullet of the same press
  // leave before the caller counts.
  void Press() {
    Hold(TamsoControls::Button::Shoot);
    StepFrame();
    LetGo(TamsoControls::Button::Shoot);
    StepSeconds(0.25f);
  }
};

class ShootButton : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShootButton, FiresAndChargesPerBulletFired) {
  const ShotCase& c = GetParam();
  ShotWorld w(c.fire, c.skin);
  // AddCoin gets the difference to the present purse, so the balance is exactly c.coins whatever
  // earlier tests left.
  GameData::AddCoin(c.coins - GameData::GetCoin());
  w.Press();
  EXPECT_EQ(Flying(w.hero), c.fired);
  EXPECT_EQ(c.coins - GameData::GetCoin(), c.taken);
  // The controller's tally must agree with the drop in the purse.
  EXPECT_EQ(w.gc->shootCoinsSpent, c.taken);
}

// Without fire power a second bullet needs its own price: 2 * PRICE - 1 buys one, 2 * PRICE buys
// two. Skin 1 gets its pair for one price, and skins 2 and 3 fire one bullet even when the purse
// would cover two.
const ShotCase SHOTS[] = {
    {"FirePowerShootsTwiceForFree", true, 0, 0, 2, 0},
    {"PaidBelowThePriceFiresNothing", false, PRICE - 1, 0, 0, 0},
    {"PaidAtThePriceFiresOne", false, PRICE, 0, 1, PRICE},
    {"PaidAboveThePriceFiresOne", false, PRICE + 15, 0, 1, PRICE},
    {"PaidJustBelowTwiceThePriceFiresOne", false, 2 * PRICE - 1, 0, 1, PRICE},
    {"PaidAtTwiceThePriceFiresTwoForTwice", false, 2 * PRICE, 0, 2, 2 * PRICE},
    {"StraightSkinFiresAPairForOnePrice", false, 2 * PRICE, 1, 2, PRICE},
    {"BoomerangSkinFiresOne", false, 2 * PRICE, 2, 1, PRICE},
    {"OtherHoppingSkinHasNoDoubleShot", false, 2 * PRICE, 3, 1, PRICE},
    {"FirePowerWithTheStraightSkin", true, 0, 1, 2, 0},
};

INSTANTIATE_TEST_SUITE_P(Presses, ShootButton, ::testing::ValuesIn(SHOTS),
                         [](const ::testing::TestParamInfo<ShotCase>& i) { return std::string(i.param.label); });

TEST(ShootPool, AnExhaustedPoolFiresNothingAndReusedBulletsHitAgain) {
  ShotWorld w(true, 1);
  w.Press();
  w.StepSeconds(0.3f);  // past the cooldown
  w.Press();
  w.StepSeconds(0.3f);
  // Two presses of two bullets must use up the pool exactly; otherwise the third press would prove
  // nothing about an empty one.
  ASSERT_EQ(Flying(w.hero), w.hero->amountBullets);
  w.Press();  // every bullet is in flight
  EXPECT_EQ(Flying(w.hero), w.hero->amountBullets);

  // Each ends on a hit (colliders off) and was last on another layer.
  for (auto& b : w.hero->pooledBullets) {
    b->GetComponent<Bullet>()->Explore();
    // Leaves a wrong layer behind, so the BULLET check below passes only if firing sets it again.
    b->layer = Layers::FOE;
  }
  w.StepSeconds(0.2f);
  ASSERT_EQ(Flying(w.hero), 0);

  // A block ahead: the reused bullet hits it and ends again.
  GameObject* block = GameObject::Create("block");
  block->tag = Tags::BLOCK;
  block->transform()->SetPosition(w.pos() + Vec3{2, 0.1f, 0});
  block->AddComponent<BoxCollider>(Vec2(0.5f, 3))->isTrigger = true;
  // Press() is not used here, because its wait could let the bullet reach the block before its
  // layer and collider are checked.
  w.Hold(TamsoControls::Button::Shoot);
  w.StepFrame();
  w.LetGo(TamsoControls::Button::Shoot);
  GameObject* shot = nullptr;
  for (auto& b : w.hero->pooledBullets)
    if (b->activeSelf()) shot = b.get();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->layer, Layers::BULLET);
  EXPECT_TRUE(shot->GetComponent<CircleCollider>()->enabled());
  w.StepSeconds(0.5f);
  // A bullet that has hit may still be paused or already be inactive by now, so either state
  // counts as ended.
  EXPECT_TRUE(shot->GetComponent<Bullet>()->pause || !shot->activeSelf()) << "the reused bullet flew through";
}

}  // namespace
