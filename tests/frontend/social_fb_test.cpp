// The social panels of the main menu: the connect suggestion's switch, rest
// period (3660 s units, either way round in time) and referral-panel rule, the
// stamp on the device clock, the referral reward paid once per friend shown,
// the login from the suggestion; and the link parser on well-made, malformed
// and hostile links.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "frontend/SocialFB.h"
#include "frontend/UriExtensions.h"
#include "sdk/FakeRemoteSettings.h"
#include "sdk/FakeSocial.h"
#include "services/RemoteConfigManager.h"
#include "tests/core/level_test_world.h"

using namespace engine;
using level_testing::LevelTest;
using UriExtensions::ParseQueryString;

namespace {

// ---- The link parser ----

struct LinkCase {
  const char* what;
  // A std::string and not a char pointer, so a link may hold a NUL: that row builds its ten bytes
  // with an explicit length, and the text after the NUL still counts.
  std::string link;
  std::map<std::string, std::string> pairs;
};

class QueryString : public ::testing::TestWithParam<LinkCase> {};

TEST_P(QueryString, ReadsThePairsOfThePathAndQuery) {
  const LinkCase& c = GetParam();
  const UriExtensions::QueryMap got = ParseQueryString(c.link);
  // Copied into a plain sorted map, so the comparison doesn't depend on the order or the string
  // types the parser's own map uses.
  const std::map<std::string, std::string> plain(got.begin(), got.end());
  EXPECT_EQ(plain, c.pairs) << c.what << ": " << c.link;
}

INSTANTIATE_TEST_SUITE_P(
    Links, QueryString,
    ::testing::Values(
        LinkCase{"referral", "https://tamso.page.link/invite?ref=abc&level=5", {{"ref", "abc"}, {"level", "5"}}},
        LinkCase{"pairs in the path count too", "https://h.io/p&x=1/q?y=2", {{"x", "1/q"}, {"y", "2"}}},
        LinkCase{"fragment dropped", "https://h.io/?a=1#b=2&c=3", {{"a", "1"}}},
        LinkCase{"empty value skipped", "https://h.io/?a=&b=2", {{"b", "2"}}},
        LinkCase{"name starts with a word character", "https://h.io/?.a=1&_b.c=2", {{"_b.c", "2"}}},
        LinkCase{"flag without value", "https://h.io/?flag&x=1", {{"x", "1"}}},
        LinkCase{"value holds '='", "https://h.io/?a=b=c", {{"a", "b=c"}}},
        LinkCase{"'?' also separates", "https://h.io/?a=1?b=2", {{"a", "1"}, {"b", "2"}}},
        LinkCase{"first of a repeated name kept", "https://h.io/?id=mine&id=theirs", {{"id", "mine"}}},
        LinkCase{"authority skipped", "https://u&x=1@h.io:80/?y=2", {{"y", "2"}}},
        LinkCase{"query straight after the host", "https://h.io?a=1", {{"a", "1"}}},
        LinkCase{"no scheme", "invite?ref=7", {{"ref", "7"}}},
        LinkCase{"escapes kept as written", "https://h.io/?n=a%20b&m=%zz", {{"n", "a%20b"}, {"m", "%zz"}}},
        LinkCase{"non-ASCII name refused, value kept", "https://h.io/?\xc3\xa9=1&v=\xc3\xa9t\xc3\xa9",
                 {{"v", "\xc3\xa9t\xc3\xa9"}}},
        LinkCase{"NUL inside a value", std::string("?a=1\0b&c=2", 10), {{"a", std::string("1\0b", 3)}, {"c", "2"}}},
        LinkCase{"empty", "", {}}, LinkCase{"separators only", "?&&?&", {}},
        LinkCase{"no name", "https://h.io/?=1&==2", {}}, LinkCase{"scheme only", "https:", {}},
        LinkCase{"authority only", "https://h.io", {}}, LinkCase{"fragment only", "#?a=1", {}}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return "case" + std::to_string(info.index); });

TEST(QueryStringHostile, LongAndRepetitiveLinksAreReadWithoutRecursion) {
  // Each would take a backtracking matcher deep into recursion.
  const std::string longValue(1 << 20, 'v');
  auto pairs = ParseQueryString("https://h.io/?a=" + longValue);
  ASSERT_EQ(pairs.size(), 1u);
  // Comparing sizes keeps a failure's message to two numbers instead of a megabyte of text.
  EXPECT_EQ(pairs["a"].size(), longValue.size());

  EXPECT_TRUE(ParseQueryString("?" + std::string(1 << 20, 'n')).empty());       // a name that never meets '='
  EXPECT_TRUE(ParseQueryString(std::string(1 << 20, '&')).empty());             // separators only
  EXPECT_TRUE(ParseQueryString(std::string(1 << 20, '=')).empty());
  std::string nameRuns;
  // Each '?' starts a new candidate name "a.b" that ends at the next '?' with no '=' in between:
  // 100000 starts and not one pair.
  for (int i = 0; i < 100000; ++i) nameRuns += "?a.b";
  EXPECT_TRUE(ParseQueryString(nameRuns).empty());

  std::string many = "https://h.io/";
  // With 50000 different names, finding k49999 shows that the reading reached the end of the link.
  for (int i = 0; i < 50000; ++i) many += "&k" + std::to_string(i) + "=" + std::to_string(i);
  pairs = ParseQueryString(many);
  ASSERT_EQ(pairs.size(), 50000u);
  EXPECT_EQ(pairs["k49999"], "49999");

  std::string repeated = "?x=0";
  for (int i = 1; i < 50000; ++i) repeated += "&x=" + std::to_string(i);
  pairs = ParseQueryString(repeated);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs["x"], "0");
}

