// The Christmas campaign's saved state and rules: the piece a won level
// records, the gift it makes claimable, the in-level piece popup and which
// level-complete dialog follows, and the gift's claim.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "events/christmas/DataLevelNoel.h"
#include "events/christmas/LevelIdPeice.h"
#include "events/christmas/NoelUIMainGame.h"
#include "tests/core/level_test_world.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

// Plays levels that carry a piece marker and checks what the win saves and which dialog opens.
// StartNoelLevel builds the marker and popup, SetNextLevel records the piece and may unlock its
// gift, and ShowDialogLevelComplete then chooses between the popup and the complete panel, so the
// calls must come in that order. A gift's saved state is -1 while locked, 0 when claimable and 1
// once claimed. SetUnlocked passes a difference because SetLevelUnlock adds to the saved level:
// going from 1 to 12 passes 11.
void SetUnlocked(int level) { GameData::SetLevelUnlock(level - GameData::GetLevelUnlock()); }

// What a level's LevelIdPeice is filled with: the piece, the gift it belongs to, and whether it is
// the piece that unlocks that gift. An id of -1 means the level has no piece.
struct Marker {
  int id = -1;
  int idItem = -1;
  bool finishPice = false;
};

class ChristmasCampaign : public LevelTest {
 protected:
  // isNoel is global and outlives the world, so leaving it set would make later tests run as
  // Christmas levels.
  void TearDown() override {
    GameData::isNoel = false;
    LevelTest::TearDown();
  }
  // A Christmas level in play with its marker and the in-level popup.
  GameController& StartNoelLevel(int level, Marker m) {
    // The callback captures the marker argument by reference and sets popup, so it has to run
    // before StartLevel returns.
    return StartLevel(level, [&](GameController&) {
      GameData::isNoel = true;
      GameObject* marker = GameObject::Create("LevelIdPeice");
      auto* p = marker->AddComponent<LevelIdPeice>();
      p->id = m.id;
      p->idItem = m.idItem;
      p->finishPice = m.finishPice;
      GameObject* ui = GameObject::Create("NoelUIMainGame");
      popup = GameObject::Create("panelGift", ui->transform());
      // Starts hidden, so a popup found active later was opened by the dialog code.
      popup->SetActive(false);
      ui->AddComponent<NoelUIMainGame>()->panelGift = popup;
    });
  }
  GameObject* popup = nullptr;
};

