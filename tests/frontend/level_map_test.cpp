// The level map: buttons from saved progress (locks, stars, castles), the
// pages and their arrows, the mission table and the start of a level with the
// power-ups carried into it.
#include <gtest/gtest.h>

#include <string>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "sdk/FakeAnalytics.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/GameLevel.h"
#include "frontend/LevelLoadController.h"
#include "frontend/MapScroll.h"

using namespace engine;

namespace {

// Each test gets a fresh fixture, so the world w is built before SetUp and destroyed after
// TearDown. The GameData fields are static and outlive it, which is why the page index is set to 0
// on both sides of a test.
class LevelMap : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests look at sprite names, alphas and active flags, so the content is registered
    // without pixels or samples. TearDown registers it again with the default options.
    RegisterGameContent({.pixels = false, .samples = false});
    GameData::mapScrollIndex = 0;
    GameData::typeMap = 6;
  }
  void TearDown() override {
    GameData::mapScrollIndex = 0;
    RegisterGameContent({});
  }
  // Loads the map scene and gives it two frames before looking up its MapScroll. Tests that need
  // certain saved progress set it before this call, so that the buttons come up with it.
  void Open() {
    SceneManager::LoadScene("mapMenu");
    w.StepFrames(2);
    map = FindObjectOfType<MapScroll>();
    ASSERT_NE(map, nullptr);
  }
  // Passing true includes inactive objects, which is needed because the buttons of pages not shown
  // are inactive. Gives null when no button has the level.
  GameLevel* Button(int level) {
    for (GameLevel* g : FindObjectsOfType<GameLevel>(true))
      if (g->levelIndex == level) return g;
    return nullptr;
  }
  engine::testing::TestWorld w;
  MapScroll* map = nullptr;
};

TEST_F(LevelMap, ButtonsShowLocksStarsAndCastlesFromSavedProgress) {
  // The saved value is one less than the number of open levels, so with 11 level 12 is open and
  // level 13 locked.
  GameData::SetLevelUnlock(11);  // 12 levels open
  GameData::SetLevelStars(1, 3);
  GameData::SetLevelStars(2, 1);
  Open();
  struct Case {
    int level;
    bool number, lock, castle, starsRow;
    int starsOn;  // -1: stars hidden
    const char* face;
  };
  // Level 3 is open but unwon: its star row is active while the three stars in it are hidden.
  // Levels 10 and 20 show a castle in place of both number and lock, so only the castle's sprite
  // tells open from locked; their null face skips the check of the button's own sprite.
  const Case cases[] = {
      {1, true, false, false, true, 3, "ui_level_unlocked"},  {2, true, false, false, true, 1, "ui_level_unlocked"},
      {3, true, false, false, true, -1, "ui_level_unlocked"}, {10, false, false, true, true, -1, nullptr},
      {12, true, false, false, true, -1, "ui_level_unlocked"}, {13, false, true, false, false, -1, "ui_level_locked"},
      {20, false, false, true, false, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    GameLevel* g = Button(c.level);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->txtLevel.get()->gameObject()->activeSelf(), c.number);
    EXPECT_EQ(g->objLock.get()->activeSelf(), c.lock);
    EXPECT_EQ(g->castle.get()->gameObject()->activeSelf(), c.castle);
    // The star row is reached by its position among the button's children, so reordering them
    // breaks this check.
    EXPECT_EQ(g->transform()->GetChild(3)->gameObject()->activeSelf(), c.starsRow);
    if (c.face) {
      EXPECT_EQ(g->GetComponent<Image>()->sprite, c.face);
    }
    if (c.castle) {
      EXPECT_EQ(g->castle.get()->sprite, c.level <= 12 ? "ui_castle_unlocked" : "ui_castle_locked");
    }
    GameObject* stars[] = {g->gStar1.get(), g->gStar2.get(), g->gStar3.get()};
    for (int i = 0; i < 3; ++i) {
      if (c.starsOn < 0) {
        EXPECT_FALSE(stars[i]->activeSelf());
      } else {
        // With one star, as on level 2, index 0 is lit and indexes 1 and 2 show the unlit sprite.
        EXPECT_EQ(stars[i]->GetComponent<Image>()->sprite, i < c.starsOn ? "ui_star_on" : "ui_star_off");
      }
    }
  }
}