// Compares the parser with a regular expression on 20000 random links, which reach mixtures that
// the table of cases doesn't list.
TEST(QueryStringHostile, ShortLinksReadAsTheLinkPatternReadsThem) {
  // On short links the library's matcher is safe to run: both must agree on
  // every pair (the first of a repeated name kept).
  const std::regex pattern(R"([?&](\w[\w.]*)=([^?&]+))");
  // Few characters, so that random links often hold pairs: the separators, name characters, those
  // that bound scheme, authority and fragment, and one byte outside ASCII.
  const std::string alphabet = "?&=._aZ0#:/%-\xff";
  // The fixed seed gives the same links on each run. The raw generator output is used with '%'
  // because the standard fixes that sequence, while the results of its distributions differ
  // between libraries.
  std::mt19937 random(20270101);
  for (int n = 0; n < 20000; ++n) {
    std::string link;
    // Lengths run from 0 to 23, so the empty link can come up too.
    for (int i = int(random() % 24); i > 0; --i) link += alphabet[random() % alphabet.size()];
    // The expected pairs take their cut from PathAndQuery itself, so this test checks how pairs
    // are read; where the cut falls is pinned by the table above. The text needs a named string
    // because the regex iterator points into it during the loop.
    const std::string pathAndQuery(UriExtensions::PathAndQuery(link));
    std::map<std::string, std::string> expected;
    // emplace leaves an existing key alone, which keeps the first of a repeated name.
    for (std::sregex_iterator m(pathAndQuery.begin(), pathAndQuery.end(), pattern), end; m != end; ++m)
      expected.emplace((*m)[1].str(), (*m)[2].str());
    const UriExtensions::QueryMap got = ParseQueryString(link);
    const std::map<std::string, std::string> plain(got.begin(), got.end());
    ASSERT_EQ(plain, expected) << link;
  }
}

// ---- The panels ----

