// Leaving an attempt: restart, revive and back to the map, each with one
// scene load; and a level scene without a level goes back to the map.
#include "level/LoadLevelObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "level_test_world.h"
#include "player/FunctionItem.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

enum class Exit { Restart, Revive, Map };

// One way out of a level: the state to set up before leaving, then the state and the scene
// expected afterwards.
struct ExitCase {
  const char* name;
  Exit exit;
  bool fromPause, dead, checkpoint, bossDead, toCastle, secret;
  // Expected afterwards.
  float score;
  bool checkpointAfter, secretAfter, mushAfter, reviveAfter;
  const char* scene;
};

class LevelExitTest : public LevelTest {};

TEST_F(LevelExitTest, RestartReviveAndMapLoadTheirSceneOnce) {
  // In the restart rows the 500 points survive only with a checkpoint, a living hero and boss, no
  // castle walk and no pause menu. The checkpoint itself also survives a death, but not a restart
  // from pause, a dead boss or the castle walk. The secret area is kept only together with a kept
  // checkpoint. The mush flag is lost by dying and by restarting from pause.
  const ExitCase cases[] = {
      // name, exit, pause, dead, cp, boss, castle, secret -> score, cp, secret, mush, revive, scene
      {"restart from pause after a checkpoint", Exit::Restart, true, false, true, false, false, true,
       0, false, false, false, false, "MainPlay"},
      {"restart after death with a checkpoint", Exit::Restart, false, true, true, false, false, false,
       0, true, false, false, false, "MainPlay"},
      {"restart after death without a checkpoint", Exit::Restart, false, true, false, false, false, false,
       0, false, false, false, false, "MainPlay"},
      {"restart from a dialog keeps a reached checkpoint", Exit::Restart, false, false, true, false, false, false,
       500, true, false, true, false, "MainPlay"},
      {"restart once the boss is dead", Exit::Restart, false, false, true, true, false, false,
       0, false, false, true, false, "MainPlay"},
      {"restart while walking to the castle", Exit::Restart, false, false, true, false, true, false,
       0, false, false, true, false, "MainPlay"},
      {"restart in a secret area after a checkpoint", Exit::Restart, false, false, true, false, false, true,
       500, true, true, true, false, "MainPlay"},
      {"restart in a secret area without a checkpoint", Exit::Restart, false, false, false, false, false, true,
       0, false, false, true, false, "MainPlay"},
      {"revive after death", Exit::Revive, false, true, false, false, false, false,
       500, false, false, false, true, "MainPlay"},
      {"map from pause after a checkpoint", Exit::Map, true, false, true, false, false, false,
       500, false, false, true, false, "mapMenu"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so the fixture is set up and torn down by hand to keep the
    // static state of one case out of the next.
    SetUp();
    GameController& gc = StartLevel(14);
    PassBanner();
    // Planted once the level is running, so that the level start cannot overwrite it. A score of
    // 500 tells a kept value apart from a reset to 0.
    GameData::scores = 500;
    GameData::isCheckPoint = c.checkpoint;
    GameData::vCheckPointPos = {4, -2, 0};
    GameData::inSecretMap = c.secret;
    GameData::playerHasMush = true;
    gc.isBossDie = c.bossDead;
    TamsoPlayerController::Instance->isAutoMove = c.toCastle;
    if (c.dead) {
      PlayerDie::Instance->Die();
      // Gives the death time to bring up the game-over panel, from which the restart and the
      // revive are then taken.
      w->StepSeconds(2);
      ASSERT_TRUE(gc.panelGameOver->activeSelf());
    }
    if (c.fromPause) gc.CallPauseEvent();
    if (c.exit == Exit::Restart) GameData::hasUseRevival = true;  // restart forgets a revive

    // Counted just before leaving, so the load that started the level is not included.
    int before = Loads();
    switch (c.exit) {
      case Exit::Restart: gc.CallReStartGame(); break;
      case Exit::Revive: gc.RevivalPlayer(); break;
      case Exit::Map: gc.CallShowMapMenu(); break;
    }
    // What the next attempt starts from.
    EXPECT_EQ(GameData::scores, c.score);
    EXPECT_EQ(GameData::isCheckPoint, c.checkpointAfter);
    EXPECT_EQ(GameData::inSecretMap, c.secretAfter);
    EXPECT_EQ(GameData::playerHasMush, c.mushAfter) << "carried into the next attempt";
    EXPECT_EQ(GameData::hasUseRevival, c.reviveAfter);

    // Ten frames rather than one, so that a second load requested by mistake would also be
    // counted.
    w->StepFrames(10);
    EXPECT_EQ(Loads() - before, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
    TearDown();
  }
}

TEST_F(LevelExitTest, RestartFromADialogStopsTheSwimPose) {
  struct Case {
    const char* name;
    bool fromPause;
    bool swimAfter;
  } cases[] = {{"from a dialog", false, false}, {"from the pause menu", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GameController& gc = StartLevel(14);
    PassBanner();
    Animator* anim = TamsoPlayerController::Instance->anim.get();
    ASSERT_NE(anim, nullptr);
    anim->SetBool("hasSwim", true);
    if (c.fromPause) gc.CallPauseEvent();
    gc.CallReStartGame();
    // No frame has run since the restart call, so this still reads the animator of the hero being
    // left behind. From the pause menu the flag is left as it was.
    EXPECT_EQ(anim->GetBool("hasSwim"), c.swimAfter);
    TearDown();
  }
}

TEST_F(LevelExitTest, ARevivedHeroReentersWithTheFullTimeAndInvincible) {
  GameData::totalTime = 200;
  GameController& gc = StartLevel(14);
  PassBanner();
  // Uses up some of the clock first, so finding 200 again after the revive means a refill and not
  // the remaining time carried over.
  w->StepSeconds(5);
  PlayerDie::Instance->Die();
  w->StepSeconds(2);
  // The revive must consume this list: it is expected to be empty once the new scene is up.
  GameData::lstRevival.push_back({2, 2, -1.5f, false, 0});
  int before = Loads();
  gc.RevivalPlayer();
  w->StepFrames(2);

  ASSERT_EQ(Loads() - before, 1);
  // The scene load has replaced the controller, so the new one is fetched here; gc belongs to the
  // attempt that ended.
  GameController* again = GameController::Instance;
  ASSERT_NE(again, nullptr);
  EXPECT_FLOAT_EQ(again->totalTime, 200);
  EXPECT_EQ(again->gameState, GameController::RUNNING);
  EXPECT_FALSE(again->gPrepareStart->activeSelf()) << "no banner after a revive";
  EXPECT_TRUE(TamsoPlayerController::Instance->immotal);
  // The hero returns at the x stored in vPlayerDie rather than at the start of the level.
  EXPECT_FLOAT_EQ(again->gPlayer->position().x, GameData::vPlayerDie.x);
  EXPECT_TRUE(GameData::lstRevival.empty());
  // Invincibility is still on two frames after the revive and must have worn off within these
  // further 3.5 s.
  w->StepSeconds(3.5f);
  EXPECT_FALSE(TamsoPlayerController::Instance->immotal);
}

TEST_F(LevelExitTest, ALevelSceneWithoutALevelGoesBackToTheMap) {
  struct Case {
    const char* name;
    int level;
    bool templates;
  } cases[] = {{"level 0", 0, true}, {"a level without a template", 37, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    level_testing::provideLevels = c.templates;
    // The error count is compared with its value before the load, since earlier errors may already
    // be in it.
    int errors = Log::ErrorCount();
    GameData::level = c.level;
    SceneManager::LoadScene("MainPlay");
    // Leaves room for two loads in a row, first the level scene and then the map it falls back to.
    w->StepFrames(4);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "mapMenu");
    EXPECT_GT(Log::ErrorCount(), errors) << "reported";
    // The failed start must not leave time stopped, or the map would open frozen.
    EXPECT_EQ(Time::timeScale, 1);
    TearDown();
  }
}

TEST_F(LevelExitTest, TheMapPlaysLevelOne) {
  SceneManager::LoadScene("mapMenu");
  w->StepFrames(2);
  // A new day opens the daily reward over the map first.
  if (GameObject::Find("PanelDaily")) {
    ASSERT_TRUE(w->Tap("BtnClosePanelDaily"));
  }
  // The test never sets GameData::level; the tap has to choose the level and request the scene by
  // itself.
  ASSERT_TRUE(w->Tap("Level1"));
  w->StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainPlay");
  EXPECT_EQ(GameData::level, 1);
  ASSERT_NE(GameController::Instance, nullptr);
  EXPECT_EQ(GameController::Instance->curLevel, 1);
}

}  // namespace