TEST_F(LevelMap, PagesHoldTwentyLevelsAndTheShortLastPageGetsTenFillers) {
  Open();
  ASSERT_EQ(map->pageCount(), 6);
  auto* last = map->gMapScroll.back().get()->GetComponent<LevelLoadController>();
  EXPECT_EQ(last->minLevel, 101);
  // Here maxLevel is the number of levels on the page, not the last level's number: 110 levels
  // fill five pages of 20 and leave 101 to 110. Ten fillers bring the page to 20 children like the
  // others.
  EXPECT_EQ(last->maxLevel, 10);
  EXPECT_EQ(map->gMapScroll.back().get()->transform()->childCount(), 20);
  EXPECT_EQ(map->gMapScroll.front().get()->transform()->childCount(), 20);
  // Buttons are named for taps; only the page shown can be tapped.
  EXPECT_NE(GameObject::Find("Level1"), nullptr);
  // Find passes over inactive objects, so Level110 turns up only once its page, index 5, is shown.
  EXPECT_EQ(GameObject::Find("Level110"), nullptr);
  map->ShowPage(5);
  EXPECT_NE(GameObject::Find("Level110"), nullptr);
}

TEST_F(LevelMap, ArrowsFlipPagesAndDimAtTheEnds) {
  Open();
  auto alpha = [](const Ref<GameObject>& g) { return g.get()->GetComponent<Image>()->color.a; };
  EXPECT_FLOAT_EQ(alpha(map->gButtonBack), 0.2f);
  map->ButtonBack();
  EXPECT_EQ(GameData::mapScrollIndex, 0);
  // Nine presses are more than the five steps from page 0 to page 5, so the extra ones must leave
  // the index at the end.
  for (int i = 0; i < 9; ++i) map->ButtonForward();
  w.StepFrame();
  EXPECT_EQ(GameData::mapScrollIndex, 5);
  EXPECT_FLOAT_EQ(alpha(map->gButtonForward), 0.2f);
  EXPECT_FLOAT_EQ(alpha(map->gButtonBack), 1.0f);
  EXPECT_TRUE(map->gMapScroll[5].get()->activeSelf());
  EXPECT_FALSE(map->gMapScroll[0].get()->activeSelf());
}

TEST_F(LevelMap, TheShippedMissionTableHoldsEveryLevel) {
  Open();
  EXPECT_EQ(GameData::totalLevelMission, 110);
  // Asserted first so that the lookup below reads a record that is really there.
  ASSERT_TRUE(GameData::dicEnemy.count(1));
  EXPECT_EQ(GameData::dicEnemy[1].nameM1, "walker");
}

// The total is expected both of totalLevelMission and of the number of records in dicEnemy. A
// levelWithRecord of 0 means there is no record to look for.
struct MissionCase {
  const char* name;
  const char* text;
  bool ok;
  int total;
  int levelWithRecord;
};

class MissionText : public ::testing::TestWithParam<MissionCase> {};

// No scene is opened, as the reader is static. Each call has to replace the earlier result: text
// that is not JSON must give 0 even after a case that left two records.
TEST_P(MissionText, CountsWhatWasRead) {
  const MissionCase& c = GetParam();
  EXPECT_EQ(MapScroll::ReadMissionText(c.text), c.ok);
  EXPECT_EQ(GameData::totalLevelMission, c.total);
  EXPECT_EQ(int(GameData::dicEnemy.size()), c.total);
  if (c.levelWithRecord) {
    EXPECT_TRUE(GameData::dicEnemy.count(c.levelWithRecord));
  }
  EXPECT_FALSE(GameData::dicEnemy.count(99));  // a level without a record has none
}

