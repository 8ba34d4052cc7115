// The level-end bonus spin and the fail reward: the tile run and where it
// stops, the fixed x5 strip and the snapping multiplier list, what the video
// and the no-thanks button pay and leave for the level-complete panel, the
// refused and failed videos, and the consolation sum on the game-over panel.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "frontend/BonusSpin.h"
#include "frontend/BonusSpinPanel.h"
#include "frontend/UIGameController.h"
#include "sdk/FakeAds.h"
#include "services/IronsourceController.h"
#include "tests/core/level_test_world.h"

using namespace engine;
using level_testing::LevelTest;

namespace {

void SetUnlocked(int level) { GameData::SetLevelUnlock(level - GameData::GetLevelUnlock()); }
void SetCoins(int n) { GameData::AddCoin(n - GameData::GetCoin()); }

// Seconds until the video button is offered: the 3 s tile run (steps of up
// to 0.25 s), up to 1.5 s of multiplier steps of up to 0.4 s, then 1.75 s.
constexpr float UNTIL_OFFERED = 3.3f + 1.9f + 1.8f;

class BonusSpin : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GameObject::Create("IronsourceController")->AddComponent<IronsourceController>();
    w->StepFrame();
  }
  sdk::FakeAds& ads() { return *w->services.ads; }

  // Wins `level` for the first time with `unlocked` the highest unlocked
  // level before the win and the level's base win reward set to `winCoins`;
  // `percent` (when set) replaces every tile's share. The panel is open.
  GameObject* Win(int level, int unlocked, int winCoins, int collected = 0, float percent = 0) {
    SetUnlocked(unlocked);
    GameData::coinsAddWin = winCoins;
    gc = &StartLevel(level);
    PassBanner();
    hud = gc->ui.get();
    panel = hud->panelSpinReward.get();
    EXPECT_NE(panel, nullptr);
    if (percent > 0)
      for (auto* tile : panel->GetComponentsInChildren<SetTextElemetReward>(true)) tile->percent = percent;
    GameData::totalCoinsCollect = collected;
    finishPosts = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::FinishSpinReward, EventCallback([this](const std::any&) {
                                                    ++finishPosts;
                                                  }));
    gc->SetNextLevel();
    gc->ShowDialogLevelComplete();
    w->StepFrame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(gc->panelComplete->activeSelf());
    picker = panel->GetComponent<ElementRewardSpin>();
    more = panel->GetComponent<GetMoreSpin>();
    return panel;
  }
  ListView& List() { return *panel->GetComponentInChildren<ListView>(true); }
  SpinDatePickerDemoScript& Multiplier() { return *more->spin.get(); }
  std::vector<int> TileCoins() {
    std::vector<int> out;
    for (auto* tile : panel->GetComponentsInChildren<SetTextElemetReward>(true)) out.push_back(tile->coinsReward);
    return out;
  }
  bool CoverShown() { return more->imgChoice.get()->activeSelf(); }
  bool ButtonAnimates() { return more->anim.get()->enabled(); }
  void Watch(const char* button) {
    ads().rewardedAvailable = true;
    ASSERT_TRUE(w->Tap(button));
    ads().DeliverRewarded();
    ads().DeliverRewardedClosed();
    w->StepFrames(10);
  }
  std::vector<sdk::FakeAnalytics::Event> Earned(const std::string& source) {
    std::vector<sdk::FakeAnalytics::Event> out;
    for (auto& e : Events("earn_virtual_currency"))
      if (ParamText(e, "source") == source) out.push_back(e);
    return out;
  }
  std::vector<std::string> AdScenarios(bool hasVideo) {
    std::vector<std::string> out;
    for (auto& e : Events("watch_rewarded_ads"))
      if (ParamText(e, "has_video") == LogEventFireBase::BoolText(hasVideo)) out.push_back(ParamText(e, "scenarios"));
    return out;
  }

  GameController* gc = nullptr;
  UIGameController* hud = nullptr;
  GameObject* panel = nullptr;
  ElementRewardSpin* picker = nullptr;
  GetMoreSpin* more = nullptr;
  int finishPosts = 0;
};

