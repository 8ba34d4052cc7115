// The level-start mission popup: it opens once per level load when the map
// asked for it, shows the level and its two targets (or no targets for a
// level the mission table does not cover) and closes on its button.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/PopupMission.h"
#include "tests/core/level_test_world.h"

using namespace engine;

namespace {

struct PopupCase {
  const char* name;
  int level;
  bool asked;    // the map asked for the popup
  bool revived;  // the load is a revive's
  bool targets;  // the targets show
  const char* m1;
  const char* m2;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class MissionPopup : public level_testing::LevelTest, public ::testing::WithParamInterface<PopupCase> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    savedTable = GameData::dicEnemy;
    savedTotal = GameData::totalLevelMission;
    GameData::dicEnemy = {
        {2, {2, "bee", 3, "turtle", 1}}, {7, {7, "worm", 4, "walker", 6}}, {45, {45, "bee", 1, "bee", 1}}};
    GameData::totalLevelMission = 40;
  }
  void TearDown() override {
    GameData::dicEnemy = savedTable;
    GameData::totalLevelMission = savedTotal;
    LevelTest::TearDown();
  }
  std::map<int, EnemyJSon> savedTable;
  int savedTotal = 0;
};

TEST_P(MissionPopup, OpensOnceAndShowsTheLevelsTargets) {
  const PopupCase& c = GetParam();
  GameData::canShowPopupMission = c.asked;
  GameData::hasUseRevival = c.revived;
  GameController& gc = StartLevel(c.level);
  w->StepFrames(2);
  GameObject* popupObj = gc.ui.get()->popupMission.get();
  ASSERT_NE(popupObj, nullptr);
  const bool opens = c.asked && !c.revived;
  EXPECT_EQ(popupObj->activeSelf(), opens);
  EXPECT_FALSE(GameData::canShowPopupMission);
  if (!opens) return;

  auto* popup = popupObj->GetComponent<PopupMission>();
  EXPECT_EQ(popup->txtLevel.get()->text, std::to_string(c.level));
  EXPECT_TRUE(popup->gMissionOnly.get()->activeSelf());
  EXPECT_FALSE(popup->gHaveSaleOff.get()->activeSelf());
  Image* icons[] = {popup->imgM1.get(), popup->imgM2.get()};
  Text* counts[] = {popup->txtCoinMission.get(), popup->txtEnemyMission.get()};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(icons[i]->gameObject()->activeSelf(), c.targets);
    EXPECT_EQ(counts[i]->gameObject()->activeSelf(), c.targets);
  }
  if (c.targets) {
    const EnemyJSon& m = GameData::dicEnemy.at(c.level);
    EXPECT_EQ(icons[0]->sprite, c.m1);
    EXPECT_EQ(icons[1]->sprite, c.m2);
    EXPECT_EQ(counts[0]->text, "x" + std::to_string(m.quantityM1));
    EXPECT_EQ(counts[1]->text, "x" + std::to_string(m.quantityM2));
  }

  popup->Close();
  EXPECT_FALSE(popupObj->activeSelf());
  // A restart of the same level does not bring it back.
  gc.CallReStartGame();
  w->StepFrames(3);
  EXPECT_FALSE(GameController::Instance->ui.get()->popupMission.get()->activeSelf());
}

const PopupCase POPUPS[] = {
    {"ALevelOfTheTable", 2, true, false, true, "bee", "turtle_walk1"},
    {"TheWormLooksForTheBeetle", 7, true, false, true, "", "walker_walk1"},
    {"PastTheTableNoTargets", 45, true, false, false, "", ""},
    {"MissingFromTheTableNoTargets", 5, true, false, false, "", ""},
    {"NotAskedForStaysShut", 2, false, false, false, "", ""},
    {"ARevivesReloadStaysShut", 2, true, true, false, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, MissionPopup, ::testing::ValuesIn(POPUPS),
                         [](const ::testing::TestParamInfo<PopupCase>& i) { return std::string(i.param.name); });

}  // namespace
