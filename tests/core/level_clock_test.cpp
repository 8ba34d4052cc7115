// The level clock: ticks of half a second plus a frame, the time-out, pause,
// and the hurry-up at 50.
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "level_test_world.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

class LevelClockTest : public LevelTest {
 protected:
  // Steps until the level's time is up (the game-over dialog ran) or the limit.
  float StepUntilGameOver(float limitSeconds) {
    float start = Time::time;
    int loses = GameData::lose_count;
    for (int i = 0; i < int(limitSeconds * 60) && GameData::lose_count == loses; ++i) w->StepFrame();
    return Time::time - start;
  }
};

TEST_F(LevelClockTest, ASceneTimeOfZeroEndsAtTheFirstTick) {
  GameController& gc = StartLevel(4, [](GameController& c) { c.totalTime = 0; });
  PassBanner();
  // The first tick tests the scene's value before counting down the level's.
  EXPECT_EQ(GameData::lose_count, 1);
  EXPECT_FLOAT_EQ(gc.totalTime, 360);
  EXPECT_EQ(GameData::timePlay, 0);
}

TEST_F(LevelClockTest, ATimeOutGivesExactlyOneDialogAndNoRevive) {
  GameData::totalTime = 3;
  GameController& gc = StartLevel(12);
  PassBanner();
  StepUntilGameOver(30);
  ASSERT_EQ(GameData::lose_count, 1);
  w->StepSeconds(20);  // the clock goes on ticking at 0

  EXPECT_EQ(GameData::lose_count, 1);
  EXPECT_TRUE(gc.panelGameOver->activeSelf());
  EXPECT_FALSE(GameData::hasUseRevival);
  auto ends = Events("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ParamText(ends[0], "pass"), LogEventFireBase::BoolText(false));
  EXPECT_EQ(gc.ui->txtLevelFaile->text, "Level 12 failed!");
}

TEST_F(LevelClockTest, TheDefaultLevelTimeLastsHalfASecondAndAFramePerTick) {
  GameController& gc = StartLevel(3);
  PassBanner();
  float elapsed = StepUntilGameOver(400);
  ASSERT_EQ(GameData::lose_count, 1);
  EXPECT_EQ(gc.realTime, 0);
  EXPECT_EQ(GameData::timePlay, 360);
  // 360 ticks of 0.5 s and one frame, rounded up to whole frames; the first
  // one may come while the banner is still up (its 3 s are not counted).
  const float frame = w->frameTime();
  EXPECT_GE(elapsed, 360 * (0.5f + frame) - 3);
  EXPECT_LE(elapsed, 1 + 360 * (0.5f + 3 * frame));
}

TEST_F(LevelClockTest, PauseHoldsTheClockAndResumeShowsTheTimeAtOnce) {
  GameController& gc = StartLevel(2);
  PassBanner();
  w->StepSeconds(3);
  gc.CallPauseEvent();
  EXPECT_EQ(gc.gameState, GameController::PAUSE);
  EXPECT_TRUE(GameData::isPauseGame);
  EXPECT_EQ(Time::timeScale, 0);
  int held = gc.realTime;
  w->StepSeconds(10);
  EXPECT_EQ(gc.realTime, held);

  gc.ui->txtTime->SetText("");
  gc.CallResumeGame();
  EXPECT_EQ(gc.ui->txtTime->text, std::to_string(held));
  EXPECT_EQ(gc.gameState, GameController::RUNNING);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(GameData::isPauseGame);
  EXPECT_FALSE(gc.panelPause->activeSelf());
  w->StepSeconds(3);
  EXPECT_LT(gc.realTime, held);
}

TEST_F(LevelClockTest, TheHurryUpStartsOnceWhileTheClockHoldsAtFifty) {
  GameData::totalTime = 52;
  GameController& gc = StartLevel(6);
  PassBanner();
  // A time display whose parent animates gets its "TextTimeScale" pulse.
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", AnimationClip({"time"}));
  controller->AddState("TextTimeScale", AnimationClip({"time"}));
  ASSERT_NE(gc.ui->txtTime->transform()->parent(), nullptr);
  auto* pulse = gc.ui->txtTime->transform()->parent()->gameObject()->AddComponent<Animator>(controller);
  for (int i = 0; i < 600 && gc.realTime > 50; ++i) w->StepFrame();
  ASSERT_EQ(gc.realTime, 50);
  w->StepFrames(2);
  ASSERT_TRUE(gc.ui->txtHurryUp->gameObject()->activeSelf());
  EXPECT_TRUE(pulse->IsInState("TextTimeScale"));

  // Held at 50 by a pause: the hurry-up does not start again.
  gc.CallPauseEvent();
  gc.ui->txtHurryUp->gameObject()->SetActive(false);
  pulse->Play("Idle");
  w->StepFrames(30);
  EXPECT_FALSE(gc.ui->txtHurryUp->gameObject()->activeSelf());
  EXPECT_TRUE(pulse->IsInState("Idle"));
  EXPECT_EQ(gc.realTime, 50);
}

}  // namespace
