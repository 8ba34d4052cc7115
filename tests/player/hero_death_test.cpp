// Death: once only, the powers and tag gone, the fall through the ground, a
// dead hero deaf to the controls, and the attempt's coins logged once.
#include <gtest/gtest.h>

#include <any>

#include "core/EventDispatcher.h"
#include "sdk/FakeAnalytics.h"
#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;
using Button = TamsoControls::Button;

namespace {

// Adds up the value of the currency events whose source is "in_game". Both parameters are gathered
// before the decision, so their order within an event does not matter. A value of another type
// than int64_t would make std::get throw.
int64_t EarnedInGame(const sdk::FakeAnalytics& a) {
  int64_t sum = 0;
  for (const auto& e : a.EventsNamed("earn_virtual_currency")) {
    bool inGame = false;
    int64_t value = 0;
    for (const auto& p : e.params) {
      if (p.name == "source" && std::get<std::string>(p.value) == "in_game") inGame = true;
      if (p.name == "value") value = std::get<int64_t>(p.value);
    }
    if (inGame) sum += value;
  }
  return sum;
}

TEST(Death, HappensOnceAndClearsThePowers) {
  HeroWorld w(true, true);
  w.hero->ActiveShield();
  GameData::curHaveMush = GameData::curHaveShots = true;
  int posted = 0;
  EventDispatcher::Instance()->RegisterListener(EventID::DiePlayer, [&](const std::any&) { ++posted; });
  PlayerDie* die = w.heroObj->GetComponent<PlayerDie>();
  // Two calls in one frame and a third a frame later, so the guard must hold both at once and over
  // time. The event, the analytics entry and the state change may happen just once.
  die->Die();
  die->Die();
  w.StepFrame();
  die->Die();
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(w.services.analytics->EventsNamed("player_death").size(), 1u);
  EXPECT_TRUE(die->die);
  EXPECT_EQ(w.hero->playerState, TamsoPlayerController::DIE);
  EXPECT_EQ(w.gc->gameState, GameController::GAMEOVER);
  EXPECT_FALSE(GameData::playerHasMush || GameData::playerCanShoot || GameData::playerHasSheild);
  EXPECT_FALSE(GameData::curHaveMush || GameData::curHaveShots);
  EXPECT_EQ(w.heroObj->tag, "Untagged");
  EXPECT_TRUE(w.hero->anim->GetBool("die"));
  w.StepFrames(2);
  EXPECT_EQ(w.hero->anim->currentStateName(), "dieNormal");
}

// While isMoveToCastle is set, Die() must return without touching the die flag or the player
// state.
TEST(Death, NothingDuringTheWalkToTheCastle) {
  HeroWorld w;
  w.hero->isMoveToCastle = true;
  w.heroObj->GetComponent<PlayerDie>()->Die();
  EXPECT_FALSE(w.heroObj->GetComponent<PlayerDie>()->die);
  EXPECT_NE(w.hero->playerState, TamsoPlayerController::DIE);
}

TEST(Death, HopsLeftAndFallsThroughTheGround) {
  HeroWorld w;
  const Vec3 at = w.pos();
  w.heroObj->GetComponent<PlayerDie>()->Die();
  // The highest point is tracked on each frame, because by the end the hero is far below where he
  // started and the hop would not show.
  float top = at.y;
  for (int f = 0; f < 120; ++f) {
    w.StepFrame();
    top = std::max(top, w.pos().y);
  }
  EXPECT_GT(top, at.y + 1.2f) << "no hop";
  EXPECT_LT(w.pos().x, at.x - 2.0f) << "the hop ends 2.2 to the left";
  EXPECT_LT(w.pos().y, herotest::GROUND_Y - 1) << "still standing on the ground";
}

TEST(Death, TheStateStaysDieWhateverTheControlsDo) {
  HeroWorld w;
  // Right is held from before the death until after the loop, so the dead hero is tested with a
  // button already down as well as with new presses.
  w.Hold(Button::Right);
  w.StepFrames(3);
  w.heroObj->GetComponent<PlayerDie>()->Die();
  for (Button b : {Button::Left, Button::Right, Button::Down, Button::Jump, Button::Shoot}) {
    w.Hold(b);
    w.StepFrames(2);
    w.LetGo(b);
    w.StepFrames(2);
    EXPECT_EQ(w.hero->playerState, TamsoPlayerController::DIE) << "after button " << int(b);
  }
  w.LetGo(Button::Right);
  w.StepFrame();
  // These calls go straight to the hero's own handlers, so the handlers have to ignore a dead hero
  // too, not just the button path.
  w.hero->MovePlayer(1);
  w.hero->Sit_ButtonDown();
  w.hero->Sit_ButtonUp();
  w.hero->MrOnPointerDown();
  w.hero->MrOnPointerUp();
  w.hero->testControll->MoveCancel();
  w.StepFrame();
  EXPECT_EQ(w.hero->playerState, TamsoPlayerController::DIE);
  EXPECT_FALSE(w.hero->isSit);
  EXPECT_FALSE(w.hero->isJump);
}

TEST(Death, TheAttemptsCoinsAreLoggedAsEarnedOnce) {
  HeroWorld w;
  GameData::totalCoinsCollect = 7;
  w.heroObj->GetComponent<PlayerDie>()->Die();
  EXPECT_EQ(EarnedInGame(*w.services.analytics), 7);
  // Leaving for the map logs the attempt's coins again, minus those already logged.
  GameData::totalCoinsCollect = 9;
  // Of the 9 coins 7 were logged at death, so this adds 2 and the sum is 9, not 16.
  w.gc->CallShowMapMenu();
  EXPECT_EQ(EarnedInGame(*w.services.analytics), 9);
  // Nothing is left over for a later log of the same attempt.
  EXPECT_EQ(PlayerDie::TakeUnloggedCoins(), 0);
}

}  // namespace