// Below level 4 the run takes fixed 0.2 s steps: 15 of them, ending on the
// third tile; the strip stops on x5 and the video pays the tile five times.
TEST_F(BonusSpin, BelowLevelFourTheRunEndsOnTheThirdTileAndTheVideoPaysItFiveTimes) {
  Win(1, 1, 20);
  EXPECT_TRUE(ElementRewardSpin::CheckLevelShowMaxSpin());  // level 2 is now the highest
  EXPECT_EQ(TileCoins(), (std::vector<int>{int(20 * bonusspin::TILE_PERCENT[0]), int(20 * bonusspin::TILE_PERCENT[1]),
                                           int(20 * bonusspin::TILE_PERCENT[2])}));
  EXPECT_EQ(panel->transform()->Find("Tile2/TxtCoins")->gameObject()->GetComponent<Text>()->text, "+20");
  EXPECT_FLOAT_EQ(picker->timerWait, 0.2f);
  std::vector<int> lit;
  for (int i = 0; i < 16 * 12 + 30; ++i) {
    if (lit.empty() || lit.back() != picker->litIndex()) lit.push_back(picker->litIndex());
    w->StepFrame();
  }
  ASSERT_EQ(lit.size(), 15u) << "one light per step";
  for (size_t i = 0; i < lit.size(); ++i) EXPECT_EQ(lit[i], int(i % 3));
  EXPECT_EQ(finishPosts, 1);
  EXPECT_EQ(picker->coinsGet, 20);
  EXPECT_TRUE(more->checkSpinMax);
  EXPECT_TRUE(CoverShown()) << "not offered before the multiplier ran";

  w->StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(more->content.get()->anchoredPosition.x, GetMoreSpin::FIXED_END_X);
  EXPECT_TRUE(more->offered());
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(ButtonAnimates());
  // The strip stops with x5 under the pointer, at the window's centre.
  Transform* strip = more->content.get()->transform();
  std::string centred;
  for (int i = 0; i < strip->childCount(); ++i) {
    auto* rl = strip->GetChild(i)->gameObject()->GetComponent<RectLayout>();
    auto* t = strip->GetChild(i)->gameObject()->GetComponent<Text>();
    if (t && std::abs(rl->anchoredPosition.x + GetMoreSpin::FIXED_END_X) < 1) centred = t->text;
  }
  EXPECT_EQ(centred, SpinDatePickerDemoScript::LabelOf(4));

  SetCoins(1000);
  Watch("BtnSpinRewardVideo");
  EXPECT_EQ(GameData::GetCoin(), 1100);
  EXPECT_EQ(GameData::levelReward, 20);
  EXPECT_EQ(GameData::levelCompleteBonus, 20);
  EXPECT_EQ(picker->txtSucess.get()->text, "Get 100 coins");
  EXPECT_FALSE(more->btnNoThanks.get()->activeSelf());
  EXPECT_TRUE(CoverShown());
  EXPECT_FALSE(ButtonAnimates());
  ASSERT_EQ(Earned("reward_spin").size(), 1u);
  EXPECT_EQ(ParamText(Earned("reward_spin")[0], "value"), "100");
  EXPECT_EQ(ParamText(Earned("reward_spin")[0], "source_item"), "reward_spin");
  EXPECT_EQ(AdScenarios(true), std::vector<std::string>{"reward_spin_complete"});

  // Two seconds on, the level-complete panel takes over and pays the base.
  w->StepSeconds(1.8f);
  EXPECT_TRUE(panel->activeSelf());
  w->StepSeconds(0.4f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(gc->panelComplete->activeSelf());
  EXPECT_EQ(GameData::GetCoin(), 1120);
  EXPECT_EQ(GameData::GetSaveReward(1), 1);
}

// From level 4 on the multiplier is the snapping list: its steps land on a
// label, which is the multiplier the video pays.
TEST_F(BonusSpin, FromLevelFourTheSnappedLabelIsTheMultiplier) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    SetUp();
    Random::Seed(seed);
    Win(5, 5, 50, 0, 0.5f);  // W = 60 at level 5: every tile 30
    EXPECT_FALSE(more->checkSpinMax);
    EXPECT_TRUE(List().enabled());
    EXPECT_EQ(List().content.get()->transform()->childCount(), 1 + List().itemObjectCount())
        << "the fixed strip's labels are gone, its first child stays";
    w->StepSeconds(UNTIL_OFFERED);
    ASSERT_TRUE(more->offered());
    ASSERT_TRUE(List().hasSnapped());
    const int snapped = List().snappedIndex();
    EXPECT_GT(snapped, 0) << "the steps moved the list on";
    GameObject* item = List().ShownItem(snapped);
    ASSERT_NE(item, nullptr);
    const int v = SpinDatePickerDemoScript::ValueAt(snapped);
    EXPECT_EQ(item->GetComponentInChildren<Text>()->text, SpinDatePickerDemoScript::LabelOf(v));
    EXPECT_EQ(Multiplier().percentReward, v + 1);
    EXPECT_EQ(Multiplier().mCurSelectedHour, v);
    EXPECT_EQ(item->GetComponentInChildren<Text>()->color, Color::FromBytes(248, 82, 13, 255));

    SetCoins(0);
    Watch("BtnSpinRewardVideo");
    EXPECT_EQ(GameData::GetCoin(), 30 * (v + 1));
    TearDown();
  }
}

