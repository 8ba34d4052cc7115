// The event log of --log-events: the hero's state changes, his death, the
// level's game states, enemy deaths and the score, one line each and only
// while switched on.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/player/event_lines.h"

#include "enemies/Enemy.h"
#include "enemies/templates.h"
#include "player/EventLog.h"
#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;

namespace {

using Lines = EventLines;

TEST(EventLog, ReportsStatesDeathAndAOneFrameGameOver) {
  HeroWorld w;
  Lines lines;
  w.StepFrame();
  EXPECT_TRUE(lines.Has("event hero_state NORMAL"));
  EXPECT_TRUE(lines.Has("event game_state RUNNING"));
  w.hero->PlayerMoveRight();
  w.StepFrames(2);
  EXPECT_EQ(lines.Count("event hero_state MOVE_RIGHT"), 1);
  w.heroObj->GetComponent<PlayerDie>()->Die();
  w.gc->gameState = GameController::NORMAL;  // the controller turns the game over at once
  w.StepFrames(2);
  EXPECT_EQ(lines.Count("event hero_die"), 1);
  EXPECT_EQ(lines.Count("event hero_state DIE"), 1);
  EXPECT_EQ(lines.Count("event game_state GAMEOVER"), 1);
  EXPECT_EQ(lines.Count("event game_state NORMAL"), 1);
}

TEST(EventLog, TheDeathLineNamesWhatKilledTheHero) {
  HeroWorld w;
  Lines lines;
  w.StepFrame();
  w.heroObj->GetComponent<PlayerDie>()->Die("saw");
  w.heroObj->GetComponent<PlayerDie>()->Die("trap");  // dead already: no second line
  w.StepFrame();
  EXPECT_EQ(lines.Count("event hero_die saw"), 1);
  EXPECT_FALSE(lines.Has("event hero_die trap"));
}

// Two knock-offs in one frame: two deaths and both totals, nothing for a
// second kill of the same enemy.
TEST(EventLog, ReportsEachEnemyDeathAndEachScoreTotal) {
  HeroWorld w;
  RegisterEnemyTemplates();
  GameData::scores = 0;
  Lines lines;
  Enemy* enemies[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* g = Instantiate(Resources::LoadTemplate("Prefabs/Enemies/walker"), Vec3{-5.0f - 2 * i, -2.65f, 0});
    g->name = i == 0 ? "walker" : "turtle";
    enemies[i] = g->GetComponent<Enemy>();
  }
  w.StepFrame();
  for (Enemy* e : enemies) e->Die2();
  enemies[0]->Die2();
  w.StepFrames(2);
  EXPECT_EQ(lines.Count("event enemy_die walker"), 1);
  EXPECT_EQ(lines.Count("event enemy_die turtle"), 1);
  EXPECT_EQ(lines.Count("event score 100"), 1);
  EXPECT_EQ(lines.Count("event score 200"), 1);
  EXPECT_FALSE(lines.Has("event score 300"));
}

TEST(EventLog, SilentWhenOff) {
  HeroWorld w;
  std::vector<std::string> got;
  EventLog::SetSink([&](const std::string& l) { got.push_back(l); });
  EnableEventLog(false);
  w.heroObj->GetComponent<PlayerDie>()->Die();
  w.StepFrames(2);
  EventLog::SetSink({});
  EXPECT_TRUE(got.empty());
}

}  // namespace

namespace {

TEST(EventLog, EveryLineStartsWithItsFrame) {
  HeroWorld w;
  std::vector<std::string> got;
  EventLog::SetSink([&](const std::string& l) { got.push_back(l); });
  EnableEventLog(true);
  w.StepFrames(3);
  EventLog::Emit("panel", "revive open");
  EnableEventLog(false);
  EventLog::SetSink({});
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), std::to_string(engine::Time::frameCount) + " event panel revive open");
  for (const std::string& l : got) EXPECT_NE(WithoutFrame(l), l) << l;
}

}  // namespace
