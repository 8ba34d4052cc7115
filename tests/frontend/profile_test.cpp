// The profile panel (totals, the social login, the name and picture loaded
// once), the rate popup (rated below five stars too, the in-app review or the
// store page) and the leaderboard panel (tabs, login report, rows styled by
// rank, row pictures).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/GameContent.h"
#include "core/GameData.h"
#include "engine/app/Application.h"
#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MenuLinks.h"
#include "frontend/ProfilePanels.h"
#include "frontend/RateUIController.h"
#include "frontend/ShowProfilePlayer.h"
#include "frontend/UiFactory.h"
#include "frontend/ZEPLeaderboard.h"
#include "core/GameController.h"
#include "core/WinLoseController.h"
#include "events/christmas/DataLevelNoel.h"
#include "frontend/UIGameController.h"
#include "sdk/FakeRemoteSettings.h"
#include "services/RemoteConfigManager.h"
#include "tests/core/level_test_world.h"
#include "sdk/FakeImageDownload.h"
#include "sdk/FakeReview.h"
#include "sdk/FakeSocial.h"

using namespace engine;

namespace {

// Serves as the fake's lookup key and as the tail of the sprite name: a loaded picture is
// registered as "picture:" plus this address.
const std::string AVATAR_URL = "file:///pictures/me.png";

PixelImage Picture(int w = 4, int h = 3) { return PixelImage(w, h, Color32{200, 40, 40, 255}); }

// Returns a marker text when the object or its Text is missing, so a comparison fails with a
// readable message instead of a null dereference.
std::string TextOf(const std::string& name) {
  GameObject* g = GameObject::Find(name);
  if (!g) return "<missing " + name + ">";
  Text* t = g->GetComponent<Text>();
  return t ? t->text : "<no text>";
}

// Find sees active objects only, so a panel that exists but is hidden counts as not shown. Tests
// that need a hidden object go through a stored pointer instead.
bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }

// Shared fixture for the whole file's panels: it owns the world and the fakes, and the rate and
// leaderboard fixtures build on it.
class ProfileTest : public ::testing::Test {
 protected:
  // Pixels and samples are left out because the tests compare sprite names and states, not image
  // data.
  void SetUp() override {
    RegisterGameContent({.pixels = false, .samples = false});
    images = std::make_shared<sdk::FakeImageDownload>();
    review = std::make_shared<sdk::FakeReview>();
    sdk::InstallImageDownload(images);
    sdk::InstallReview(review);
    // This flag is static and a successful login clears it, so it has to be put back before each
    // test or the leaderboard tests would depend on their order.
    ZEPLeaderboard::getSuccessLeaderboard = true;
  }
  // The installed fakes and the content registration are global, so both are put back here and the
  // next test does not inherit them.
  void TearDown() override {
    sdk::InstallImageDownload(nullptr);
    sdk::InstallReview(nullptr);
    RegisterGameContent({});
  }
  // Saved data that a panel should show is seeded before this call. The two frames let the scene's
  // objects start before a button is tapped.
  void OpenMenu() {
    SceneManager::LoadScene("mainMenu");
    w.StepFrames(2);
  }
  // Only prepares the fake's answer; the login itself happens on the tap. A player who is logged
  // in from the start is made by setting loggedIn instead.
  void LoginAs(const std::string& userId) { w.services.social->loginAnswer = {false, "", userId, "token"}; }

  // Declared first, so the world is built before the fakes and destroyed after the fixture has
  // dropped its own references to them.
  engine::testing::TestWorld w;
  std::shared_ptr<sdk::FakeImageDownload> images;
  std::shared_ptr<sdk::FakeReview> review;
};

// ---- Profile -------------------------------------------------------------

