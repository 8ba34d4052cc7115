/*
 * Checks what the game's logging calls send to analytics and, as a copy, to the social service.
 * Both ends are fakes that record events, so a test sets the GameData state a call reads, makes
 * the call and compares name, parameter order and value types. Sent events are also held against
 * the SDK's limits on names and parameters. The fakes and GameData outlive a single table row, so
 * tests with several rows reset what they use between them.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/FakeClock.h"
#include "engine/core/GameObject.h"
#include "services/ButtonClick.h"
#include "services/UserProperties.h"
#include "tests/services/services_test_support.h"

namespace {

using services_testing::ServicesTest;
using sdk::AppEventParam;
using sdk::Param;
using Params = std::vector<Param>;
using SocialParams = std::vector<AppEventParam>;

Param I(const char* name, int64_t v) { return {name, v}; }
// Builds the std::string outright, so that the text cannot be taken for a bool, to which a plain
// pointer also converts.
Param T(const char* name, const char* v) { return {name, std::string(v)}; }
// This helper and the next build social parameters, which have a type of their own; they are
// needed where the social copy differs from the analytics event.
AppEventParam SI(const char* name, int64_t v) { return {name, v}; }
AppEventParam SB(const char* name, bool v) { return {name, v}; }

// What one logger call must send. `social` empty: no social copy;
// `socialSame`: the social copy carries the analytics parameters.
struct Case {
  const char* what;
  // Wrapped in a function so that the call runs later, after the loop has set the state for its
  // row.
  std::function<void()> call;
  const char* event;  // nullptr: nothing at all is sent
  Params params;
  // Takes precedence over social: while it is true, the loop replaces social with the converted
  // params.
  bool socialSame = true;
  std::optional<SocialParams> social = std::nullopt;
  // Goes into GameData::isNoel and eventXMas separately, because the calls differ in which they
  // use: the level start gets its xmas_ prefix with isNoel set and eventXMas left empty.
  bool noel = false;
  const char* eventXMas = "";
  // What the reachability probe answers; it comes out as the text of internet_available.
  bool internet = true;
};

class LogEventFireBaseTest : public ServicesTest {};

TEST_F(LogEventFireBaseTest, EachCallSendsItsNameAndOrderedTypedParameters) {
  using L = LogEventFireBase;
  // Analytics gets booleans as the text "True" or "False", while the social copy of level_end
  // keeps a real bool, drops initial_coins and has another order. A prefix is put in front as it
  // is, with no separator added: "event_xmas" gives "event_xmasearn_virtual_currency", "xmas_"
  // gives "xmas_spend_virtual_currency". Rows that pass no level report GameData::level, which the
  // loop sets to 7; level_up reports the level after it, 8.
  const Case cases[] = {
      {"interstitial start", [] { L::StartShowInter(true); }, "start_show_inter",
       {T("has_ads", "True"), T("internet_available", "False")}, false, std::nullopt, false, "", false},
      {"interstitial shown", [] { L::LogEventCheckInter("level_complete"); }, "interstitial_impression",
       {T("position", "level_complete")}},
      {"earn without prefix", [] { L::LogEarnVirtualCurrency(120, "daily", "daily_reward_x2", 4, ""); },
       "earn_virtual_currency",
       {I("value", 120), T("source", "daily"), T("source_item", "daily_reward_x2"), I("level", 4)}},
      {"earn with the Christmas pack prefix",
       [] { L::LogEarnVirtualCurrency(500, "xmas", "pack", 2, "event_xmas"); }, "event_xmasearn_virtual_currency",
       {I("value", 500), T("source", "xmas"), T("source_item", "pack"), I("level", 2)}},
      {"spend with prefix", [] { L::LogSpendVirtualCurrency("shoot", 60, 9, "in_game", "xmas_"); },
       "xmas_spend_virtual_currency",
       {T("item_name", "shoot"), I("coins", 60), T("categorize", "in_game"), I("level", 9)}},
      {"pass level 5", [] { L::LogPassLevel(5); }, "pass_level5", {}},
      {"pass level 10", [] { L::LogPassLevel(10); }, "pass_level10", {}},
      {"pass level 7 sends nothing", [] { L::LogPassLevel(7); }, nullptr, {}},
      {"level lost", [] { L::LogLevelEnd(false, 95, 0, 12, 300, 4); }, "level_end",
       {I("level", 12), T("pass", "False"), I("duration_seconds", 95), I("star", 0), I("shoot_count", 4),
        I("initial_coins", 300)},
       false,
       SocialParams{SI("level", 12), SI("shoot_count", 4), SB("pass", false), SI("duration_seconds", 95),
                    SI("star", 0)}},
      {"Christmas level won", [] { L::LogLevelEnd(true, 40, 3, 2, 10, 0); }, "xmas_level_end",
       {I("level", 2), T("pass", "True"), I("duration_seconds", 40), I("star", 3), I("shoot_count", 0),
        I("initial_coins", 10)},
       false,
       SocialParams{SI("level", 2), SI("shoot_count", 0), SB("pass", true), SI("duration_seconds", 40),
                    SI("star", 3)},
       true, "xmas_"},
      {"earn item", [] { L::LogEarnItem("shop", "power", 3); }, "earn_item",
       {T("source", "shop"), T("item", "power"), I("value", 3)}},
      {"button tap", [] { L::LogEventButton("main_menu", "play"); }, "tab_button",
       {T("screen", "main_menu"), T("name", "play")}},
      {"revive outside the Christmas mode", [] { L::LogRevive("coins", 57, 8); }, "revive",
       {T("revive_by", "coins"), T("position", "57"), I("level", 8), T("mode", "normal")}, false},
      {"revive in the Christmas mode", [] { L::LogRevive("video", -3, 5); }, "revive",
       {T("revive_by", "video"), T("position", "-3"), I("level", 5), T("mode", "xmas_")}, false, std::nullopt,
       true, "xmas_"},
      {"rewarded video offer", [] { L::LogEventRewardAds(false, "reward_revive"); }, "watch_rewarded_ads",
       {T("has_video", "False"), T("scenarios", "reward_revive"), T("internet_available", "True")}},
      {"level up", [] { L::LogEventLevelUp(); }, "level_up", {I("level", 8)}},
      {"Christmas level up", [] { L::LogEventLevelUp(); }, "xmas_level_up", {I("level", 8)}, true, std::nullopt,
       true, "xmas_"},
      {"level start", [] { L::LogEventLevelStart(15); }, "level_start", {I("level", 15)}},
      {"Christmas level start", [] { L::LogEventLevelStart(15); }, "xmas_level_start", {I("level", 15)}, true,
       std::nullopt, true},
      {"level skip", [] { L::LogEventLevelSkip(33, 90); }, "level_skip",
       {I("level", 7), I("duration_second", 33), I("coins_shoot", 90)}},
      {"Christmas level skip", [] { L::LogEventLevelSkip(33, 90); }, "xmas_level_skip",
       {I("level", 7), I("duration_second", 33), I("coins_shoot", 90)}, true, std::nullopt, true},
      {"death", [] { L::LogEventDeath(7, 2, 143, ""); }, "player_death",
       {I("level", 7), I("current_death", 2), I("position", 143)}},
      {"Christmas death", [] { L::LogEventDeath(7, 1, 20, "xmas_"); }, "xmas_player_death",
       {I("level", 7), I("current_death", 1), I("position", 20)}, true, std::nullopt, true},
      {"shoot coin position", [] { L::LogShootCoinPosition(30, 88, 6); }, "shoot_coin_position",
       {T("coins_price", "30"), T("position", "88"), I("xmas_level", 6)}, false, std::nullopt, true, "xmas_"},
      {"quest finished", [] { L::LogEventFinishQuest("kill_10"); }, "fnish_quest",
       {I("level", 7), T("name", "kill_10")}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both records are emptied so that the size checks below count this row's call alone.
    fakes.analytics->ClearRecords();
    fakes.social->appEvents.clear();
    GameData::level = 7;
    GameData::isNoel = c.noel;
    GameData::eventXMas = c.eventXMas;
    // The probe stays installed after this pass, so it captures a copy of the flag and not a
    // reference into the row.
    const bool internet = c.internet;
    LogEventFireBase::SetReachabilityProbe([internet] { return internet; });

    c.call();

    // Rows without an event name expect silence on both services, as for level 7, which is no
    // milestone.
    if (!c.event) {
      EXPECT_TRUE(fakes.analytics->events.empty());
      EXPECT_TRUE(fakes.social->appEvents.empty());
      continue;
    }
    ASSERT_EQ(fakes.analytics->events.size(), 1u);
    EXPECT_EQ(fakes.analytics->events[0], (sdk::FakeAnalytics::Event{c.event, c.params}));
    // The check returns a list of complaints, so an empty list means the event keeps within the
    // limits.
    EXPECT_EQ(sdk::CheckEventLimits(c.event, c.params), std::vector<std::string>{});

    std::optional<SocialParams> social = c.social;
    if (c.socialSame) social = sdk::ToAppEventParams(c.params);
    // No value means that no social event may be sent at all. An empty list is something else: an
    // event without parameters, as for pass_level5.
    if (!social) {
      EXPECT_TRUE(fakes.social->appEvents.empty());
    } else {
      ASSERT_EQ(fakes.social->appEvents.size(), 1u);
      // The missing middle value says that the social copy carries no sum.
      EXPECT_EQ(fakes.social->appEvents[0], (sdk::FakeSocial::AppEvent{c.event, std::nullopt, *social}));
    }
  }
}

TEST_F(LogEventFireBaseTest, PurchaseCarriesTheSavedProgressAndNotThePrice) {
  // Now is 10 May 12:00 and the first open was 7 May 9:00. That is three days and three hours, and
  // cout_time counts the whole days: 3.
  auto clock = std::make_shared<engine::FakeClock>(engine::DateTime(2030, 5, 10, 12, 0, 0, engine::DateTimeKind::Utc));
  engine::Clocks::SetTamperResistant(clock);
  GameData::SetFirstOpenTime(engine::DateTime(2030, 5, 7, 9, 0, 0, engine::DateTimeKind::Utc));
  GameData::SetLevelUnlock(4);  // 1 + 4
  GameData::AddCoin(250);

  LogEventFireBase::LogBuyEvent("bullet_skin", 1.99f);

  // The price of 1.99 has no place here; the comparison of the full event would fail if it were
  // added.
  const Params expected{T("type", "bullet_skin"), I("level", 5), I("money", 250), I("cout_time", 3)};
  EXPECT_EQ(fakes.analytics->events, (std::vector<sdk::FakeAnalytics::Event>{{"purchase_success", expected}}));
  ASSERT_EQ(fakes.social->appEvents.size(), 1u);
  EXPECT_EQ(fakes.social->appEvents[0].params, sdk::ToAppEventParams(expected));
  EXPECT_TRUE(sdk::CheckEventLimits("purchase_success", expected).empty());
}

TEST_F(LogEventFireBaseTest, UseItemSendsOneEventByWhatWasUsed) {
  struct UseCase {
    int bombs;
    int mushrooms;
    const char* event;
    Params params;
  };
  // The counts pick the event. With one kind used, its number goes out as count; with both, bombs
  // become count_item1 and mushrooms count_item2 in a single event. With neither, nothing is sent.
  const UseCase cases[] = {
      {0, 0, nullptr, {}},
      {2, 0, "use_item1", {T("status", "win"), I("count", 2)}},
      {0, 3, "use_item2", {T("status", "win"), I("count", 3)}},
      {1, 4, "use_item12", {T("status", "win"), I("count_item1", 1), I("count_item2", 4)}},
  };
  for (const UseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bombs << " bombs, " << c.mushrooms << " mushrooms");
    fakes.analytics->ClearRecords();
    fakes.social->appEvents.clear();
    GameData::itemBombUse = c.bombs;
    GameData::itemMushUse = c.mushrooms;
    LogEventFireBase::EventUseItem("win");
    if (!c.event) {
      EXPECT_TRUE(fakes.analytics->events.empty());
      EXPECT_TRUE(fakes.social->appEvents.empty());
      continue;
    }
    EXPECT_EQ(fakes.analytics->events, (std::vector<sdk::FakeAnalytics::Event>{{c.event, c.params}}));
    ASSERT_EQ(fakes.social->appEvents.size(), 1u);
    EXPECT_EQ(fakes.social->appEvents[0].name, c.event);
    EXPECT_TRUE(sdk::CheckEventLimits(c.event, c.params).empty());
  }
}

TEST_F(LogEventFireBaseTest, LevelUserPropertyOnlyAtOrAboveTheHighestUnlockedLevel) {
  struct PropCase {
    int unlocked;
    int level;
    std::optional<std::string> expected;
  };
  // Level 3 with 5 unlocked is a replay and sets nothing. A level equal to the highest unlocked
  // one, or above it, is sent as text.
  const PropCase cases[] = {{5, 3, std::nullopt}, {3, 3, "3"}, {5, 9, "9"}, {1, 1, "1"}};
  for (const PropCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "unlocked " << c.unlocked << ", level " << c.level);
    // Called by hand to begin each row afresh; a property or an unlocked level from the row before
    // would spoil the result.
    SetUp();
    // The save counts levels beyond the first, hence the minus one: passing 4 gives level 5. The
    // assertion below guards that reading.
    GameData::SetLevelUnlock(c.unlocked - 1);
    ASSERT_EQ(GameData::GetLevelUnlock(), c.unlocked);
    UserProperties::SetLevelUnlock(c.level);
    EXPECT_EQ(fakes.analytics->UserPropertyValue("level"), c.expected);
    EXPECT_LE(fakes.analytics->userProperties.size(), 1u);
    // Empty for the replay row, so the limits are checked just where a property was sent.
    for (const auto& p : fakes.analytics->userProperties) {
      EXPECT_TRUE(sdk::CheckUserPropertyLimits(p.name, p.value).empty());
    }
  }
}

TEST_F(LogEventFireBaseTest, ButtonTapLogsTheNamesSetOnTheObject) {
  // The object's own name, BtnPlay, does not appear in the event; the two fields set below do.
  auto* button = engine::GameObject::Create("BtnPlay")->AddComponent<ButtonClick>();
  button->nameScreen = "map";
  button->nameButton = "back";
  button->LogEventButtonClick();
  EXPECT_EQ(fakes.analytics->events,
            (std::vector<sdk::FakeAnalytics::Event>{{"tab_button", {T("screen", "map"), T("name", "back")}}}));
  EXPECT_EQ(fakes.social->EventsNamed("tab_button").size(), 1u);
}

}  // namespace
