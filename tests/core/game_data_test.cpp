/*
 * Checks the static helpers and static run state of GameData, plus the map lookup of GameUtils.
 * Tables of cases drive the plain functions, while the fades, scene loads and cached level
 * templates run inside a TestWorld that is stepped by frames or seconds. Static state outlives the
 * world of a test, so tests set the fields they depend on first, and those that raise run flags
 * put them back to false at the end.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/GameUtils.h"
#include "level/LevelBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

using namespace engine;

// Below 100000 the amount is printed in full. From there on it is cut down to whole thousands,
// millions or billions and never rounded up: 999999 gives 999k, not 1m, and 2500000 gives 2m.
TEST(GameDataRECoin, ShortCoinText) {
  struct Case {
    long long coins;
    const char* text;
  } cases[] = {
      {99999, "99999"}, {100000, "100k"}, {999999, "999k"}, {1000000, "1m"},
      {1000000000, "1b"}, {-5, "-5"},   {0, "0"},           {2500000, "2m"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameData::RECoin(c.coins), c.text) << c.coins;
}

TEST(GameDataFade, ZeroTimeHidesAtOnce) {
  engine::testing::TestWorld w;
  GameObject* g = GameObject::Create("coin");
  g->AddComponent<SpriteRenderer>("coin");
  GameData::FadeTo(0, 0, g);
  // With a duration of zero, one frame must be enough both to bring the alpha to 0 and to
  // deactivate the object.
  w.StepFrame();
  EXPECT_FALSE(g->activeSelf());
  EXPECT_FLOAT_EQ(g->GetComponent<SpriteRenderer>()->color.a, 0);
}

TEST(GameDataFade, FadeToActiveKeepsTheObjectAndFadeTextHidesTheText) {
  engine::testing::TestWorld w;
  GameObject* g = GameObject::Create("coin");
  g->AddComponent<SpriteRenderer>("coin");
  // Unlike FadeTo, this form leaves the object active after the fade, so a faded object is
  // invisible but still present in the scene.
  GameData::FadeToActive(0, 0.5f, g);
  w.StepSeconds(1);
  EXPECT_TRUE(g->activeSelf());
  EXPECT_NEAR(g->GetComponent<SpriteRenderer>()->color.a, 0, 1e-4);

  struct Runner : Behaviour {};
  GameObject* host = GameObject::Create("host");
  auto* runner = host->AddComponent<Runner>();
  GameObject* t = GameObject::Create("label");
  auto* text = t->AddComponent<Text>("hello");
  // FadeText returns a routine that has to be started on a behaviour. A separate host runs it, so
  // the runner stays active when the label is switched off at the end.
  runner->StartRoutine(GameData::FadeText(0, 0.5f, Ref<Text>(text)));
  w.StepSeconds(0.25f);
  EXPECT_TRUE(t->activeSelf());
  // Half of the 0.5 s has passed, so the alpha stands about halfway between 1 and 0. The tolerance
  // covers stepping in whole frames.
  EXPECT_NEAR(text->color.a, 0.5f, 0.05f);
  // Brings the total to 0.55 s, just past the end of the fade.
  w.StepSeconds(0.3f);
  EXPECT_FALSE(t->activeSelf());
}

// The run state lives in static fields: a value set in one scene is still
// there in the next until the level flow clears it.
TEST(GameDataState, SurvivesSceneLoads) {
  engine::testing::TestWorld w;
  // Each scene carries its own GameData component, so the second load also wakes a fresh component
  // over flags that are already set, and that must not clear them.
  SceneManager::Register("GameDataStateA", [] { GameObject::Create("a")->AddComponent<GameData>(); });
  SceneManager::Register("GameDataStateB", [] { GameObject::Create("b")->AddComponent<GameData>(); });
  SceneManager::LoadScene("GameDataStateA");
  w.StepFrame();
  GameData::buyShowHidden = true;
  GameData::hasUseRevival = true;
  SceneManager::LoadScene("GameDataStateB");
  w.StepFrame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "GameDataStateB");
  EXPECT_TRUE(GameData::buyShowHidden);
  EXPECT_TRUE(GameData::hasUseRevival);
  GameData::buyShowHidden = false;
  GameData::hasUseRevival = false;
}

TEST(GameDataState, WakeReadsDoubleShotsAndOwnsTheFirstSkin) {
  engine::testing::TestWorld w;
  // Starts from the opposite of the expected value, so only the component waking up can make the
  // check pass.
  GameData::enablex2Bullet = false;
  GameObject::Create("data")->AddComponent<GameData>();
  EXPECT_TRUE(GameData::enablex2Bullet);  // the in-code default of "x2_bullet_enabled"
  EXPECT_EQ(GameData::GetSkin(0), 1);
}

TEST(GameDataState, ResetCacheDataKeepsTheSecretAreaAfterARevive) {
  // The secret flag after the reset is "revived and not replay": of the four combinations only the
  // first gives true. The ranges and the shield are cleared in all four.
  struct Case {
    bool revived, replay, inSecret;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    GameData::hasUseRevival = c.revived;
    GameData::isReplayClick = c.replay;
    // Values other than zero and false, planted again for each case, so that a field the reset
    // skipped would show.
    GameData::maxX = 200;
    GameData::minX = 3;
    GameData::curMinX = 4;
    GameData::playerHasSheild = true;
    GameData::ResetCacheData();
    EXPECT_EQ(GameData::inSecretMap, c.inSecret) << c.revived << c.replay;
    EXPECT_EQ(GameData::maxX, 0);
    EXPECT_EQ(GameData::minX, 0);
    EXPECT_EQ(GameData::curMinX, 0);
    EXPECT_FALSE(GameData::playerHasSheild);
  }
  GameData::hasUseRevival = GameData::isReplayClick = GameData::inSecretMap = false;
}

TEST(GameUtilsCheckMap, LaterListsWin) {
  struct Case {
    int level, typeMap, typeUnderMap;
  } cases[] = {
      {1, 6, 8},     // spring, hidden
      {7, 6, 2},     // spring, under water
      {10, 7, 0},    // boss
      {17, 10, -2},  // desert with its own secret kind
      {22, 5, 4},    // winter, sky
      {109, 11, 2},  // ghost castle, under water
      {95, 12, 4},   // wedding castle, sky
  };
  for (const Case& c : cases) {
    // Both results are static fields. Without clearing them, level 7 could pass on the 6 that
    // level 1 left behind.
    GameData::typeMap = 0;
    GameData::typeUnderMap = 0;
    GameUtils::CheckMap(c.level);
    EXPECT_EQ(GameData::typeMap, c.typeMap) << c.level;
    EXPECT_EQ(GameData::typeUnderMap, c.typeUnderMap) << c.level;
  }
  // The list is tested by membership: 110 is in it and its neighbour 111 is not.
  EXPECT_TRUE(GameUtils::CheckContentArray(GameUtils::lstBoss, 110));
  EXPECT_FALSE(GameUtils::CheckContentArray(GameUtils::lstBoss, 111));
}

TEST(GameDataNameByIMG, FirstMatchAndTheWormAlias) {
  struct S {
    std::string name;
  };
  // Two names contain "turtle", so the order of the vector decides which is returned. "worm"
  // appears in no name and must find the beetle sprite through the alias.
  S a{"turtle_walk1"}, b{"beetle_run1"}, c{"turtle_walk2"};
  std::vector<const S*> sprites{&a, &b, &c};
  EXPECT_EQ(GameData::NameByIMG("turtle", sprites), &a);
  EXPECT_EQ(GameData::NameByIMG("worm", sprites), &b);
  EXPECT_EQ(GameData::NameByIMG("ghost", sprites), nullptr);
}

// The way back to the map releases the cached level files: the next load reads
// the file again, while a handle still held keeps building its level.
TEST(GameDataState, ResetCacheDataReleasesTheCachedLevels) {
  engine::testing::TestWorld w;
  LevelBuilder::RegisterProvider();
  TemplateRef held = Resources::LoadTemplate("LevelObject/Level1");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(Resources::LoadTemplate("LevelObject/Level1"), held);  // cached
  GameData::ResetCacheData();
  TemplateRef again = Resources::LoadTemplate("LevelObject/Level1");
  ASSERT_NE(again, nullptr);
  // Both handles name the same level, so a difference between them shows that it was loaded anew.
  // A cache hit would compare equal, as in the check before the reset.
  EXPECT_NE(again, held);
  GameObject* level = Instantiate(held);
  ASSERT_NE(level, nullptr);
  EXPECT_GT(level->transform()->childCount(), 0);
  // ResetCacheData also writes this static flag, so it is cleared for the tests that follow.
  GameData::inSecretMap = false;
}