// In the second row piece 18 moves gift 2 from -1 to 0 although no other piece was saved. The
// later rows show that the same win never lowers a claimed gift from 1 to 0, and that replaying
// level 12 with 15 unlocked saves nothing.
TEST_F(ChristmasCampaign, AWinRecordsTheMarkersPieceAndUnlocksTheGiftOnlyFromItsLastPiece) {
  struct Case {
    const char* name;
    Marker marker;
    int unlocked;     // the level in play is 12
    int giftBefore;   // state of gift 2 before the win
    int pieceAfter;   // "piece_recived" of the marker's piece
    int giftAfter;
  } cases[] = {
      {"first piece of the bell", {12, 2, false}, 12, -1, 1, -1},
      {"last piece unlocks the gift, the others not needed", {18, 2, true}, 12, -1, 1, 0},
      {"a claimed gift stays claimed", {18, 2, true}, 12, 1, 1, 1},
      {"a claimable gift stays claimable", {18, 2, true}, 12, 0, 1, 0},
      {"a level won again records nothing", {18, 2, true}, 15, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row calls SetUp and TearDown itself, on top of the calls the test framework makes
    // around the whole test, so both must bear being repeated.
    SetUp();
    SetUnlocked(c.unlocked);
    DataLevelNoel::SetItemRecived(2, c.giftBefore);
    GameController& gc = StartNoelLevel(12, c.marker);
    PassBanner();
    // Drops the events logged while the level started, so the check for pass_level12 covers the
    // win alone.
    w->services.analytics->ClearRecords();
    gc.SetNextLevel();
    EXPECT_EQ(DataLevelNoel::GetPieceRecived(c.marker.id), c.pieceAfter);
    EXPECT_EQ(DataLevelNoel::GetItemRecived(2), c.giftAfter);
    EXPECT_EQ(GameData::GetLevelUnlock(), c.unlocked == 12 ? 13 : c.unlocked);
    EXPECT_TRUE(Events("pass_level12").empty());
    TearDown();
  }
}

TEST_F(ChristmasCampaign, ALevelWithoutAPieceAwardsNothingAndShowsTheNormalDialog) {
  SetUnlocked(5);
  GameController& gc = StartNoelLevel(5, {-1, 1, true});
  PassBanner();
  gc.SetNextLevel();
  // The key ends in the id -1. HasKey is asked because GetPieceRecived returns -1 for an unsaved
  // piece and could not tell a missing entry from a stored -1.
  EXPECT_FALSE(Prefs::HasKey("piece_recived-1"));
  EXPECT_EQ(DataLevelNoel::GetItemRecived(1), -1);
  gc.ShowDialogLevelComplete();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(gc.ui->panelSpinReward->activeSelf());
  EXPECT_EQ(DataLevelNoel::GetShowPopupGiftComplete(-1), 0);
}

TEST_F(ChristmasCampaign, ThePiecePopupShowsOnceThenTheChristmasCompletePanelFollows) {
  struct Case {
    const char* name;
    bool pieceWon;
    bool popupShownBefore;
    bool popupExpected;
    bool noPopupUi = false;
  } cases[] = {
      {"first completion with the piece won", true, false, true},
      {"popup already shown: straight to the complete panel", true, true, false},
      {"piece not won: straight to the complete panel", false, false, false},
      {"no in-level popup: straight to the complete panel", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetUnlocked(c.pieceWon ? 4 : 9);  // level 4 won again records nothing
    if (c.popupShownBefore) DataLevelNoel::SetShowPopupGiftComplete(7, 1);
    GameController& gc = StartNoelLevel(4, {7, 1, false});
    // Destroys the popup's parent, the NoelUIMainGame object, and the popup with it; the raw popup
    // pointer must not be used after this, hence the noPopupUi guard below.
    if (c.noPopupUi) engine::Destroy(popup->transform()->parent()->gameObject());
    PassBanner();
    gc.SetNextLevel();
    gc.ShowDialogLevelComplete();
    // The bonus spin panel serves as the complete panel in every row, the replayed level included,
    // because no row has saved the level's reward as taken.
    GameObject* endPanel = gc.ui->panelSpinReward.get();
    ASSERT_NE(endPanel, nullptr);
    if (!c.noPopupUi) {
      EXPECT_EQ(popup->activeSelf(), c.popupExpected);
    }
    EXPECT_EQ(endPanel->activeSelf(), !c.popupExpected);
    // The flag is kept per piece and set only when the popup really shows: without the in-level
    // popup it stays 0, though the piece was won.
    EXPECT_EQ(DataLevelNoel::GetShowPopupGiftComplete(7), c.popupExpected || c.popupShownBefore ? 1 : 0);
    if (c.popupExpected) {
      gc.ShowDialogLevelComplete();
      EXPECT_FALSE(endPanel->activeSelf()) << "a second request while the popup is up";
      // The popup's continue button.
      gc.ShowDialogLevelCompleteNoel();
      EXPECT_TRUE(endPanel->activeSelf());
      // Closed by hand so that a second opening by the continue call would be noticed.
      endPanel->SetActive(false);
      gc.ShowDialogLevelCompleteNoel();
      EXPECT_FALSE(endPanel->activeSelf()) << "one complete panel per win";
    }
    TearDown();
  }
}

TEST(ChristmasState, DefaultsAndTheGiftsOneWayLifecycle) {
  engine::testing::TestWorld w;
  EXPECT_EQ(DataLevelNoel::GetPieceRecived(3), -1);
  EXPECT_EQ(DataLevelNoel::GetItemRecived(0), -1);
  EXPECT_EQ(DataLevelNoel::GetShowPopupGiftComplete(3), 0);
  EXPECT_EQ(DataLevelNoel::GetLevelNoelUnlock(), 0);
  EXPECT_EQ(DataLevelNoel::GetItemCurrentRecive(), -1);

  // Locked: no claim; the map's check needs the last piece won.
  EXPECT_FALSE(DataLevelNoel::ClaimGift(4));
  // Piece 40 is marked as the last one but is not saved as won yet, so the gift stays locked; the
  // same call succeeds once the piece is recorded.
  EXPECT_FALSE(DataLevelNoel::UnlockGiftOfPiece(40, 4, true)) << "piece not won";
  DataLevelNoel::SetPieceRecived(37, 1);
  EXPECT_FALSE(DataLevelNoel::UnlockGiftOfPiece(37, 4, false)) << "not the last piece";
  DataLevelNoel::SetPieceRecived(40, 1);
  EXPECT_TRUE(DataLevelNoel::UnlockGiftOfPiece(40, 4, true));
  // True is returned only for the step from locked to claimable, so a repeated call reports false
  // without changing the state.
  EXPECT_FALSE(DataLevelNoel::UnlockGiftOfPiece(40, 4, true)) << "already claimable";
  EXPECT_TRUE(DataLevelNoel::CanClaimGift(4));
  EXPECT_TRUE(DataLevelNoel::ClaimGift(4));
  EXPECT_EQ(DataLevelNoel::GetItemRecived(4), 1);
  EXPECT_FALSE(DataLevelNoel::ClaimGift(4)) << "a gift pays once";
  DataLevelNoel::RecordWonPiece(40, 4, true);
  EXPECT_EQ(DataLevelNoel::GetItemRecived(4), 1) << "claimed stays claimed";
  // An id of -1, which GetItemCurrentRecive also returns by default, must be refused like one past
  // the gifts.
  for (int bad : {-1, 6}) {
    EXPECT_FALSE(DataLevelNoel::CanClaimGift(bad));
    EXPECT_FALSE(DataLevelNoel::ClaimGift(bad));
  }
}

// The cases sit on both sides of a change: 1 awards a piece and 2 does not, and likewise 10 and
// 11, 29 and 30.
TEST(ChristmasState, ThePieceLevelsAreTheLayoutsLevels) {
  struct Case {
    int level;
    bool awardsPiece;
  } cases[] = {{1, true}, {2, false}, {10, true}, {11, false}, {29, true}, {30, false}, {40, true}};
  for (const Case& c : cases) {
    bool any = false;
    // Spans give the five arrays one type, so a single loop can search them all; a level awards a
    // piece if at least one list holds it.
    for (auto list : {std::span<const int>(DataLevelNoel::candy), std::span<const int>(DataLevelNoel::hose),
                      std::span<const int>(DataLevelNoel::bell), std::span<const int>(DataLevelNoel::star),
                      std::span<const int>(DataLevelNoel::pine)})
      any = any || DataLevelNoel::CheckContentArray(list, c.level);
    EXPECT_EQ(any, c.awardsPiece) << c.level;
  }
  EXPECT_FALSE(DataLevelNoel::CheckContentArray({}, 0));
}

}  // namespace