TEST_F(ProfileTest, ProfileShowsTheTotalsAndOffersTheLoginUntilLoggedIn) {
  // The totals differ from one another, so a value written into the wrong text field would be
  // noticed.
  GameData::AddCoin(1234);
  // The flag picks the item: false is the mushroom count, true the flower count.
  GameData::SetPowerItem(3, false);
  GameData::SetPowerItem(5, true);
  // SetLevelUnlock adds to the stored level and does not replace it: the store starts at 1, so
  // adding 6 shows "7/" and the maximum.
  GameData::SetLevelUnlock(6);  // 1 + 6
  OpenMenu();
  ASSERT_TRUE(w.Tap("BtnProfile"));
  EXPECT_EQ(TextOf("TxtCoins"), "1234");
  EXPECT_EQ(TextOf("TxtMush"), "3");
  EXPECT_EQ(TextOf("TxtFlower"), "5");
  EXPECT_EQ(TextOf("TxtLevel"), "7/" + std::to_string(GameData::maxLevel));
  EXPECT_TRUE(Shown("BtnLoginFacebook"));
  EXPECT_FALSE(Shown("ObjName"));
  // While logged out, opening the panel must not ask for a picture at all.
  EXPECT_TRUE(images->calls.empty());

  // Totals are read afresh each time the panel opens.
  ASSERT_TRUE(w.Tap("BtnClosePanelProfile"));
  w.StepFrames(2);
  EXPECT_FALSE(Shown("PanelProfile"));
  // Changed while the panel is closed: 1234 + 6 = 1240 can only appear if opening reads the store
  // again.
  GameData::AddCoin(6);
  ASSERT_TRUE(w.Tap("BtnProfile"));
  EXPECT_EQ(TextOf("TxtCoins"), "1240");
}

