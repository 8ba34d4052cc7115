// The hurt rule, the shield and the invincibility after a hit, and the layer
// pairs they switch.
#include <gtest/gtest.h>
#include <ostream>

#include "core/GameController.h"
#include "core/WinLoseController.h"
#include "player/HurtRule.h"
#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;

namespace {

// Hits go through HurtHero, which answers with an outcome, and the tests then compare the hero's
// flags, the static GameData and the layer collision matrix with it. A table covers the choice of
// outcome; the later tests step the world through the timed invincibility and shield, and through
// the ways a shield can end early. The matrix and GameData are shared beyond one hero, so contact
// with enemy shots has to be restored on each of those ways.
constexpr int HERO = 8, ENEMY = 12, ENEMY_SHOT = 26;

struct HurtCase {
  const char* name;
  bool shield, invincible, big, fire;
  HurtOutcome outcome;
};
// Failure messages name the case.
void PrintTo(const HurtCase& c, std::ostream* os) { *os << c.name; }

class HurtRule : public ::testing::TestWithParam<HurtCase> {};

TEST_P(HurtRule, ChoosesBetweenNothingShrinkAndDeath) {
  const HurtCase& c = GetParam();
  HeroWorld w(c.big, c.fire);
  if (c.shield) w.hero->ActiveShield();
  // Set directly, without a hit, so no earlier shrink is involved. In the shield rows this writes
  // false, which leaves the shield alone to stop the hit.
  w.hero->immotal = c.invincible;
  // Taken before the hit, so that a hit without effect can be checked against the exact scale,
  // whichever form the hero has.
  const float scaleBefore = w.hero->transform()->GetChild(1)->localScale().x;

  EXPECT_EQ(HurtHero(w.hero), c.outcome) << c.name;
  PlayerDie* die = w.heroObj->GetComponent<PlayerDie>();
  switch (c.outcome) {
    case HurtOutcome::Nothing:
      EXPECT_FALSE(die->die);
      // The fire form counts as having the mushroom too, even in the row where big is false.
      EXPECT_EQ(GameData::playerHasMush, c.big || c.fire);
      EXPECT_EQ(w.hero->transform()->GetChild(1)->localScale().x, scaleBefore);
      break;
    case HurtOutcome::Shrunk:
      EXPECT_FALSE(die->die);
      // The shrink itself starts the invincibility; the row had set the flag to false.
      EXPECT_TRUE(w.hero->immotal);
      EXPECT_FALSE(GameData::playerHasMush);
      EXPECT_FALSE(GameData::playerCanShoot);
      EXPECT_FLOAT_EQ(w.hero->speed, FunctionItem::SPEED_SMALL);
      EXPECT_FLOAT_EQ(w.hero->transform()->GetChild(1)->localScale().x, 1.0f);
      break;
    case HurtOutcome::Died:
      EXPECT_TRUE(die->die);
      EXPECT_EQ(w.hero->playerState, TamsoPlayerController::DIE);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HurtRule,
    ::testing::Values(HurtCase{"shield_small", true, false, false, false, HurtOutcome::Nothing},
                      HurtCase{"shield_big", true, false, true, false, HurtOutcome::Nothing},
                      HurtCase{"invincible_small", false, true, false, false, HurtOutcome::Nothing},
                      HurtCase{"invincible_fire", false, true, false, true, HurtOutcome::Nothing},
                      HurtCase{"big", false, false, true, false, HurtOutcome::Shrunk},
                      HurtCase{"fire", false, false, false, true, HurtOutcome::Shrunk},
                      HurtCase{"small", false, false, false, false, HurtOutcome::Died}),
    [](const auto& info) { return std::string(info.param.name); });

// The times add up from the first hit: 1.5 s is inside the 2 s, 1.5 + 0.6 = 2.1 s is past them.
// The hit in between must not extend the time, or the hero would still be invincible at 2.1 s. He
// is small by then, so the last hit kills.
TEST(Invincibility, ASecondHitWithinTwoSecondsDoesNothingAndThenKills) {
  HeroWorld w(true);
  ASSERT_EQ(HurtHero(w.hero), HurtOutcome::Shrunk);
  w.StepSeconds(1.5f);
  EXPECT_EQ(HurtHero(w.hero), HurtOutcome::Nothing);
  w.StepSeconds(0.6f);
  EXPECT_FALSE(w.hero->immotal) << "the invincibility outlasted 2 s";
  EXPECT_EQ(HurtHero(w.hero), HurtOutcome::Died);
}

TEST(Invincibility, BlinksAndPassesEnemiesForTwoSecondsThenRestores) {
  HeroWorld w(true);
  ASSERT_EQ(HurtHero(w.hero), HurtOutcome::Shrunk);
  bool hidden = false, enemiesIgnored = false;
  bool shown = true;
  int frames = 0, toggles = 0;
  // The cap of 300 frames, 5 s at 60 a second, ends the loop if the invincibility never does.
  while (w.hero->immotal && frames < 300) {
    w.StepFrame();
    ++frames;
    const bool now = w.hero->meshBodyPlayer->enabled();
    // Counts changes of visibility, not hidden frames, so a mesh that is hidden once and stays so
    // adds just one.
    toggles += now != shown;
    shown = now;
    hidden |= !now;
    enemiesIgnored |= !w.Collide(HERO, ENEMY);
  }
  EXPECT_TRUE(hidden) << "no blink";
  // Hidden and shown by turns every 0.2 s: about ten changes in the 2 s.
  EXPECT_GE(toggles, 8) << "the blink stopped early";
  EXPECT_TRUE(enemiesIgnored);
  // The tolerance of 0.05 s is three frames, so about 117 to 123 frames pass.
  EXPECT_NEAR(frames / 60.0f, 2.0f, 0.05f);
  w.StepSeconds(0.5f);  // the blink routines finish their period
  EXPECT_TRUE(w.hero->meshBodyPlayer->enabled());
  EXPECT_TRUE(w.Collide(HERO, ENEMY));
  EXPECT_TRUE(w.Collide(HERO, ENEMY_SHOT));
  for (int layer : {11, 18, 19, 20, 22, 25}) EXPECT_TRUE(w.Collide(HERO, layer)) << layer;
}

TEST(Invincibility, OnlyTheFirstOneOfTheSceneOpensTheHalfSecondWindow) {
  HeroWorld w(true);
  HurtHero(w.hero);
  w.StepFrame();
  EXPECT_TRUE(w.hero->isHaveImmortal);
  w.StepSeconds(0.6f);
  EXPECT_FALSE(w.hero->isHaveImmortal);
  // By now more than 2.6 s have passed since the first hit, so the next one is not swallowed by
  // its invincibility.
  w.StepSeconds(2);
  // Gives the shrunken hero something to lose again; without it the second hit would kill him
  // instead of starting another invincibility.
  GameData::playerHasMush = true;
  HurtHero(w.hero);
  w.StepFrame();
  // Shows that the second hit took effect, without which the closed window below would prove
  // nothing.
  EXPECT_TRUE(w.hero->immotal);
  EXPECT_FALSE(w.hero->isHaveImmortal);
}

TEST(Shield, LastsFifteenSecondsAndGivesTheShotsTheirContactBack) {
  HeroWorld w;
  w.hero->ActiveShield();
  EXPECT_TRUE(w.hero->ShieldImage->activeSelf());
  EXPECT_FALSE(w.Collide(HERO, ENEMY_SHOT));
  // Just short of the end: 14.8 s still blocks a hit, and 14.8 + 0.3 = 15.1 s is past the fifteen.
  w.StepSeconds(14.8f);
  EXPECT_TRUE(GameData::playerHasSheild);
  EXPECT_EQ(HurtHero(w.hero), HurtOutcome::Nothing);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_FALSE(w.hero->ShieldImage->activeSelf());
  EXPECT_TRUE(w.Collide(HERO, ENEMY_SHOT));
}

TEST(ShieldLayers, ComeBackWhenTheShieldIsLostByDeath) {
  HeroWorld w;
  w.hero->ActiveShield();
  // No frame is stepped after this, so the flag, the image and the layer pair must all be reset
  // within the call.
  w.heroObj->GetComponent<PlayerDie>()->Die();
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_FALSE(w.hero->ShieldImage->activeSelf());
  EXPECT_TRUE(w.Collide(HERO, ENEMY_SHOT));
}

TEST(ShieldLayers, ComeBackWhenTheGameOverDialogTakesTheShield) {
  HeroWorld w;
  w.hero->ActiveShield();
  auto* dialogs = GameObject::Create("WinLose")->AddComponent<WinLoseController>();
  w.StepFrame();
  dialogs->ShowDialogGameOver();
  EXPECT_EQ(w.hero->playerState, TamsoPlayerController::DIE);
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_FALSE(w.hero->ShieldImage->activeSelf());
  EXPECT_TRUE(w.Collide(HERO, ENEMY_SHOT));
}

TEST(ShieldLayers, ComeBackOnARestartFromThePauseMenu) {
  HeroWorld w;
  w.hero->ActiveShield();
  w.gc->curLevel = 1;
  w.gc->gameState = GameController::PAUSE;
  w.gc->CallReStartGame();
  EXPECT_FALSE(GameData::playerHasSheild);
  EXPECT_TRUE(w.Collide(HERO, ENEMY_SHOT));
}

TEST(ShieldLayers, FollowTheShieldAtEachLevelStart) {
  // The matrix outlives the scene: a switched-off pair left behind is restored
  // by a hero without a shield, and a carried shield switches it off again.
  Physics::IgnoreLayerCollision(HERO, ENEMY_SHOT, true);
  {
    // The inner block destroys this world before the next one is built, so the two heroes never
    // share a scene.
    HeroWorld w;
    EXPECT_TRUE(w.Collide(HERO, ENEMY_SHOT));
  }
  GameData::playerHasSheild = true;
  HeroWorld w;
  // Set again once the world stands, so that the flag is true for the second hero whatever
  // building the world did to it.
  GameData::playerHasSheild = true;
  GameObject* again = Instantiate(Resources::LoadTemplate(HERO_TEMPLATE), Vec3{3, herotest::REST_Y, 0});
  w.StepFrame();
  EXPECT_TRUE(again->GetComponent<TamsoPlayerController>()->ShieldImage->activeSelf());
  EXPECT_FALSE(w.Collide(HERO, ENEMY_SHOT));
}

}  // namespace
