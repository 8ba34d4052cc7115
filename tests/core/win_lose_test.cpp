// Winning and losing a level: the win bookkeeping, the level-complete and
// game-over dialogs, the next level, the rate prompt and the win coins.
#include "frontend/LevelComplete.h"
#include "core/WinLoseController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "events/christmas/DataLevelNoel.h"
#include "level_test_world.h"
#include "sdk/FakeRemoteSettings.h"
#include "services/RemoteConfigManager.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

// Written over coinBuyRevive before a win: a recomputed price replaces it, a skipped recompute
// leaves it standing.
constexpr int PRICE_UNSET = -1;

// SetLevelUnlock is given the difference from the current value, not the target: with 3 unlocked,
// SetUnlocked(8) passes 5.
void SetUnlocked(int level) { GameData::SetLevelUnlock(level - GameData::GetLevelUnlock()); }

class WinLoseTest : public LevelTest {};

struct WinCase {
  const char* name;
  int level;
  int unlocked;
  // Rises by one on a first clear, even past the last level (110 gives 111); a replay leaves it
  // alone.
  int unlockedAfter;
  int levelAfter;  // GameData::level after the win
  bool firstClear;
  bool passLogged;
};

TEST_F(WinLoseTest, WinBookkeepingByHowTheLevelWasWon) {
  const WinCase cases[] = {
      {"first clear of the highest level", 7, 7, 8, 7, true, false},
      {"first clear of level 5 logs the pass", 5, 5, 6, 5, true, true},
      {"a level won again", 3, 7, 7, 7, false, false},
      {"first clear of the last level", 110, 110, 111, 110, true, false},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp before the body and runs TearDown after it, so the fixture must
    // bear both being repeated for each case.
    SetUp();
    SetUnlocked(c.unlocked);
    GameController& gc = StartLevel(c.level);
    PassBanner();
    GameData::coinBuyRevive = PRICE_UNSET;
    // Cleared after the level has started, so the counts below hold only what the win itself logs.
    w->services.analytics->ClearRecords();

    gc.SetNextLevel();
    EXPECT_EQ(gc.gameState, GameController::WIN);
    EXPECT_EQ(GameData::levelComplete, c.level);
    EXPECT_EQ(GameData::GetLevelUnlock(), c.unlockedAfter);
    EXPECT_EQ(GameData::level, c.levelAfter);
    EXPECT_EQ(Events("level_up").size(), c.firstClear ? 1u : 0u);
    EXPECT_EQ(Events("pass_level" + std::to_string(c.level)).size(), c.passLogged ? 1u : 0u);
    auto ends = Events("level_end");
    // A hard stop on a wrong count, because ends[0] is read next and an empty list has no such
    // element.
    ASSERT_EQ(ends.size(), c.firstClear ? 1u : 0u);
    if (c.firstClear) {
      EXPECT_EQ(ParamText(ends[0], "pass"), LogEventFireBase::BoolText(true));
      EXPECT_NE(GameData::coinBuyRevive, PRICE_UNSET) << "prices recomputed";
    } else {
      EXPECT_EQ(GameData::coinBuyRevive, PRICE_UNSET) << "prices untouched";
    }

    // The dialog opens once (the bonus spin first: the level's reward is
    // not taken yet), and the clock holds on a won level.
    gc.ShowDialogLevelComplete();
    GameObject* endPanel = gc.ui->panelSpinReward.get();
    ASSERT_NE(endPanel, nullptr);
    EXPECT_TRUE(endPanel->activeSelf());
    EXPECT_TRUE(gc.isShowGameComplete);
    EXPECT_EQ(gc.btnNext->activeSelf(), c.level < 110);
    // Closed by hand: if the second request opened the panel again, activeSelf would turn true and
    // give it away.
    endPanel->SetActive(false);
    gc.ShowDialogLevelComplete();
    EXPECT_FALSE(endPanel->activeSelf()) << "a second request for the same win";
    EXPECT_FALSE(gc.panelComplete->activeSelf());
    int shown = gc.realTime;
    w->StepSeconds(5);
    EXPECT_EQ(gc.gameState, GameController::WIN);
    EXPECT_EQ(gc.realTime, shown);
    EXPECT_EQ(GameData::lose_count, 0);
    TearDown();
  }
}