TEST_F(ProfileTest, LoginAsksForTheReadPermissionsThenShowsTheNameAndPictureOnce) {
  // The panel takes the name and the picture address from GameData, so both must be stored before
  // the login finishes.
  GameData::SetUserFullName("Ana Tamso");
  GameData::SetAvatarUrl(AVATAR_URL);
  images->pictures[AVATAR_URL] = Picture();
  LoginAs("u-1");
  OpenMenu();
  ASSERT_TRUE(w.Tap("BtnProfile"));
  ASSERT_TRUE(w.Tap("BtnLoginFacebook"));
  // Gives the login answer and the picture request that follows it time to arrive.
  w.StepFrames(2);
  // The size is asserted first, because indexing an empty list below would be undefined behaviour.
  ASSERT_EQ(w.services.social->loginPermissions.size(), 1u);
  EXPECT_EQ(w.services.social->loginPermissions[0], (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_FALSE(Shown("BtnLoginFacebook"));
  EXPECT_TRUE(Shown("ObjName"));
  EXPECT_EQ(TextOf("TxtName"), "Ana Tamso");
  ASSERT_EQ(images->calls.size(), 1u);
  EXPECT_EQ(images->calls[0].url, AVATAR_URL);
  EXPECT_TRUE(images->calls[0].useCache);
  // The sprite name proves that the downloaded picture replaced the placeholder.
  EXPECT_EQ(GameObject::Find("Avatar")->GetComponent<Image>()->sprite, "picture:" + AVATAR_URL);

  // A second opening does not load them again.
  ASSERT_TRUE(w.Tap("BtnClosePanelProfile"));
  w.StepFrames(2);
  ASSERT_TRUE(w.Tap("BtnProfile"));
  w.StepFrames(2);
  // Both counts still stand at 1 after the second opening: neither the download nor the login was
  // repeated.
  EXPECT_EQ(images->calls.size(), 1u);
  EXPECT_EQ(w.services.social->loginPermissions.size(), 1u);
}

TEST_F(ProfileTest, RefusedLoginLeavesTheButtonAndLoadsNothing) {
  OpenMenu();  // the fake refuses logins by default
  ASSERT_TRUE(w.Tap("BtnProfile"));
  ASSERT_TRUE(w.Tap("BtnLoginFacebook"));
  w.StepFrames(2);
  EXPECT_TRUE(Shown("BtnLoginFacebook"));
  EXPECT_FALSE(Shown("ObjName"));
  EXPECT_TRUE(images->calls.empty());
}

TEST_F(ProfileTest, AlreadyLoggedInHidesTheLoginAndAFailedPictureKeepsThePlaceholder) {
  // Set before the scene loads, so the panel finds the player logged in on its first opening and
  // goes straight to loading the picture.
  w.services.social->loggedIn = true;
  // No picture is registered under this address, so the fake records the call but the download
  // fails.
  GameData::SetAvatarUrl("file:///missing.png");
  OpenMenu();
  ASSERT_TRUE(w.Tap("BtnProfile"));
  w.StepFrames(2);
  EXPECT_FALSE(Shown("BtnLoginFacebook"));
  EXPECT_TRUE(Shown("ObjName"));
  ASSERT_EQ(images->calls.size(), 1u);
  EXPECT_EQ(GameObject::Find("Avatar")->GetComponent<Image>()->sprite, "profile_avatar");
  // Tapping the hidden login does nothing; calling it while logged in neither.
  GameObject::Find("PanelProfile")->GetComponent<ShowProfilePlayer>()->LoginFacebook();
  w.StepFrames(2);
  // An empty list shows that the direct call returned before it reached the social service.
  EXPECT_TRUE(w.services.social->loginPermissions.empty());
}

// One row of the table below; name becomes the test's suffix, so it may hold only letters, digits
// and underscores.
struct SnapshotCase {
  const char* name;
  bool neverStored;
  bool snapshotBuilt;
};

class ProfileSnapshot : public ProfileTest, public ::testing::WithParamInterface<SnapshotCase> {};

// Calls the load callback directly on a bare object, with no scene and no panel, so only the
// stored data decides the outcome.
TEST_P(ProfileSnapshot, DataLoadBuildsTheSnapshotOnlyWhenNoneWasEverStored) {
  GameData::SetUserLoggedInFacebook(true);  // the snapshot is built only then
  // Storing this date does not write the key checked below, so in the "StoredBefore" case the key
  // can only appear if a snapshot was built.
  if (!GetParam().neverStored) GameData::SetLastSaveDataSuccess(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  GameObject* holder = GameObject::Create("Holder");
  holder->AddComponent<ShowProfilePlayer>()->LoadGameDataFinishCallback();
  EXPECT_EQ(Prefs::HasKey("save_data_last_time"), GetParam().snapshotBuilt);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileSnapshot,
                         ::testing::Values(SnapshotCase{"NeverStored", true, true},
                                           SnapshotCase{"StoredBefore", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Rate popup ------------------------------------------------------------

class RateTest : public ProfileTest {
 protected:
  // Errors for the review request must be set on the fake before this call, because the request
  // goes out during the two frames at the end.
  void Build() {
    GameObject* canvas = GameObject::Create("Canvas");
    ui::MakeCanvas(*canvas, 0);
    parts = profile::BuildRatePopup(*canvas);
    // Counted rather than flagged, so a test can tell one notification from two.
    parts.control->AfterRated.AddListener([this] { ++afterRated; });
    parts.panel->SetActive(true);  // as the level's win opens it
    w.StepFrames(2);               // starts: the review flow is requested
  }
  // Filled by Build and not usable before it.
  profile::RateParts parts;
  int afterRated = 0;
};

TEST_F(RateTest, BelowFiveStarsThanksForTwoAndAHalfSecondsThenClosesAndCountsAsRated) {
  Build();
  ASSERT_TRUE(w.Tap("BtnRateStar4"));
  // The rating is stored at the tap, not when the popup closes, so leaving during the thanks still
  // counts. The next line checks the raw saved key as well.
  EXPECT_TRUE(GameData::GetIsGameRated());
  EXPECT_EQ(Prefs::GetInt("rate_game"), 1);
  EXPECT_TRUE(Shown("PanelThankRate"));
  EXPECT_EQ(afterRated, 0);
  // 2.3 s is just short of the 2.5 s of thanks; the 0.3 s further down brings it to 2.6 s, just
  // past it.
  w.StepSeconds(2.3f);
  EXPECT_TRUE(Shown("PanelRate"));
  w.StepSeconds(0.3f);
  EXPECT_FALSE(Shown("PanelRate"));
  // Read through the control, since Find cannot tell a hidden panel from one that does not exist.
  EXPECT_FALSE(parts.control->panelThankRate.get()->activeSelf());
  EXPECT_EQ(afterRated, 1);
  // A low rating leads neither to the review flow nor to the store.
  EXPECT_TRUE(review->launched.empty());
  EXPECT_TRUE(Application::openedURLs().empty());
}

TEST_F(RateTest, FiveStarsLaunchTheReviewFlowWhichClosesThePopupWhenItEnds) {
  review->launchError = 7;  // a failed launch closes it too
  Build();
  ASSERT_EQ(review->requests, 1);
  ASSERT_TRUE(parts.control->hasReviewInfo());
  // The argument is true for five stars and false for fewer.
  parts.control->RateGame(true);
  EXPECT_EQ(afterRated, 1);  // at once, not after the flow
  ASSERT_EQ(review->launched, (std::vector<std::string>{"fake-review"}));
  EXPECT_TRUE(Shown("PanelRate"));
  w.StepFrames(2);
  EXPECT_FALSE(Shown("PanelRate"));
  // The review info is spent by the launch, even by a failed one.
  EXPECT_FALSE(parts.control->hasReviewInfo());
  EXPECT_TRUE(GameData::GetIsGameRated());
  EXPECT_TRUE(Application::openedURLs().empty());
}

TEST_F(RateTest, FiveStarsWithoutAReviewFlowOpenTheStorePage) {
  // With the request failing, no review info arrives and five stars have to fall back to the store
  // page.
  review->requestError = 3;
  Build();
  EXPECT_FALSE(parts.control->hasReviewInfo());
  ASSERT_TRUE(w.Tap("BtnRateStar5"));
  ASSERT_EQ(Application::openedURLs().size(), 1u);
  EXPECT_EQ(Application::openedURLs()[0], MenuLinks::Get().store);
  // Nothing is awaited on this path, so the popup is already closed here without stepping further
  // frames.
  EXPECT_FALSE(Shown("PanelRate"));
  EXPECT_EQ(afterRated, 1);
  EXPECT_TRUE(review->launched.empty());
}

// The popup stays open during the thanks, so its buttons can be pressed again; the guard keeps
// AfterRated from firing twice.
TEST_F(RateTest, ASecondRatingWhileTheFirstIsUnderWayIsIgnored) {
  Build();
  parts.control->RateGame(false);
  parts.control->RateGame(true);
  parts.control->RateGame(false);
  // Longer than the 2.5 s of thanks, so a second notification would have arrived by now.
  w.StepSeconds(3);
  EXPECT_EQ(afterRated, 1);
  EXPECT_TRUE(review->launched.empty());
  // Shown again, it takes a rating again.
  parts.control->RateButtonClick();
  // No frame passes between showing the popup and this rating, so the guard must already be lifted
  // when the popup shows again.
  parts.control->RateGame(true);
  EXPECT_EQ(afterRated, 2);
  EXPECT_EQ(review->launched.size(), 1u);
}

TEST_F(RateTest, RateButtonShowsThePopupAndCloseHidesIt) {
  Build();
  parts.control->ClosePopup();
  EXPECT_FALSE(Shown("PanelRate"));
  parts.control->RateButtonClick();
  EXPECT_TRUE(Shown("PanelRate"));
  // Closing without choosing a star is not a rating.
  EXPECT_FALSE(GameData::GetIsGameRated());
}

// ---- Leaderboard -----------------------------------------------------------

class LeaderboardTest : public ProfileTest {
 protected:
  // Returns void because the ASSERT macros leave the enclosing function with a plain return.
  void OpenBoard() {
    SceneManager::LoadScene("mapMenu");
    w.StepFrames(2);
    // The daily reward opens over the map on a new day and has to be closed before the leaderboard
    // button is tapped.
    if (Shown("PanelDaily")) {
      ASSERT_TRUE(w.Tap("BtnClosePanelDaily"));
    }
    ASSERT_TRUE(w.Tap("BtnLeaderboard"));
    ASSERT_TRUE(Shown("LeaderboardPanel"));
    board = ZEPLeaderboard::Instance;
    ASSERT_NE(board, nullptr);
  }
  ZEPLeaderboard* board = nullptr;
};

TEST_F(LeaderboardTest, TabsSwapTheirBarsAndRowsAndTheCloseButtonHidesThePanel) {
  OpenBoard();
  // Each tab has two bars: "After" shows while the tab is selected, "Before" while it is not. With
  // global selected, gobalAfter and friendBefore are on and the other two are off.
  auto expectTab = [&](bool global) {
    EXPECT_EQ(board->gobalAfter.get()->activeSelf(), global);
    EXPECT_EQ(board->gobalBefore.get()->activeSelf(), !global);
    EXPECT_EQ(board->friendAfter.get()->activeSelf(), !global);
    EXPECT_EQ(board->friendBefore.get()->activeSelf(), global);
    EXPECT_EQ(board->content.get()->gameObject()->activeSelf(), global);
    EXPECT_EQ(board->contentFriend.get()->gameObject()->activeSelf(), !global);
  };
  expectTab(true);
  ASSERT_TRUE(w.Tap("BtnTabFriends"));
  expectTab(false);
  ASSERT_TRUE(w.Tap("BtnTabGlobal"));
  expectTab(true);
  ASSERT_TRUE(w.Tap("BtnCloseLeaderboardPanel"));
  EXPECT_FALSE(Shown("LeaderboardPanel"));
  // Switching tabs and closing must not put entries into the shared list.
  EXPECT_TRUE(DataLeaderboard::lstLeader.empty());
}

TEST_F(LeaderboardTest, SuccessfulLoginShowsTheMessageForTwoSecondsAndGreysTheButton) {
  LoginAs("u-2");
  OpenBoard();
  ASSERT_TRUE(w.Tap("BtnLoginFB"));
  w.StepFrames(2);
  ASSERT_TRUE(Shown("ImgMessage"));
  EXPECT_EQ(TextOf("TxtMessage"), "Login Success!");
  // The key is spelled this way in the store; another spelling would read a different entry.
  EXPECT_EQ(Prefs::GetInt("succes"), 1);
  EXPECT_FALSE(ZEPLeaderboard::getSuccessLeaderboard);
  // Taken from the board's own reference, so the button the controller changes is the one checked.
  GameObject* fb = board->btnFB.get();
  EXPECT_FALSE(fb->GetComponent<Button>()->interactable());
  const Color c = fb->GetComponent<Image>()->color;
  EXPECT_FLOAT_EQ(c.r, 0.3f);
  EXPECT_FLOAT_EQ(c.g, 0.3f);
  EXPECT_FLOAT_EQ(c.b, 0.3f);
  // The button turns grey but stays opaque.
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  // 1.8 s falls inside the two seconds of the message; 0.3 s more makes 2.1 s and passes them.
  w.StepSeconds(1.8f);
  EXPECT_TRUE(Shown("ImgMessage"));
  w.StepSeconds(0.3f);
  EXPECT_FALSE(Shown("ImgMessage"));
}

TEST_F(LeaderboardTest, RefusedLoginReportsNoSuccess) {
  OpenBoard();
  ASSERT_TRUE(w.Tap("BtnLoginFB"));
  w.StepFrames(2);
  EXPECT_FALSE(Shown("ImgMessage"));
  // The key must be absent, not merely zero: a refused login writes nothing.
  EXPECT_FALSE(Prefs::HasKey("succes"));
  EXPECT_TRUE(ZEPLeaderboard::getSuccessLeaderboard);
  EXPECT_TRUE(board->btnFB.get()->GetComponent<Button>()->interactable());
}

// One row of the rank table; cup is compared only where cupShown is true.
struct RankCase {
  int rank;
  bool cupShown;
  const char* cup;
  const char* background;
};

class LeaderboardRowRank : public ProfileTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(LeaderboardRowRank, RankChoosesTheCupAndTheBackground) {
  GameObject* canvas = GameObject::Create("Canvas");
  ui::MakeCanvas(*canvas, 0);
  InitElementLeaderboard* row = profile::BuildLeaderboardRow(*canvas, "Row", -40);
  // The last argument is the picture address; without one the row has nothing to fetch.
  row->Init("Bo", GetParam().rank, 4200, "p", "");
  EXPECT_EQ(row->imgCup.get()->gameObject()->activeSelf(), GetParam().cupShown);
  if (GetParam().cupShown) {
    EXPECT_EQ(row->imgCup.get()->sprite, GetParam().cup);
  }
  // The background alternates with the rank, odd dark and even light, independently of the cup:
  // rank 3 has no cup but is dark like rank 1, and rank 11 is dark again.
  EXPECT_EQ(row->panelBG.get()->sprite, GetParam().background);
  EXPECT_EQ(row->txtRank.get()->text, std::to_string(GetParam().rank));
  EXPECT_EQ(row->txtScore.get()->text, "4200");
}

INSTANTIATE_TEST_SUITE_P(Ranks, LeaderboardRowRank,
                         ::testing::Values(RankCase{1, true, "lb_cup_gold", "lb_row_dark"},
                                           RankCase{2, true, "lb_cup_silver", "lb_row_light"},
                                           RankCase{3, false, "", "lb_row_dark"},
                                           RankCase{4, false, "", "lb_row_light"},
                                           RankCase{11, false, "", "lb_row_dark"}),
                         [](const auto& info) { return "Rank" + std::to_string(info.param.rank); });

// Up to 13 characters stay whole. "Player Number 99" has 16, so its first 11, "Player Numb", are
// kept and followed by three dots.
TEST(LeaderboardRowName, LongNamesAreCutAndEveryNameIsUpperCase) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"ana", "ANA"},
      {"abcdefghijklm", "ABCDEFGHIJKLM"},   // 13: whole
      {"abcdefghijklmn", "ABCDEFGHIJK..."},  // 14: 11 and "..."
      {"Player Number 99", "PLAYER NUMB..."},
  };
  // The name is streamed so that a failure tells which case broke.
  for (const auto& c : cases) EXPECT_EQ(InitElementLeaderboard::ShownName(c.name), c.shown) << c.name;
}

TEST_F(ProfileTest, RowPictureIsFetchedAFifthOfASecondAfterTheRowShowsAndPinnedAtItsCorner) {
  const std::string url = "file:///pictures/friend.png";
  // Unequal sides, so that a swapped or squared size shows up in the ratio check at the end.
  images->pictures[url] = Picture(8, 6);
  GameObject* canvas = GameObject::Create("Canvas");
  ui::MakeCanvas(*canvas, 0);
  InitElementLeaderboard* withPicture = profile::BuildLeaderboardRow(*canvas, "Row1", -40);
  InitElementLeaderboard* missing = profile::BuildLeaderboardRow(*canvas, "Row2", -120);
  InitElementLeaderboard* none = profile::BuildLeaderboardRow(*canvas, "Row3", -200);
  withPicture->Init("a", 1, 1, "p1", url);
  missing->Init("b", 2, 1, "p2", "file:///gone.png");
  none->Init("c", 3, 1, "p3", "");
  // The fetch delay starts when a row is shown, so each row is hidden and shown again now that
  // Init has given it its address.
  for (auto* row : {withPicture, missing, none}) {
    row->gameObject()->SetActive(false);
    row->gameObject()->SetActive(true);
  }
  // 0.1 s is before the 0.2 s delay; the next step brings the total to 0.3 s.
  w.StepSeconds(0.1f);
  EXPECT_TRUE(images->calls.empty());
  w.StepSeconds(0.2f);
  ASSERT_EQ(images->calls.size(), 2u);  // the row without an address fetches nothing
  EXPECT_EQ(withPicture->imgAvatar.get()->sprite, "picture:" + url);
  // This row was fetched too, but its address is not registered, so the failed download leaves the
  // placeholder.
  EXPECT_EQ(missing->imgAvatar.get()->sprite, "profile_avatar");
  const Sprite* s = SpriteLibrary::Get("picture:" + url);
  EXPECT_FLOAT_EQ(s->pivotX, 0.0f);
  EXPECT_FLOAT_EQ(s->pivotY, 0.0f);
  // Only the ratio is compared, so the check does not depend on the scale of sprite units.
  EXPECT_FLOAT_EQ(s->width / s->height, 8.0f / 6.0f);
}

// In a level: a rating below five stars closes the prompt, the next level
// follows, and no later level prompts again.
class RateInLevel : public level_testing::LevelTest {};

// This fixture is not a ProfileTest, so the test installs its own review fake and removes it at
// the end.
TEST_F(RateInLevel, ALowRatingGoesOnToTheNextLevelAndEndsThePrompts) {
  auto review = std::make_shared<sdk::FakeReview>();
  sdk::InstallReview(review);
  // First level 5 and then every third: 5, 8, 11. Level 8 below therefore prompts, and so would
  // level 11.
  w->services.remoteSettings->SetAnswer({{"popup_rate_first_level", int64_t{5}}, {"popup_rate_frequency", int64_t{3}}});
  RemoteConfigManager::InitRemoteConfig();
  w->StepFrames(3);
  // Adds the difference, because SetLevelUnlock is additive: from a stored 1 it adds 7 and arrives
  // at 8.
  GameData::SetLevelUnlock(8 - GameData::GetLevelUnlock());
  GameController& gc = StartLevel(8);
  PassBanner();
  gc.SetNextLevel();
  gc.ShowDialogLevelComplete();
  // Taken after the level has loaded, so the later comparisons count only the move to the next
  // level.
  const int before = Loads();
  gc.CallNextButton();
  w->StepFrames(20);
  ASSERT_TRUE(gc.ui->panelRate->activeSelf());
  ASSERT_TRUE(w->Tap("BtnRateStar2"));
  // Passes the 2.5 s of thanks. The prompt is closed by then, but the next level has not loaded
  // yet; that takes part of the 2.1 s below.
  w->StepSeconds(2.6f);
  EXPECT_FALSE(gc.ui->panelRate->activeSelf());
  EXPECT_EQ(Loads(), before);
  w->StepSeconds(2.1f);
  EXPECT_EQ(Loads(), before + 1);
  EXPECT_EQ(GameData::level, 9);
  // Level 11 is a prompt level too, but the game is rated now.
  EXPECT_TRUE(DataLevelNoel::CheckLevelRate(11));
  EXPECT_TRUE(GameData::GetIsGameRated());
  sdk::InstallReview(nullptr);
}

}  // namespace