TEST_F(BonusSpin, TheListLabelsRepeatTwoToFiveEvenBelowIndexZero) {
  const struct {
    int index, value;
  } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 1}, {-1, 4}, {-4, 1}, {-5, 4}, {102, 3}};
  for (auto c : cases) {
    EXPECT_EQ(SpinDatePickerDemoScript::ValueAt(c.index), c.value) << c.index;
    EXPECT_EQ(SpinDatePickerDemoScript::LabelOf(c.value), "\xC3\x97" + std::to_string(c.value + 1));
  }
}

struct NoThanksCase {
  const char* name;
  int level, unlocked;
  int listIndex;     // the list snapped here before the press (-1: as it came)
  bool duringRun;    // pressed while the tiles still run
  int multiplier;    // the multiplier the bonus is drawn against
};

class BonusSpinNoThanks : public BonusSpin, public ::testing::WithParamInterface<NoThanksCase> {};

// No thanks keeps the lit tile for the level-complete panel and draws its
// extra from c to c x (multiplier - 1); pressed during the run it stops it
// there, and a second press does nothing.
TEST_P(BonusSpinNoThanks, KeepsTheLitTileAndDrawsTheExtra) {
  const NoThanksCase& c = GetParam();
  for (uint32_t seed : {1u, 7u, 11u, 23u}) {
    SCOPED_TRACE(seed);
    SetUp();
    Random::Seed(seed);
    Win(c.level, c.unlocked, 50, 0, 0.5f);  // every tile half the win reward
    const int tile = TileCoins()[0];
    ASSERT_GT(tile, 0);
    if (c.duringRun) {
      w->StepSeconds(1.1f);
    } else {
      w->StepSeconds(UNTIL_OFFERED);
      if (c.listIndex >= 0) List().ScrollTo(c.listIndex);
    }
    EXPECT_EQ(Multiplier().percentReward, c.multiplier);
    const int lit = picker->litIndex();
    const int coins = GameData::GetCoin();
    ASSERT_TRUE(w->Tap("BtnNoThanksSpin"));
    EXPECT_EQ(GameData::levelReward, tile);
    EXPECT_GE(GameData::levelCompleteBonus, tile);
    EXPECT_LE(GameData::levelCompleteBonus, tile * std::max(1, c.multiplier - 1));
    EXPECT_TRUE(CoverShown());
    EXPECT_FALSE(ButtonAnimates());
    GameData::levelCompleteBonus = -7;
    picker->NoThanks();  // a second press
    EXPECT_EQ(GameData::levelCompleteBonus, -7) << "acts once";
    GameData::levelCompleteBonus = tile;
    EXPECT_EQ(GameData::GetCoin(), coins) << "nothing paid yet";

    w->StepSeconds(0.15f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(gc->panelComplete->activeSelf());
    EXPECT_EQ(GameData::GetCoin(), coins + tile);
    w->StepSeconds(4);
    EXPECT_EQ(picker->litIndex(), lit) << "the run stopped";
    EXPECT_EQ(finishPosts, c.duringRun ? 0 : 1);
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BonusSpinNoThanks,
    ::testing::Values(NoThanksCase{"FixedModeAfterTheOffer", 1, 1, -1, false, 5},
                      NoThanksCase{"FixedModeDuringTheRun", 2, 2, -1, true, 5},
                      NoThanksCase{"ListTimesThree", 5, 5, 1, false, 3},
                      NoThanksCase{"ListTimesFive", 5, 5, 3, false, 5},
                      NoThanksCase{"ListTimesTwoDrawsNoExtraAboveTheTile", 5, 5, 4, false, 2},
                      // Before the list ran it shows x2 at rest, and that counts.
                      NoThanksCase{"ListDuringTheRun", 5, 5, -1, true, 2}),
    [](const ::testing::TestParamInfo<NoThanksCase>& i) { return std::string(i.param.name); });

// The worked case: highest level 4 or more, x3 snapped, a lit tile of 30.
TEST_F(BonusSpin, ATileOfThirtyAtTimesThreePaysNinetyByVideo) {
  Win(5, 5, 50, 0, 0.5f);
  w->StepSeconds(UNTIL_OFFERED);
  List().ScrollTo(1);
  ASSERT_EQ(Multiplier().percentReward, 3);
  ASSERT_EQ(picker->LitCoins(), 30);
  SetCoins(0);
  Watch("BtnSpinRewardVideo");
  EXPECT_EQ(GameData::GetCoin(), 90);
  EXPECT_EQ(GameData::levelReward, 30);
  EXPECT_EQ(GameData::levelCompleteBonus, 30);
}

// Without a video the panel stays for the no-thanks button; a video closed
// without its reward pays nothing; a video after the no-thanks button, or a
// second payment of one video, is refused.
TEST_F(BonusSpin, AMissingFailedOrUnpaidVideoPaysNothingAndTheNoThanksButtonStillWorks) {
  Win(1, 1, 20);
  w->StepSeconds(UNTIL_OFFERED);
  ASSERT_TRUE(more->offered());
  SetCoins(0);

  ads().rewardedAvailable = false;
  ASSERT_TRUE(w->Tap("BtnSpinRewardVideo"));
  EXPECT_EQ(more->txtResult.get()->text, GetMoreSpin::NOT_AVAILABLE);
  EXPECT_TRUE(more->txtResult.get()->gameObject()->activeSelf());
  EXPECT_TRUE(CoverShown());
  EXPECT_FALSE(ButtonAnimates());
  EXPECT_EQ(AdScenarios(false), std::vector<std::string>{"reward_spin_complete"});

  // A new video brings the button back.
  ads().DeliverRewardedAvailability(true);
  w->StepFrame();
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(ButtonAnimates());

  ads().rewardedAvailable = true;
  ASSERT_TRUE(w->Tap("BtnSpinRewardVideo"));
  ads().DeliverRewardedShowFailed();
  w->StepFrames(3);
  EXPECT_EQ(more->txtResult.get()->text, GetMoreSpin::NOT_AVAILABLE);

  ASSERT_TRUE(w->Tap("BtnSpinRewardVideo"));
  ads().DeliverRewardedClosed();
  w->StepSeconds(1);
  EXPECT_EQ(GameData::GetCoin(), 0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(picker->noThanks);

  // A video started now and paying after the no-thanks button pays nothing.
  ASSERT_TRUE(w->Tap("BtnSpinRewardVideo"));
  ASSERT_TRUE(w->Tap("BtnNoThanksSpin"));
  ads().DeliverRewarded();
  ads().DeliverRewardedClosed();
  w->StepFrames(10);
  EXPECT_EQ(GameData::GetCoin(), GameData::levelReward) << "only the level-complete panel's base";
  EXPECT_EQ(Earned("reward_spin").size(), 0u);
  const int shows = ads().rewardedShows;
  more->CallVideoReward();
  EXPECT_EQ(ads().rewardedShows, shows) << "a settled panel offers no video";
}

// The video paying while the tiles still run takes the tile lit then.
TEST_F(BonusSpin, AVideoPayingDuringTheRunTakesTheLitTile) {
  Win(2, 2, 50, 0, 0.5f);
  ads().DeliverRewardedAvailability(true);  // the cover lifts at once
  w->StepSeconds(1.05f);
  ASSERT_FALSE(CoverShown());
  const int lit = picker->litIndex();
  SetCoins(0);
  Watch("BtnSpinRewardVideo");
  EXPECT_EQ(GameData::GetCoin(), picker->LitCoins() * 5);
  EXPECT_GT(GameData::GetCoin(), 0);
  w->StepSeconds(4);
  EXPECT_EQ(picker->litIndex(), lit);
  EXPECT_EQ(finishPosts, 0);
}

// Once the level's first reward is taken (saved), winning it again goes
// straight to the level-complete panel, also after a restart.
TEST_F(BonusSpin, ALevelWhoseRewardWasTakenOpensNoSpin) {
  GameData::SetSaveReward(1, 6);
  SetUnlocked(6);
  GameController& g = StartLevel(6);
  PassBanner();
  g.SetNextLevel();
  g.ShowDialogLevelComplete();
  w->StepFrame();
  EXPECT_FALSE(g.ui->panelSpinReward.get()->activeSelf());
  EXPECT_TRUE(g.panelComplete->activeSelf());
}

// The widest amounts stay clear of the coin icons and the buttons beside
// them, and inside their boxes.
TEST_F(BonusSpin, TheWidestAmountsStayClearOfTheirNeighbours) {
  struct Span {
    float left, right;
  };
  auto box = [](GameObject* g) {
    const Rect r = g->GetComponent<RectLayout>()->CanvasRect();
    return Span{r.x, r.x + r.width};
  };
  auto glyphs = [&](Text* t) {
    const Span b = box(t->gameObject());
    const float w = t->preferredWidth();
    if (t->alignment == TextAnchor::MiddleLeft) return Span{b.left, b.left + w};
    const float mid = (b.left + b.right) / 2;
    return Span{mid - w / 2, mid + w / 2};
  };
  Win(5, 5, 50);
  for (int i = 0; i < 3; ++i) {
    Transform* tile = panel->transform()->Find("Tile" + std::to_string(i));
    Text* t = tile->Find("TxtCoins")->gameObject()->GetComponent<Text>();
    t->SetText("+9999");
    EXPECT_LE(box(tile->Find("Coin")->gameObject()).right, glyphs(t).left) << i;
    EXPECT_LE(glyphs(t).right, box(tile->gameObject()).right) << i;
  }
  Text* success = picker->txtSucess.get();
  success->SetText("Get 99999 coins");
  EXPECT_LE(success->preferredWidth(), box(success->gameObject()).right - box(success->gameObject()).left);
  EXPECT_LE(box(GameObject::Find("BtnNoThanksSpin")).right, box(GameObject::Find("BtnSpinRewardVideo")).left);

  PlayerDie::Instance->Die();
  w->StepSeconds(1.2f);
  gc->ui->ClosePanelRevive();
  w->StepFrame();
  RewardDie& r = *gc->panelGameOver->GetComponentInChildren<RewardDie>();
  r.txtCoins.get()->SetText("+9999");
  const Span coins = glyphs(r.txtCoins.get());
  EXPECT_LE(box(r.transform()->Find("Coin")->gameObject()).right, coins.left);
  EXPECT_LE(coins.right, box(r.btnReward.get()->gameObject()).left);
}

// ---------------------------------------------------------------- fail reward

class FailReward : public BonusSpin {
 protected:
  // Dies on `level`, declines the revive and reaches the game-over panel.
  RewardDie& GameOver(int collected, int winCoins) {
    GameData::coinsAddWin = winCoins;
    gc = &StartLevel(3);
    PassBanner();
    GameData::levelComplete = 1;  // the win reward W is the base, coinsAddWin
    GameData::totalCoinsCollect = collected;
    PlayerDie::Instance->Die();
    w->StepSeconds(1.2f);
    gc->ui->ClosePanelRevive();
    w->StepFrame();
    EXPECT_TRUE(gc->panelGameOver->activeSelf());
    return *gc->panelGameOver->GetComponentInChildren<RewardDie>();
  }
  bool Done(RewardDie& r) { return r.btnDoneReward.get()->activeSelf(); }
  bool ButtonOn(RewardDie& r) { return r.btnReward.get()->interactable(); }
};

TEST_F(FailReward, PaysTheCollectedCoinsFivePercentOfTheWinRewardAndFortyOncePerVideo) {
  RewardDie& r = GameOver(12, 60);
  EXPECT_EQ(RewardDie::CoinsReward(), 55);
  EXPECT_EQ(r.txtCoins.get()->text, "+55");
  EXPECT_TRUE(ButtonOn(r));
  EXPECT_FALSE(Done(r));
  SetCoins(100);
  const int adCoins = GameData::GetCoinAddReward();

  Watch("BtnRewardDie");
  EXPECT_EQ(GameData::GetCoin(), 155);
  EXPECT_EQ(GameData::GetCoinAddReward(), adCoins + 55);
  EXPECT_EQ(r.txtResult.get()->text, "Get 55 coins");
  EXPECT_TRUE(Done(r));
  EXPECT_FALSE(ButtonOn(r));
  EXPECT_FALSE(r.btnReward.get()->GetComponent<Animator>()->enabled());
  ASSERT_EQ(Earned("level_reward").size(), 1u);
  EXPECT_EQ(ParamText(Earned("level_reward")[0], "source_item"), "rewards_fail_x2");
  EXPECT_EQ(ParamText(Earned("level_reward")[0], "level"), "3");
  EXPECT_EQ(AdScenarios(true), std::vector<std::string>{"reward_die"});
  // The message fades out over 2 s.
  w->StepSeconds(1);
  EXPECT_NEAR(r.txtResult.get()->color.a, 0.5f, 0.1f);
  w->StepSeconds(1.2f);
  EXPECT_FALSE(r.txtResult.get()->gameObject()->activeSelf());

  // Used up, a tap pays nothing more; a new video offers it again.
  w->Tap("BtnRewardDie");
  ads().DeliverRewarded();
  ads().DeliverRewardedClosed();
  w->StepFrames(10);
  EXPECT_EQ(GameData::GetCoin(), 155);
  ads().DeliverRewardedAvailability(true);
  w->StepFrame();
  EXPECT_TRUE(ButtonOn(r));
  EXPECT_FALSE(Done(r));
  Watch("BtnRewardDie");
  EXPECT_EQ(GameData::GetCoin(), 210);
}

TEST_F(FailReward, WithoutAVideoTheOfferIsUsedUpAndAFailedVideoSaysSo) {
  RewardDie& r = GameOver(0, 60);
  EXPECT_EQ(r.txtCoins.get()->text, "+43");
  SetCoins(0);
  ads().rewardedAvailable = true;
  ASSERT_TRUE(w->Tap("BtnRewardDie"));
  ads().DeliverRewardedShowFailed();
  w->StepFrame();
  EXPECT_EQ(r.txtResult.get()->text, RewardDie::NOT_AVAILABLE);
  EXPECT_TRUE(ButtonOn(r));

  ads().rewardedAvailable = false;
  ASSERT_TRUE(w->Tap("BtnRewardDie"));
  EXPECT_EQ(r.txtResult.get()->text, RewardDie::NOT_AVAILABLE);
  EXPECT_TRUE(Done(r));
  EXPECT_FALSE(ButtonOn(r));
  EXPECT_EQ(GameData::GetCoin(), 0);
  EXPECT_EQ(AdScenarios(false), std::vector<std::string>{"reward_die"});
}

}  // namespace