class SocialPanels : public LevelTest {
 protected:
  // The answer has to be in place before InitRemoteConfig asks for it; the frames after that give
  // the settings time to arrive. Tests call this before OpenMenu.
  void SetRemote(sdk::RemoteSettingsStore::ValueMap values) {
    w->services.remoteSettings->SetAnswer(std::move(values));
    RemoteConfigManager::InitRemoteConfig();
    w->StepFrames(4);
  }
  // Loads the scene anew on each call, so a test must go on with the reference returned last.
  SocialFB& OpenMenu() {
    SceneManager::LoadScene("mainMenu");
    w->StepFrames(2);
    EXPECT_NE(SocialFB::instance, nullptr);
    return *SocialFB::instance;
  }
  // The tests place their stamps relative to this clock. It parts from the device clock as soon as
  // a test advances only the latter.
  static DateTime Now() { return Clocks::TamperResistant()->Now(); }
  static void SetLast(const DateTime& t) { GameDataController::Instance->SetTimeSuggestConnectFB(t); }
  static DateTime Last() { return GameDataController::Instance->GetTimeSuggestConnectFB(); }
  // Asks activeInHierarchy, so a panel under a switched-off parent counts as closed, as does an
  // empty reference.
  static bool Open(const Ref<GameObject>& panel) { return panel.get() && panel.get()->activeInHierarchy(); }
  // An unset text reads as "<missing>", which fails the comparison instead of crashing the test.
  static std::string TextOf(const Ref<Text>& t) { return t.get() ? t.get()->text : "<missing>"; }
};

TEST_F(SocialPanels, TheRestIsCountedInWholeUnitsOf3660SecondsEitherWayRound) {
  struct Case {
    int64_t hours;
    int64_t secondsAgo;  // negative: the stamp lies ahead of the clock
    bool allowed;
  };
  // 24 units are 24 * 3660 = 87840 s. One second less makes 23 whole units and is refused, and
  // 86400 s also make only 23. With 0 hours no unit has to pass, so a stamp made this moment is
  // already allowed.
  const Case cases[] = {
      {24, 87839, false}, {24, 87840, true},  {24, -87839, false}, {24, -87840, true},
      {24, 86400, false},  // 24 hours of 3600 s are not enough
      {1, 3659, false},   {1, 3660, true},    {1, 3600, false},    {0, 0, true},
  };
  for (const Case& c : cases) {
    SetRemote({{"enable_suggest_connect_fb", true}, {"duration_suggest_connect_fb_hours", c.hours}});
    SocialFB& s = OpenMenu();
    // Set after the menu has opened, because the menu makes a stamp of its own at start-up. No
    // frames run between this and the check, so the one-second edges stay exact.
    SetLast(Now().AddSeconds(-double(c.secondsAgo)));
    EXPECT_EQ(s.CanShowSuggestShareFB(), c.allowed) << c.hours << " h, " << c.secondsAgo << " s";
    s.ShowPanelSuggestConnectFB();
    EXPECT_EQ(Open(s.panelConnectFB), c.allowed) << c.hours << " h, " << c.secondsAgo << " s";
  }
}

TEST_F(SocialPanels, AFreshSaveAllowsTheSuggestionAndTheStampIsTheDeviceClock) {
  // Only the switch is set; the rest keeps its default length, and the second tap below falls
  // within it.
  SetRemote({{"enable_suggest_connect_fb", true}});
  SocialFB& s = OpenMenu();
  SetLast(DateTime::MinValue());  // as before the menu's own start-up stamp
  w->deviceClock->Advance(TimeSpan::FromHours(5));  // the player moved the device clock
  ASSERT_TRUE(w->Tap("BtnSuggestFB"));
  EXPECT_TRUE(Open(s.panelConnectFB));
  // The five hours between the clocks make this pair of checks tell them apart: the stamp equals
  // the one and differs from the other.
  EXPECT_EQ(Last(), Clocks::Device()->Now());
  EXPECT_NE(Last(), Now());

  // Closed, the next tap within the rest shows nothing, also in a later menu.
  ASSERT_TRUE(w->Tap("BtnClosePanelConnectFB"));
  EXPECT_FALSE(Open(s.panelConnectFB));
  SocialFB& again = OpenMenu();
  ASSERT_TRUE(w->Tap("BtnSuggestFB"));
  EXPECT_FALSE(Open(again.panelConnectFB));
}

