// Quests: reports go to the first row on that kind (enemies by a
// case-sensitive part of the name), block reports to every row on that
// group, a complete quest holds its row until claimed, claiming pays once and
// moves the chain on, and the last quest of a chain runs again from zero.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "frontend/AchievementController.h"
#include "frontend/ElementAchieve.h"
#include "art/GameContent.h"

#include <set>

using namespace engine;

namespace {

// Builds a quest without its id, which Make assigns from the quest's place in the table. The
// defaults let a test name only the fields it is about.
QuestData Q(TypeQuest kind, int total, std::string enemy = "", int block = 0, TypeAchive reward = TypeAchive::coins,
            int amount = 10) {
  QuestData q;
  q.typeQuest = kind;
  q.total = total;
  q.enemy = std::move(enemy);
  q.idBlock = block;
  q.achiveData.typeAchive = reward;
  q.achiveData.total = amount;
  return q;
}

class Quests : public ::testing::Test {
 protected:
  // Takes the rows by value because it writes the ids into them. The controller's own table is
  // emptied first, so only the given rows receive reports.
  AchievementController* Make(std::vector<std::vector<QuestData>> rows) {
    auto* c = GameObject::Create("Quests")->AddComponent<AchievementController>();
    c->achievementData.rows.clear();
    for (size_t r = 0; r < rows.size(); ++r) {
      AchievementRow row;
      for (size_t i = 0; i < rows[r].size(); ++i) {
        // The id is the row times 100 plus the place in the chain: the first quest of the third
        // row is 200, the second quest of the first row is 1.
        rows[r][i].idQuest = int(r) * 100 + int(i);
        row.data.push_back(rows[r][i]);
      }
      c->achievementData.rows.push_back(row);
    }
    return c;
  }
  // Reads the saved store, not the tracker, so it also works after a tracker is gone.
  int Progress(int questId) { return GameData::GetCurrentProgressQuest(questId); }
  engine::testing::TestWorld w;
};

TEST_F(Quests, AnEnemyKillCountsForTheFirstRowWhoseNamePartMatchesExactly) {
  auto* c = Make({{Q(TypeQuest::enemy, 3, "turtle")}, {Q(TypeQuest::enemy, 3, "walker")}, {Q(TypeQuest::enemy, 3, "walker")}});
  // The quest's name is searched for inside the reported one, so a suffix such as "(Clone)" does
  // not matter. Rows 1 and 2 both match, but only the first of them counts.
  c->CheckQuestEnemyBoss("walker (Clone)", TypeQuest::enemy);
  c->CheckQuestEnemyBoss("Walker", TypeQuest::enemy);  // letter case differs
  // The name matches, but the kind does not.
  c->CheckQuestEnemyBoss("walker", TypeQuest::kill_boss);
  EXPECT_EQ(Progress(0), 0);
  EXPECT_EQ(Progress(100), 1);
  EXPECT_EQ(Progress(200), 0);
}

TEST_F(Quests, ACompleteUnclaimedQuestHoldsItsKindForEveryLaterRow) {
  auto* c = Make({{Q(TypeQuest::collect_coins, 2)}, {Q(TypeQuest::collect_coins, 5)}});
  // The first two reports complete row 0; the other two are swallowed by it and do not move on to
  // row 1, although that row still needs five.
  for (int i = 0; i < 4; ++i) c->AddProgressQuest(TypeQuest::collect_coins);
  EXPECT_EQ(Progress(0), 2);
  EXPECT_EQ(GameData::GetCurrentIdQuestComplete(0), 1);
  EXPECT_EQ(Progress(100), 0);
  c->AddProgressQuest(TypeQuest::spin);  // no row on that kind
  EXPECT_EQ(Progress(0), 2);
}

TEST_F(Quests, ADestroyedBlockCountsForEveryRowOnItsGroup) {
  auto* c = Make({{Q(TypeQuest::destroy_block, 5, "", 2)}, {Q(TypeQuest::destroy_block, 5, "", 2)},
                  {Q(TypeQuest::destroy_block, 5, "", 3)}});
  // Unlike the other reports, this one does not stop at the first match: both rows on group 2
  // advance, and the row on group 3 does not.
  c->AddProgressQuestDestroyBlock(2);
  EXPECT_EQ(Progress(0), 1);
  EXPECT_EQ(Progress(100), 1);
  EXPECT_EQ(Progress(200), 0);
}

TEST_F(Quests, ClaimingPaysOnceMovesTheChainOnAndTheLastQuestStartsOver) {
  auto* c = Make({{Q(TypeQuest::revive, 1, "", 0, TypeAchive::coins, 30), Q(TypeQuest::revive, 2, "", 0, TypeAchive::bomb, 2)}});
  // The flag true selects the bombs, the reward of the second quest.
  const int coins = GameData::GetCoin(), bombs = GameData::GetTotalItem(true);
  auto* row = GameObject::Create("Row")->AddComponent<ElementAchieve>();
  c->AddProgressQuest(TypeQuest::revive);
  // The second argument is the row's index in the table, whose chain the claim moves on.
  row->InitEle(*c->CurrentQuest(0), 0);
  row->Claim();
  row->Claim();  // the button is gone; a second press pays nothing
  EXPECT_EQ(GameData::GetCoin(), coins + 30);
  EXPECT_EQ(GameData::GetCurrentIdQuest(0), 1);
  // The claim also moves the list row to the next quest, so the same object can claim again below.
  EXPECT_EQ(row->id, 1);

  // The second quest needs two reports, and the claimed first one no longer takes them.
  c->AddProgressQuest(TypeQuest::revive);
  c->AddProgressQuest(TypeQuest::revive);
  row->Claim();
  EXPECT_EQ(GameData::GetTotalItem(true), bombs + 2);
  // The last of the chain again, from zero.
  EXPECT_EQ(GameData::GetCurrentIdQuest(0), 1);
  EXPECT_EQ(Progress(1), 0);
  // The complete mark is cleared along with the progress; otherwise the restarted quest would hold
  // its kind and refuse the report below.
  EXPECT_EQ(GameData::GetCurrentIdQuestComplete(1), 0);
  c->AddProgressQuest(TypeQuest::revive);
  EXPECT_EQ(Progress(1), 1);
}

TEST_F(Quests, TheBadgeLightsForACompleteQuestOfTheFirstFiveRowsOnly) {
  // Rows 0 to 4 need five spins each; the sixth, replaced below, is complete after one boss.
  std::vector<std::vector<QuestData>> rows(6, std::vector<QuestData>{Q(TypeQuest::spin, 5)});
  rows[5] = {Q(TypeQuest::kill_boss, 1, "Boss")};
  auto* c = Make(rows);
  // The badge object starts out active, so UpdateNoti has to switch it off.
  c->notiAchievement = GameObject::Create("Badge");
  c->UpdateNoti();
  EXPECT_FALSE(c->notiAchievement.get()->activeSelf());
  c->CheckQuestEnemyBoss("BossYeti", TypeQuest::kill_boss);
  // The sixth row is complete, id 500, and yet the badge stays dark.
  EXPECT_EQ(GameData::GetCurrentIdQuestComplete(500), 1);
  EXPECT_FALSE(c->notiAchievement.get()->activeSelf());
  // The five spins all go to row 0 and complete it. The badge lights without another UpdateNoti
  // call here, so reporting refreshes it.
  for (int i = 0; i < 5; ++i) c->AddProgressQuest(TypeQuest::spin);
  EXPECT_TRUE(c->notiAchievement.get()->activeSelf());
}

TEST_F(Quests, ProgressLivesInTheSavedStoreAcrossTrackers) {
  auto* c = Make({{Q(TypeQuest::hiden_block, 3)}});
  c->AddProgressQuest(TypeQuest::hiden_block);
  Destroy(c->gameObject());
  // Destroy takes effect with the frame, so the instance is gone only after this step.
  w.StepFrame();
  EXPECT_EQ(AchievementController::instance, nullptr);
  AchievementController::Report(TypeQuest::hiden_block);  // no tracker: nothing
  auto* again = Make({{Q(TypeQuest::hiden_block, 3)}});
  again->AddProgressQuest(TypeQuest::hiden_block);
  // One report from each tracker, 1 + 1: the new quest has the same id 0 and finds the stored
  // progress.
  EXPECT_EQ(Progress(0), 2);
}

TEST(QuestTable, TheShippedTableHasEveryReportedKind) {
  const AchievementData& d = AchievementData::Shipped();
  ASSERT_GE(d.rows.size(), 5u);
  std::set<TypeQuest> kinds;
  for (const auto& row : d.rows)
    for (const auto& q : row.data) {
      kinds.insert(q.typeQuest);
      // The row's index is its distance from the start of the array. That works only because row
      // is a reference; a copy would have an unrelated address.
      EXPECT_EQ(q.idQuest / 100, int(&row - d.rows.data()));
    }
  // A set, so a kind used in several rows counts once.
  EXPECT_EQ(kinds.size(), 9u);
}

TEST(QuestTable, AMalformedTableIsRefusedWithItsReason) {
  AchievementData d;
  std::string error;
  EXPECT_FALSE(AchievementData::Parse(R"({"rows": [[{"type": "fly", "total": 1, "reward": {"type": "coins", "total": 1}}]]})", d, &error));
  EXPECT_NE(error.find("unknown kind"), std::string::npos) << error;
  // The total has to be a number; a text is refused.
  EXPECT_FALSE(AchievementData::Parse(R"({"rows": [[{"type": "spin", "total": "ten"}]]})", d, &error));
  // A refused table leaves the target without rows.
  EXPECT_TRUE(d.rows.empty());
  EXPECT_FALSE(AchievementData::Parse("[]", d, &error));
}

TEST_F(Quests, TheMenuListShowsTheCurrentQuestOfEveryRowAndClaimsThroughItsButton) {
  RegisterGameContent({.pixels = false, .samples = false});
  SceneManager::LoadScene("mainMenu");
  w.StepFrames(2);
  ASSERT_NE(AchievementController::instance, nullptr);
  const QuestData* first = AchievementController::instance->CurrentQuest(0);
  ASSERT_NE(first, nullptr);
  // Reports the quest's own name part and kind as often as its total asks, so the test does not
  // depend on what the shipped first quest is.
  for (int i = 0; i < first->total; ++i) AchievementController::ReportEnemyBoss(first->enemy, first->typeQuest);
  ASSERT_TRUE(w.Tap("BtnQuest"));
  EXPECT_NE(GameObject::Find("Quest4"), nullptr);
  const int coins = GameData::GetCoin();
  ASSERT_TRUE(w.Tap("BtnClaim0"));
  // The shipped reward may be coins or either item, so all three balances are added up before
  // comparing.
  EXPECT_GT(GameData::GetCoin() + GameData::GetTotalItem(true) + GameData::GetTotalItem(false), coins);
  EXPECT_NE(GameObject::Find("RewardPopup"), nullptr);
  RegisterGameContent({});
}

}  // namespace
