// The main menu and the popup host: the play path to the map, the settings
// (switches and volumes saved), the click sound given once per button, the
// badges, the coming-soon panel, the processing dots and the periodic save.
#include <gtest/gtest.h>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "engine/app/Application.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonMenu.h"
#include "frontend/MenuHelpers.h"
#include "frontend/UIMainMenuController.h"
#include "sdk/FakeAnalytics.h"

using namespace engine;

namespace {

// The content registration outlives a test, so TearDown puts the defaults back for whatever runs
// next. The world is a member and so is new for each test.
class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameContent({.pixels = false, .samples = false}); }
  void TearDown() override { RegisterGameContent({}); }
  // May be called again within a test to stand for a later visit, as the settings test does. The
  // two frames let the scene load and its components start before anything is tapped.
  void Open() {
    SceneManager::LoadScene("mainMenu");
    w.StepFrames(2);
  }
  engine::testing::TestWorld w;
};

TEST_F(MainMenu, PlayOpensTheMapAndEveryTapIsLogged) {
  Open();
  ASSERT_TRUE(w.Tap("BtnPlay"));
  w.StepFrames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "mapMenu");
  const auto taps = w.services.analytics->EventsNamed("tab_button");
  ASSERT_EQ(taps.size(), 1u);
  // The first parameter is the scene where the tap happened, so it stays mainMenu even though the
  // map is active by now.
  EXPECT_EQ(std::get<std::string>(taps[0].params[0].value), "mainMenu");
  EXPECT_EQ(std::get<std::string>(taps[0].params[1].value), "BtnPlay");
}

TEST_F(MainMenu, SettingsSwitchAndSaveTheSoundAndTheVolumes) {
  Open();
  ASSERT_TRUE(w.Tap("BtnSetting"));
  EXPECT_EQ(GameObject::Find("GUI"), nullptr);  // the settings cover the menu
  ASSERT_TRUE(w.Tap("BtnOnSound"));             // music on: the switch turns it off
  // The saved switch is inverted: 1 means off and 0 means on. GetEffect below follows the same
  // rule.
  EXPECT_EQ(SoundBase::GetSound(), 1);
  ASSERT_TRUE(w.Tap("BtnOffSound"));
  EXPECT_EQ(SoundBase::GetSound(), 0);
  ASSERT_TRUE(w.Tap("BtnOnEffect"));
  EXPECT_EQ(SoundBase::GetEffect(), 1);
  GameObject::Find("SliderMusic")->GetComponent<Slider>()->SetValue(0.25f);
  GameObject::Find("SliderSound")->GetComponent<Slider>()->SetValue(0.75f);
  // true selects the music volume and false the sound volume.
  EXPECT_FLOAT_EQ(GameData::GetSound(true), 0.25f);
  EXPECT_FLOAT_EQ(GameData::GetSound(false), 0.75f);
  ASSERT_TRUE(w.Tap("BtnCloseSetting"));
  w.StepFrames(2);
  EXPECT_NE(GameObject::Find("GUI"), nullptr);
  // The next visit shows what was saved.
  Open();
  // volumeSound takes what SliderMusic saved, 0.25, and volumeMusic what SliderSound saved, 0.75.
  // The two values differ so that an exchange would be noticed.
  EXPECT_FLOAT_EQ(GameData::volumeSound, 0.25f);
  EXPECT_FLOAT_EQ(GameData::volumeMusic, 0.75f);
}

TEST_F(MainMenu, EveryButtonGetsItsClickSoundOnce) {
  Open();
  auto* host = UIMainMenuController::instance;
  ASSERT_NE(host, nullptr);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(w.Tap("BtnDaily"));
    ASSERT_TRUE(w.Tap("BtnClosePanelDaily"));
  }
  // Two buttons were tapped three times each. One listener per button gives 2; adding one at every
  // opening would give more.
  EXPECT_EQ(host->clickListeners(), 2);
}

TEST_F(MainMenu, TheShopOpensAndClosesOverTheMenu) {
  Open();
  ASSERT_TRUE(w.Tap("BtnShop"));
  EXPECT_NE(GameObject::Find("ShopPanel"), nullptr);
  EXPECT_EQ(GameObject::Find("GUI"), nullptr);
  ASSERT_TRUE(w.Tap("BtnCloseShop"));
  // Find gives null while an object is not showing, so these two checks mean that the shop is gone
  // and the menu is back.
  EXPECT_EQ(GameObject::Find("ShopPanel"), nullptr);
  EXPECT_NE(GameObject::Find("GUI"), nullptr);
}