TEST_F(SocialPanels, SwitchedOffTheSuggestionNeverShowsAndItsButtonIsHidden) {
  SocialFB& s = OpenMenu();  // the default: off
  EXPECT_EQ(GameObject::Find("BtnSuggestFB"), nullptr);
  SetLast(DateTime::MinValue());
  // The rest rule alone doesn't look at the switch, so it says yes here. ShowPanelSuggestConnectFB
  // is where the switch stops the panel, and then the stamp stays as it was.
  EXPECT_TRUE(s.CanShowSuggestShareFB());
  s.ShowPanelSuggestConnectFB();
  EXPECT_FALSE(Open(s.panelConnectFB));
  EXPECT_EQ(Last(), DateTime::MinValue());
}

TEST_F(SocialPanels, AnOpenReferralPanelHoldsTheSuggestionBack) {
  // With a rest of 0 hours, the stamp can't be what holds the suggestion back; only the open
  // referral panel can.
  SetRemote({{"enable_suggest_connect_fb", true}, {"duration_suggest_connect_fb_hours", int64_t{0}}});
  for (auto show : {&SocialFB::ShowPanelAcceptJoined, &SocialFB::ShowPanelJoinedFriend}) {
    SocialFB& s = OpenMenu();
    (s.*show)();
    EXPECT_FALSE(s.CanShowSuggestShareFB());
    s.ShowPanelSuggestConnectFB();
    EXPECT_FALSE(Open(s.panelConnectFB));
    // Collecting closes the referral panel, and the same menu allows the suggestion again without
    // being reloaded.
    s.CollectReward();
    EXPECT_TRUE(s.CanShowSuggestShareFB());
  }
}

TEST_F(SocialPanels, AFriendJoinedPaysOnceThroughThePanels) {
  SetRemote({{"enable_suggest_connect_fb", true}, {"duration_suggest_connect_fb_hours", int64_t{0}}});
  SocialFB& s = OpenMenu();
  const int coins = GameData::GetCoin(), bombs = GameData::GetTotalItem(true), power = GameData::GetTotalItem(false);
  for (const char* tap : {"BtnSuggestFB", "BtnInvites"}) ASSERT_TRUE(w->Tap(tap)) << tap;
  // The invite panel itself offers no way to a reward: only a friend's join shows it.
  EXPECT_FALSE(w->Tap("BtnFriendsJoined"));
  // Called directly in place of a friend's join. It also arms one payment, which the claim below
  // uses up.
  s.ShowPanelJoinedFriend();
  ASSERT_TRUE(w->Tap("BtnClaimDynamicLink"));
  EXPECT_TRUE(Open(s.panelReward));
  EXPECT_EQ(GameData::GetCoin(), coins + 1000);
  EXPECT_EQ(GameData::GetTotalItem(true), bombs + 2);
  EXPECT_EQ(GameData::GetTotalItem(false), power + 3);
  EXPECT_EQ(TextOf(s.txtCoins), "x1000");
  EXPECT_EQ(TextOf(s.txtBomb), "x2");
  EXPECT_EQ(TextOf(s.txtMush), "x3");
  // The menu's own coin counter must follow the payment without a reload.
  EXPECT_EQ(GameObject::Find("TxtCoin")->GetComponent<Text>()->text, std::to_string(coins + 1000));

  // The same friend is not paid again until the friend-joined panel shows anew.
  s.ClaimDynamicLink();
  EXPECT_EQ(GameData::GetCoin(), coins + 1000);
  ASSERT_TRUE(w->Tap("BtnCollectReward"));
  for (const auto* p : {&s.panelReward, &s.paneljoined, &s.panelAccept, &s.panelConnectFB}) EXPECT_FALSE(Open(*p));
  s.ClaimDynamicLink();
  EXPECT_EQ(GameData::GetCoin(), coins + 1000);
  // Showing the panel again arms one more payment, so the total is 1000 from the first friend plus
  // 1000 from this one.
  s.ShowPanelJoinedFriend();
  ASSERT_TRUE(w->Tap("BtnClaimDynamicLink"));
  EXPECT_EQ(GameData::GetCoin(), coins + 2000);
}

