// The HUD's shield button and coins-lost effect: a bought shield shows its
// button, which pulses on a fixed timetable (or stays useless on every tenth
// level); a shot that costs coins, or that the coins cannot pay for, plays
// the coins-lost effect for half a second.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/HudParts.h"
#include "player/UseItem.h"
#include "tests/core/level_test_world.h"
#include "tests/player/hero_test_world.h"

using namespace engine;

namespace {

// --- the shield button -------------------------------------------------------

struct ShieldCase {
  const char* name;
  int level;
  bool pressable;
  // Seconds of game time after the purchase, and whether the pulse runs then.
  std::vector<std::pair<float, bool>> pulse;
};

void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.name; }

class ShieldButton : public level_testing::LevelTest, public ::testing::WithParamInterface<ShieldCase> {
 protected:
  void TearDown() override {
    GameData::buyShield = false;
    LevelTest::TearDown();
  }
};

TEST_P(ShieldButton, ShowsWhenBoughtAndPulsesOnItsTimetable) {
  const ShieldCase& c = GetParam();
  GameData::buyShield = false;
  GameController& gc = StartLevel(c.level);
  PassBanner();
  UIGameController* hud = gc.ui.get();
  ASSERT_NE(hud, nullptr);
  GameObject* button = hud->useShield.get();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeSelf());

  GameData::buyShield = true;  // as the shop does on a purchase
  hud->ActiveBuyShield();
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(button->GetComponent<Button>()->interactable(), c.pressable);
  Animator* pulse = button->GetComponent<Animator>();
  ASSERT_NE(pulse, nullptr);
  float at = 0;
  for (const auto& [when, on] : c.pulse) {
    w->StepSeconds(when - at);
    at = when;
    EXPECT_EQ(pulse->enabled(), on) << "at " << when << " s";
    // At rest the button keeps its own size.
    if (!on) { EXPECT_EQ(button->transform()->localScale().x, 1); }
  }
  EXPECT_TRUE(button->activeSelf());
}

const ShieldCase SHIELDS[] = {
    {"OrdinaryLevelRestsAtThreeRunsAtTwentyStopsAtTwentyThree",
     3,
     true,
     {{2.8f, true}, {3.2f, false}, {19.8f, false}, {20.2f, true}, {22.8f, true}, {23.2f, false}, {40, false}}},
    {"EveryTenthLevelShowsAUselessButton", 10, false, {{0.1f, false}, {20.2f, false}}},
};

INSTANTIATE_TEST_SUITE_P(Table, ShieldButton, ::testing::ValuesIn(SHIELDS),
                         [](const ::testing::TestParamInfo<ShieldCase>& i) { return std::string(i.param.name); });

class BoughtShield : public level_testing::LevelTest {
 protected:
  void TearDown() override {
    GameData::buyShield = false;
    LevelTest::TearDown();
  }
};

TEST_F(BoughtShield, ShowsAtTheLevelStartAndGoesOnceUsed) {
  GameData::buyShield = true;
  GameController& gc = StartLevel(4);
  PassBanner();
  GameObject* button = gc.ui.get()->useShield.get();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeSelf());
  button->GetComponent<UseItem>()->UseShield();
  EXPECT_FALSE(button->activeSelf());
  EXPECT_FALSE(GameData::buyShield);
  EXPECT_TRUE(GameData::playerHasSheild);
  // The timetable of the purchase finds the button gone and leaves it so.
  w->StepSeconds(25);
  EXPECT_FALSE(button->activeSelf());
}

// --- the coins-lost effect ---------------------------------------------------

constexpr int PRICE = TamsoPlayerController::DEFAULT_SHOOT_PRICE;

struct CoinsLostCase {
  const char* name;
  bool fire;
  int coins;
  bool plays;
};

void PrintTo(const CoinsLostCase& c, std::ostream* os) { *os << c.name; }

class CoinsLost : public ::testing::TestWithParam<CoinsLostCase> {};

TEST_P(CoinsLost, PlaysForHalfASecondWhenAShotCostsOrCannotBePaid) {
  const CoinsLostCase& c = GetParam();
  herotest::HeroWorld w(c.fire, c.fire);
  w.hero->SetPoolBullet();
  GameObject* fx = GameObject::Create("CoinsLose");
  fx->SetActive(false);
  Animator* anim = fx->AddComponent<Animator>(CoinsLoseAnimator());
  w.hud->objCoinsLose = anim;
  GameData::AddCoin(c.coins - GameData::GetCoin());

  w.Hold(TamsoControls::Button::Shoot);
  w.StepFrame();
  w.LetGo(TamsoControls::Button::Shoot);
  EXPECT_EQ(fx->activeSelf(), c.plays);
  EXPECT_EQ(anim->GetBool("play"), c.plays);
  w.StepFrames(3);
  EXPECT_EQ(anim->IsInState("Lose"), c.plays);
  w.StepSeconds(0.4f);
  EXPECT_EQ(anim->GetBool("play"), c.plays);
  w.StepSeconds(0.2f);
  EXPECT_FALSE(anim->GetBool("play"));
}

const CoinsLostCase COINS_LOST[] = {
    {"APaidShot", false, PRICE, true},
    {"TooFewCoinsForAShot", false, PRICE - 1, true},
    {"AFreeShotWithFirePower", true, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, CoinsLost, ::testing::ValuesIn(COINS_LOST),
                         [](const ::testing::TestParamInfo<CoinsLostCase>& i) { return std::string(i.param.name); });

TEST(CoinsLostAgain, ASecondLossPlaysOnFromTheLatest) {
  herotest::HeroWorld w;
  GameObject* fx = GameObject::Create("CoinsLose");
  Animator* anim = fx->AddComponent<Animator>(CoinsLoseAnimator());
  w.hud->objCoinsLose = anim;
  w.hud->AnimCoinsLose();
  w.StepSeconds(0.3f);
  w.hud->AnimCoinsLose();
  w.StepSeconds(0.35f);  // past the first one's half second
  EXPECT_TRUE(anim->GetBool("play"));
  w.StepSeconds(0.25f);
  EXPECT_FALSE(anim->GetBool("play"));
}

// In the level scene the effect is wired and seen only while it plays.
class CoinsLostInLevel : public level_testing::LevelTest {};

TEST_F(CoinsLostInLevel, ShowsWhilePlayingAndIsClearAtRest) {
  GameController& gc = StartLevel(2);
  PassBanner();
  UIGameController* hud = gc.ui.get();
  ASSERT_NE(hud->objCoinsLose.get(), nullptr);
  GameObject* fx = hud->objCoinsLose.get()->gameObject();
  auto alpha = [fx] {
    float a = 0;
    for (Image* i : fx->GetComponentsInChildren<Image>()) a = std::max(a, i->color.a);
    return a;
  };
  EXPECT_EQ(alpha(), 0);
  hud->AnimCoinsLose();
  w->StepFrames(3);
  EXPECT_GT(alpha(), 0.5f);
  w->StepSeconds(1.5f);
  EXPECT_EQ(alpha(), 0);
}

}  // namespace