TEST_F(WinLoseTest, NextLevelLoadsTheFollowingLevelOnceAndNothingAfterTheLast) {
  struct Case {
    int level;
    int expectLevel;
    int expectLoads;
  } cases[] = {{7, 8, 1}, {110, 110, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetUp();
    SetUnlocked(c.level);
    GameController& gc = StartLevel(c.level);
    PassBanner();
    gc.SetNextLevel();
    gc.ShowDialogLevelComplete();
    // Loads are compared as a difference, since the count may already include those made while
    // starting the level.
    int before = Loads();
    gc.CallNextButton();
    w->StepFrames(20);
    EXPECT_EQ(Loads() - before, c.expectLoads);
    EXPECT_EQ(GameData::level, c.expectLevel);
    if (c.expectLoads) {
      ASSERT_NE(GameController::Instance, nullptr);
      w->StepFrame();
      // Read through Instance, because gc still refers to the controller of the level that was
      // left.
      EXPECT_EQ(GameController::Instance->curLevel, c.expectLevel);
    }
    TearDown();
  }
}

TEST_F(WinLoseTest, TheRatePromptLevels) {
  // The table fits this rule: from the first level on, prompt when (level - first) is a multiple
  // of frequency. With 5 and 3, level 11 gives 6 and prompts, level 9 gives 4 and does not.
  // Frequency 0 prompts on the first level alone, and needs its own branch because a remainder by
  // zero is undefined; -1 prompts on level 37 too, as 32 divides evenly.
  struct Case {
    int level, first, frequency;
    bool rate;
  } cases[] = {
      {4, 5, 3, false}, {5, 5, 3, true},  {8, 5, 3, true},   {9, 5, 3, false}, {11, 5, 3, true},
      {5, 5, 0, true},  {6, 5, 0, false}, {8, 5, 0, false},  {4, 5, -1, false}, {5, 5, -1, true},
      {37, 5, -1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataLevelNoel::CheckLevelRate(c.level, c.first, c.frequency), c.rate)
        << "level " << c.level << " first " << c.first << " frequency " << c.frequency;
}

// At level complete the hero's figure fades out over 2 s and then hides.
TEST_F(WinLoseTest, TheHerosFigureFadesAndHidesAtLevelComplete) {
  GameController& gc = StartLevel(4);
  PassBanner();
  ASSERT_GT(gc.gPlayer->childCount(), 1);
  GameObject* figure = gc.gPlayer->GetChild(1)->gameObject();
  auto* drawing = figure->GetComponentInChildren<SpriteRenderer>();
  ASSERT_NE(drawing, nullptr);
  gc.SetNextLevel();
  gc.ShowDialogLevelComplete();
  w->StepSeconds(1);
  EXPECT_TRUE(figure->activeSelf());
  // The window is 0.05 to 0.45, so a straight fade from 1, at 0.5 by now, would fail; 0.25 is 0.5
  // squared, a fade that is quicker at the start.
  EXPECT_NEAR(drawing->color.a, 0.25f, 0.2f) << "half way through the fade";
  w->StepSeconds(1.2f);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FLOAT_EQ(drawing->color.a, 0);
}

TEST_F(WinLoseTest, TheRatePromptHoldsTheNextLevelUntilItsButton) {
  // Level 8 is 5 + 3, so these settings make it a prompt level. They must be in place before the
  // level is won.
  w->services.remoteSettings->SetAnswer({{"popup_rate_first_level", int64_t{5}}, {"popup_rate_frequency", int64_t{3}}});
  RemoteConfigManager::InitRemoteConfig();
  w->StepFrames(3);
  SetUnlocked(8);
  GameController& gc = StartLevel(8);
  PassBanner();
  gc.SetNextLevel();
  gc.ShowDialogLevelComplete();
  int before = Loads();
  gc.CallNextButton();
  w->StepFrames(20);
  EXPECT_EQ(Loads(), before);
  EXPECT_TRUE(gc.ui->panelRate->activeSelf());
  EXPECT_FALSE(gc.panelComplete->transform()->GetChild(0)->gameObject()->activeSelf());

  // Called directly, in place of a press on the prompt's button.
  WinLoseController::instance->LoadNextLevelAfterRated();
  // The load comes after a delay: none by 1.5 s, exactly one by 3 s.
  w->StepSeconds(1.5f);
  EXPECT_EQ(Loads(), before);
  w->StepSeconds(1.5f);
  EXPECT_EQ(Loads(), before + 1);
  EXPECT_EQ(GameData::level, 9);
}

TEST_F(WinLoseTest, TheFirstClearRewardIsPaidOnce) {
  for (bool hudShowsCoins : {true, false}) {
    SCOPED_TRACE(hudShowsCoins ? "with the HUD coin text" : "without the HUD coin text");
    SetUp();
    GameController& gc = StartLevel(9);
    PassBanner();
    // The payment must not depend on the text being there to update.
    if (!hudShowsCoins) gc.ui->txtCoin = nullptr;
    GameData::levelComplete = 9;
    // Opening the panel pays the 30 alone, while the text shows reward and bonus together, 30 + 20
    // = 50.
    GameData::levelReward = 30;
    GameData::levelCompleteBonus = 20;
    GameData::totalCoinsCollect = 4;
    auto* lc = gc.panelComplete->GetComponent<LevelComplete>();
    int coins = GameData::GetCoin();

    gc.panelComplete->SetActive(true);
    EXPECT_EQ(GameData::GetCoin(), coins + 30);
    EXPECT_EQ(GameData::GetSaveReward(9), 1);
    EXPECT_EQ(lc->txtCoins->text, "50 COINS");
    EXPECT_TRUE(lc->btnReward->activeSelf());

    // Activating the panel is what pays, so reopening it would pay again if the saved mark for
    // level 9 were ignored.
    gc.panelComplete->SetActive(false);
    gc.panelComplete->SetActive(true);
    EXPECT_EQ(GameData::GetCoin(), coins + 30);
    EXPECT_FALSE(lc->btnReward->activeSelf());
    if (hudShowsCoins) {
      EXPECT_EQ(gc.ui->txtCoinX2->text, "Coin: 4");
    }
    TearDown();
  }
}

TEST_F(WinLoseTest, ADeathOnLevel12ShowsTheFailedTextsOnce) {
  GameController& gc = StartLevel(12);
  PassBanner();
  // Set so the check below proves that dying clears it.
  GameData::playerHasMush = true;
  PlayerDie::Instance->Die();
  w->StepSeconds(3);
  // The revive offer's countdown runs out into the game-over panel.
  EXPECT_TRUE(gc.ui->revivePanelOpen());
  // The wait follows the panel's own countdown, with half a second to spare.
  w->StepSeconds(gc.ui->timeRevive + 0.5f);
  EXPECT_FALSE(gc.ui->revivePanelOpen());
  EXPECT_EQ(GameData::lose_count, 1);
  EXPECT_EQ(gc.ui->txtLevelFaile->text, "Level 12 failed!");
  EXPECT_EQ(gc.ui->txtDisPlay->text, "Level 12 failed!");
  EXPECT_TRUE(gc.panelGameOver->activeSelf());
  EXPECT_FALSE(gc.gGameGUI->activeSelf());
  EXPECT_FALSE(GameData::playerHasMush);
  EXPECT_EQ(TamsoPlayerController::Instance->state, TamsoPlayerController::DIE);
  EXPECT_EQ(Events("level_end").size(), 1u);
}

TEST_F(WinLoseTest, WinCoinsByLevel) {
  struct Case {
    int level;
    bool boss;
    int reward;
  } cases[] = {{1, false, 49}, {2, false, 51}, {21, false, 98}, {20, true, 193}, {110, true, 855}};
  GameController& gc = StartLevel(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Level 1 keeps running throughout; the reward follows levelComplete and typeMap, which are
    // set anew for each case.
    GameData::levelComplete = c.level;
    GameData::typeMap = c.boss ? MapLevel::BOSS_MAP : MapLevel::MAP_SPRING;
    GameData::totalCoinsCollect = 13;
    // Collected coins are added before doubling: level 1 gives 2 * (49 + 13) = 124. rewardCoins
    // keeps the undoubled 49 and is read after the call that computes it.
    EXPECT_EQ(gc.CoinsRewardWin(), 2 * (c.reward + 13));
    EXPECT_EQ(gc.rewardCoins, c.reward);
  }
}

}  // namespace