TEST_F(SocialPanels, TheRewardScalesWithFriendsAndNoFriendPaysNothing) {
  struct Case {
    int count;
    int coins, bombs, power;
    const char *txtCoins, *txtBomb, *txtMush;
    bool shown;
  };
  // One friend is worth 1000 coins, 2 bombs and 3 powers, so two give 2000, 4 and 6. A count below
  // zero is treated as 0: multiplied as it stands, -3 would take 3000 coins away.
  const Case cases[] = {{2, 2000, 4, 6, "x2000", "x4", "x6", true},
                        {0, 0, 0, 0, "x0", "x0", "x0", false},
                        {-3, 0, 0, 0, "x0", "x0", "x0", false}};
  for (const Case& c : cases) {
    SocialFB& s = OpenMenu();
    // Balances carry over from case to case, so each case measures only the difference it makes.
    const int coins = GameData::GetCoin(), bombs = GameData::GetTotalItem(true), power = GameData::GetTotalItem(false);
    s.ShowPanelReward(c.count);
    EXPECT_EQ(Open(s.panelReward), c.shown) << c.count;
    EXPECT_EQ(GameData::GetCoin() - coins, c.coins) << c.count;
    EXPECT_EQ(GameData::GetTotalItem(true) - bombs, c.bombs) << c.count;
    EXPECT_EQ(GameData::GetTotalItem(false) - power, c.power) << c.count;
    EXPECT_EQ(TextOf(s.txtCoins), c.txtCoins);
    EXPECT_EQ(TextOf(s.txtBomb), c.txtBomb);
    EXPECT_EQ(TextOf(s.txtMush), c.txtMush);
  }
}

TEST_F(SocialPanels, TheSuggestionClosesOnlyOnceTheLoginWorked) {
  SetRemote({{"enable_suggest_connect_fb", true}, {"duration_suggest_connect_fb_hours", int64_t{0}}});
  SocialFB& s = OpenMenu();
  ASSERT_TRUE(w->Tap("BtnSuggestFB"));
  // Going by the three answers in this test, the fields are the cancelled flag, the error text,
  // the user id and the token.
  w->services.social->loginAnswer = {true, "", "", ""};  // cancelled
  ASSERT_TRUE(w->Tap("BtnConnectFB"));
  w->StepFrames(2);
  EXPECT_TRUE(Open(s.panelConnectFB));
  w->services.social->loginAnswer = {false, "network down", "", ""};
  ASSERT_TRUE(w->Tap("BtnConnectFB"));
  w->StepFrames(2);
  EXPECT_TRUE(Open(s.panelConnectFB));
  w->services.social->loginAnswer = {false, "", "user-7", "token"};
  ASSERT_TRUE(w->Tap("BtnConnectFB"));
  w->StepFrames(2);
  EXPECT_FALSE(Open(s.panelConnectFB));
  // All three taps reached the login, so neither a cancelled nor a failed try blocks the next one.
  ASSERT_EQ(w->services.social->loginPermissions.size(), 3u);
  EXPECT_EQ(w->services.social->loginPermissions[0], (std::vector<std::string>{"public_profile", "email"}));
}

TEST_F(SocialPanels, SharingReadsTheLinkAndChangesNothing) {
  SocialFB& s = OpenMenu();
  // The "%00" is three plain characters, followed by a raw 0xFF byte and empty pairs. The same
  // bytes must come back at the end.
  GameData::SetRefferalDynamicLink("https://tamso.page.link/?ref=%00\xff&&==");
  const int coins = GameData::GetCoin();
  s.ShowPanelAcceptJoined();
  ASSERT_TRUE(w->Tap("BtnShare"));
  ASSERT_TRUE(w->Tap("BtnShareMessenger"));
  s.ClaimReferralReward();
  EXPECT_TRUE(Open(s.panelAccept));
  EXPECT_EQ(GameData::GetCoin(), coins);
  EXPECT_EQ(GameData::GetRefferalDynamicLink(), "https://tamso.page.link/?ref=%00\xff&&==");
}

}  // namespace