// A false result does not mean nothing was read. The repeated level 1 fails the read yet leaves
// records for levels 1 and 3, and a malformed first entry still leaves level 2. An empty table
// succeeds with a total of 0, while text that is not JSON fails with the same total.
INSTANTIATE_TEST_SUITE_P(
    Table, MissionText,
    ::testing::Values(
        MissionCase{"TwoLevels", R"([[{"level":1},["walker",3],["turtle",1]],[{"level":2},["walker",2],["turtle",2]]])",
                    true, 2, 2},
        MissionCase{"ARepeatedLevelKeepsItsFirstAndTheRestStillReads",
                    R"([[{"level":1},["walker",3],["turtle",1]],[{"level":1},["x",1],["y",1]],)"
                    R"([{"level":3},["walker",1],["turtle",1]]])",
                    false, 2, 3},
        MissionCase{"AMalformedEntryIsSkipped", R"([[{"level":1},["walker"]],[{"level":2},["walker",2],["turtle",2]]])",
                    false, 1, 2},
        MissionCase{"NotJson", "level 1: three walkers", false, 0, 0},
        MissionCase{"AnEmptyTable", "[]", true, 0, 0}),
    [](const ::testing::TestParamInfo<MissionCase>& i) { return std::string(i.param.name); });

struct CarryCase {
  const char* name;
  bool leftThroughPause;
  int curLevel, levelComplete, chosen;
  bool bought, kept;
};

// LevelMap is already a test class, so the parameter comes in through WithParamInterface instead
// of a second test base.
class CarriedPowerUps : public LevelMap, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarriedPowerUps, KeptForAReplayOrTheNextLevel) {
  const CarryCase& c = GetParam();
  // Opens levels up to 21, so that no chosen level is refused for being locked.
  GameData::SetLevelUnlock(20);
  Open();
  GameData::isPauseGame = c.leftThroughPause;
  GameData::curLevel = c.curLevel;
  GameData::levelComplete = c.levelComplete;
  GameData::hasBuyItem = c.bought;
  // All four flags start true so that clearing shows. The curHave pair follows the case, while the
  // player pair must be cleared even when the power-ups are kept.
  GameData::curHaveMush = GameData::curHaveShots = true;
  GameData::playerHasMush = GameData::playerCanShoot = true;
  map->LoadMap(c.chosen);
  EXPECT_EQ(GameData::curHaveMush, c.kept);
  EXPECT_EQ(GameData::curHaveShots, c.kept);
  EXPECT_FALSE(GameData::playerHasMush);
  EXPECT_FALSE(GameData::playerCanShoot);
  EXPECT_EQ(GameData::level, c.chosen);
  GameData::isPauseGame = false;
  GameData::hasBuyItem = false;
}

// After level 5, choosing 4 or 6 keeps the power-ups and 7 drops them unless an item was bought.
// After leaving through pause, the limit is the last level won: with 8 won, 8 keeps them and 9
// does not.
INSTANTIATE_TEST_SUITE_P(Table, CarriedPowerUps,
                         ::testing::Values(CarryCase{"Replay", false, 5, 5, 4, false, true},
                                           CarryCase{"NextLevel", false, 5, 5, 6, false, true},
                                           CarryCase{"TwoAhead", false, 5, 5, 7, false, false},
                                           CarryCase{"TwoAheadWithABoughtItem", false, 5, 5, 7, true, true},
                                           CarryCase{"AfterPauseUpToTheLastWon", true, 5, 8, 8, false, true},
                                           CarryCase{"AfterPauseBeyondTheLastWon", true, 5, 8, 9, false, false}),
                         [](const ::testing::TestParamInfo<CarryCase>& i) { return std::string(i.param.name); });

TEST_F(LevelMap, ALockedLevelLoadsNothingButStillClearsThePowerFlags) {
  Open();
  // Zero is no level's number, so a load of level 50 would show as a change.
  GameData::level = 0;
  GameData::playerHasMush = true;
  map->CallLoadMap(50);
  // Leaves time for a scene change to happen, had one been requested.
  w.StepFrames(3);
  EXPECT_EQ(GameData::level, 0);
  EXPECT_FALSE(GameData::playerHasMush);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "mapMenu");
  // The level_start event is recorded once even though the level stays closed.
  EXPECT_EQ(w.services.analytics->EventsNamed("level_start").size(), 1u);
}

}  // namespace