TEST_F(MainMenu, LinksOpenTheirAddressesAndTheDebugToolsAreNotBuilt) {
  Open();
  ASSERT_TRUE(w.Tap("BtnPrivacy"));
  ASSERT_FALSE(Application::openedURLs().empty());
  // rfind with start position 0 can match only at the beginning, so this is a starts-with test on
  // the last opened address.
  EXPECT_EQ(Application::openedURLs().back().rfind("https://", 0), 0u);
#ifndef TAMSO_DEBUG_TOOLS
  // Checked only in builds without TAMSO_DEBUG_TOOLS, since the tools' buttons may exist when it
  // is defined.
  EXPECT_EQ(GameObject::Find("BtnDelete"), nullptr);
  EXPECT_EQ(GameObject::Find("BtnHackCoins"), nullptr);
#endif
}

TEST_F(MainMenu, BadgesGoOnceTheirRewardsAreTakenAndNeverComeBack) {
  GameData::SetIsDailyRewardReceiveNow(false);
  // 5 gifts taken still shows the badge and 6 hides it, so the two values sit on either side of
  // the limit.
  GameData::SetFreeGiftReceiveOut(5);
  Open();
  auto* notify = Notify::instance;
  ASSERT_NE(notify, nullptr);
  EXPECT_TRUE(notify->objNotiDaily.get()->activeSelf());
  EXPECT_TRUE(notify->objNotiFreeGift.get()->activeSelf());
  GameData::SetIsDailyRewardReceiveNow(true);
  GameData::SetFreeGiftReceiveOut(6);
  w.StepFrame();
  EXPECT_FALSE(notify->objNotiDaily.get()->activeSelf());
  EXPECT_FALSE(notify->objNotiFreeGift.get()->activeSelf());
  // The reward is open again, yet the badge must stay hidden: within a visit it goes from shown to
  // hidden and not back.
  GameData::SetIsDailyRewardReceiveNow(false);
  w.StepFrame();
  EXPECT_FALSE(notify->objNotiDaily.get()->activeSelf());
}

TEST_F(MainMenu, ComingSoonShowsPastTheReleasedLevelsForThreeSeconds) {
  Open();
  auto* soon = GameObject::Create("Soon")->AddComponent<ComingSoon>();
  GameObject* panel = UIMainMenuController::instance->panelComingSoon.get();
  // SetLevelUnlock adds to the unlocked level: 1 + 40 = 41, still released, and one more gives 42,
  // the first level that brings up the panel.
  GameData::SetLevelUnlock(40);  // 41
  soon->ShowComingsoon();
  EXPECT_FALSE(panel->activeSelf());
  GameData::SetLevelUnlock(1);  // 42
  soon->ShowComingsoon();
  EXPECT_TRUE(panel->activeSelf());
  // 2.9 seconds and then 3.1 in total bracket the three-second limit from both sides.
  w.StepSeconds(2.9f);
  EXPECT_TRUE(panel->activeSelf());
  w.StepSeconds(0.2f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MainMenu, ProcessingDotsGrowEveryHalfSecondAndStartOverAfterFour) {
  GameObject* g = GameObject::Create("Process");
  auto* text = g->AddComponent<Text>("");
  // The object is switched off before the component is added, so that txtProcess and strProcess
  // are set by the time it starts running.
  g->SetActive(false);
  auto* dots = g->AddComponent<AnimTextProcessing>();
  dots->txtProcess = text;
  dots->strProcess = "Processing";
  g->SetActive(true);
  std::vector<std::string> seen;
  // Six half-seconds cover the whole cycle of one to four dots, then none, then one again. The
  // space after the word stays even with no dots.
  for (int i = 0; i < 6; ++i) {
    w.StepSeconds(0.5f);
    seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Processing .", "Processing ..", "Processing ...", "Processing ....",
                                            "Processing ", "Processing ."}));
}

TEST_F(MainMenu, ThePeriodicSaveRunsWhileTheLastFailedOrAfterThirtyMinutes) {
  const DateTime now = Clocks::TamperResistant()->Now();
  GameData::SetLastSaveData(now);
  // A last success older than the last save means that the last save failed, so one is due at
  // once, whatever the time passed.
  GameData::SetLastSaveDataSuccess(now.AddMinutes(-1));
  EXPECT_TRUE(UIMainMenuController::SaveIsDue());
  GameData::SetLastSaveDataSuccess(now);
  EXPECT_FALSE(UIMainMenuController::SaveIsDue());
  w.tamperClock->Advance(TimeSpan::FromMinutes(30));
  // Exactly 30 minutes is not yet due; one second more is.
  EXPECT_FALSE(UIMainMenuController::SaveIsDue());
  w.tamperClock->Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(UIMainMenuController::SaveIsDue());
}

}  // namespace
