/*
 * Checks how the game's remote settings are registered, fetched, validated and read.
 * InitRemoteConfig registers the defaults and starts a fetch on a fake service; pumping delivers
 * its outcome, which sets the level time and notifies subscribers. Reads then give the fetched
 * value if it is usable and the built-in default otherwise. Settings, clocks and the error count
 * are shared state, so tests that loop over cases call SetUp again for each one.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/FakeClock.h"
#include "engine/clock/ScopedTimeZone.h"
#include "services/AppVersion.h"
#include "tests/services/services_test_support.h"

namespace {

using services_testing::ServicesTest;
using sdk::FakeRemoteSettings;
using sdk::FetchStatus;

class RemoteConfigManagerTest : public ServicesTest {};

TEST_F(RemoteConfigManagerTest, EveryFetchOutcomeSetsTheLevelTimeAndNotifiesOnce) {
  struct Case {
    const char* name;
    FetchStatus status;
    float expectedTotalTime;
    bool remoteActive;
  };
  const Case cases[] = {
      {"success", FetchStatus::Success, 200, true},
      {"failure", FetchStatus::Failure, 360, false},
      {"pending", FetchStatus::Pending, 360, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The remote values are supplied for failure and pending too, which shows that they are
    // ignored unless the fetch succeeded.
    fakes.remoteSettings->SetAnswer({{"level_duration", int64_t{200}}, {"shoot_price", int64_t{45}}}, c.status);
    // A value no outcome produces, so the check below proves that this fetch wrote the level time,
    // even where the result is the default 360.
    GameData::totalTime = -1;
    int first = 0, second = 0;
    RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([&] { ++first; });
    RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([&] { ++second; });

    RemoteConfigManager::InitRemoteConfig();
    EXPECT_EQ(first, 0) << "the notification waits for the fetch";
    PumpAll();

    EXPECT_EQ(GameData::totalTime, c.expectedTotalTime);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Exactly one fetch was made, with a duration of thirty minutes, compared as 1800 seconds.
    EXPECT_EQ(fakes.remoteSettings->fetchCalls, (std::vector<std::chrono::seconds>{std::chrono::minutes(30)}));
    EXPECT_EQ(RemoteConfigManager::GetConfig("shoot_price").LongValue(), c.remoteActive ? 45 : 30);
    EXPECT_EQ(RemoteConfigManager::GetConfig("shoot_price").Source(),
              c.remoteActive ? sdk::ValueSource::Remote : sdk::ValueSource::Default);
  }
}

TEST_F(RemoteConfigManagerTest, RegistersTheTwentyDefaultsInOrderWithTheirTypes) {
  // The fetch is left unanswered, since registering the defaults has to happen without it.
  fakes.remoteSettings->completion = FakeRemoteSettings::Completion::Never;
  RemoteConfigManager::InitRemoteConfig();
  ASSERT_EQ(fakes.remoteSettings->defaultsCalls.size(), 1u);
  // Order and type both count: the whole number 360 would not equal the text "360". The version
  // row uses the same constant as the code, so it follows a version change by itself.
  const std::vector<std::pair<std::string, sdk::Value>> expected = {
      {"level_duration", int64_t{360}},
      {"latest_version", std::string(TAMSO_VERSION)},
      {"selected_character", std::string("tamso")},
      {"free_gift_timer_duration_hours", int64_t{6}},
      {"event_xmas", true},
      {"first_interstitial_level", int64_t{1}},
      {"interstitial_frequency_seconds", int64_t{30}},
      {"shoot_price", int64_t{30}},
      {"popup_rate_first_level", int64_t{10}},
      {"popup_rate_frequency", int64_t{10}},
      {"event_xmas_end_timestamp", int64_t{1577923200}},
      {"free_lucky_spin_interval_seconds", int64_t{43200}},
      {"duration_suggest_connect_fb_hours", int64_t{24}},
      {"enable_suggest_connect_fb", false},
      {"x2_bullet_enabled", true},
      {"xmas_event_end_date", std::string("2021-01-11 23:55:05")},
      {"xmas_event_enabled", false},
      {"xmas_event_video_price", int64_t{8}},
      {"add_coins_after_spin", int64_t{100}},
      {"total_ads_buy_all_bullets", int64_t{15}},
  };
  EXPECT_EQ(fakes.remoteSettings->defaultsCalls[0], expected);
}

TEST_F(RemoteConfigManagerTest, AHandlerSubscribedLateOrRemovedIsNotCalled) {
  // Keeps the fetch open until Complete is called, leaving room to remove a handler while it is
  // out.
  fakes.remoteSettings->completion = FakeRemoteSettings::Completion::OnComplete;
  int early = 0, removed = 0, late = 0;
  RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([&] { ++early; });
  auto handle = RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([&] { ++removed; });
  RemoteConfigManager::InitRemoteConfig();
  PumpAll();
  EXPECT_EQ(early, 0) << "the fetch is still out";
  EXPECT_TRUE(RemoteConfigManager::OnRemoteConfigReadyListener.Unsubscribe(handle));
  // A handle works once; removing it again answers false and does no harm.
  EXPECT_FALSE(RemoteConfigManager::OnRemoteConfigReadyListener.Unsubscribe(handle));

  ASSERT_TRUE(fakes.remoteSettings->Complete());
  PumpAll();
  RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([&] { ++late; });
  PumpAll();
  // Three more frames give a late or repeated notification the chance to arrive. The notice goes
  // out once and is not replayed for handlers that subscribe after it.
  for (int i = 0; i < 3; ++i) engine::World::Current().Frame(1 / 60.f);

  EXPECT_EQ(early, 1);
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(late, 0);
}

TEST_F(RemoteConfigManagerTest, ReadsBeforeStartUpGiveTheDefaults) {
  struct Case {
    const char* key;
    bool b;
    int64_t l;
    std::string s;
  };
  // A 0 in the third column means that the whole-number reading is not checked for that row,
  // because the default is no number.
  const Case cases[] = {
      {"x2_bullet_enabled", true, 0, "true"},
      {"level_duration", false, 360, "360"},
      {"selected_character", false, 0, "tamso"},
      {"latest_version", false, 0, std::string(TAMSO_VERSION)},
      {"enable_suggest_connect_fb", false, 0, "false"},
  };
  // Both with the fakes (nothing registered yet) and with the services'
  // harmless default that knows no key at all.
  for (bool withFakes : {true, false}) {
    // Drops the fakes for good within this test, so the pass that needs them has to come first.
    if (!withFakes) sdk::Services::Reset();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.key) + (withFakes ? " (fakes)" : " (default service)"));
      ConfigValue v = RemoteConfigManager::GetConfig(c.key);
      EXPECT_EQ(v.Source(), sdk::ValueSource::Default);
      EXPECT_EQ(v.BooleanValue(), c.b);
      if (c.l != 0) {
        EXPECT_EQ(v.LongValue(), c.l);
      }
      EXPECT_EQ(v.StringValue(), c.s);
    }
    EXPECT_TRUE(RemoteConfigManager::GetBool("x2_bullet_enabled"));
  }
  // A key without a default differs from a default that happens to be empty: its source is Static,
  // and it reads as false, 0 and an empty text.
  ConfigValue unknown = RemoteConfigManager::GetConfig("no_such_key");
  EXPECT_EQ(unknown.Source(), sdk::ValueSource::Static);
  EXPECT_FALSE(unknown.BooleanValue());
  EXPECT_EQ(unknown.LongValue(), 0);
  EXPECT_EQ(unknown.StringValue(), "");
}

TEST_F(RemoteConfigManagerTest, GameDataWakesWithTheDefaultDoubleBullet) {
  // Set to the opposite of the default first, so that a true afterwards can only come from the
  // component waking up.
  GameData::enablex2Bullet = false;
  engine::GameObject::Create("GameData")->AddComponent<GameData>();
  EXPECT_TRUE(GameData::enablex2Bullet);
}

TEST_F(RemoteConfigManagerTest, XmasEventFollowsTheTamperResistantClock) {
  // The end date is read in the device's zone; pinning it to UTC lets the texts and the clock
  // values below be compared directly.
  engine::ScopedTimeZone zone("UTC0");
  struct Case {
    const char* name;
    bool enabled;
    const char* endDate;
    engine::DateTime tamperNow;
    engine::DateTime deviceNow;
    bool expected;
  };
  // These two instants lie on either side of the end date most rows use, 1 February at noon.
  const engine::DateTime before(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  const engine::DateTime after(2030, 3, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  // The event needs both the switch and an end date still ahead, and the device clock has no say.
  // At the exact end it is already over. The unreadable "soon" is replaced by the default date in
  // 2021, which is long past in 2030.
  const Case cases[] = {
      {"on and in the future", true, "2030-02-01 12:00:00", before, before, true},
      {"on, past on the tamper-resistant clock only", true, "2030-02-01 12:00:00", after, before, false},
      {"on, past on the device clock only", true, "2030-02-01 12:00:00", before, after, true},
      {"off though in the future", false, "2030-02-01 12:00:00", before, before, false},
      {"on, exactly at the end", true, "2030-01-01 00:00:00", before, before, false},
      {"on, end date unreadable falls back to a past default", true, "soon", before, before, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The clocks can disagree, as when a player changes the device time; each row sets both, after
    // SetUp.
    engine::Clocks::SetTamperResistant(std::make_shared<engine::FakeClock>(c.tamperNow));
    engine::Clocks::SetDevice(std::make_shared<engine::FakeClock>(c.deviceNow));
    fakes.remoteSettings->SetAnswer(
        {{"xmas_event_enabled", c.enabled}, {"xmas_event_end_date", std::string(c.endDate)}});
    RemoteConfigManager::InitRemoteConfig();
    PumpAll();
    EXPECT_EQ(RemoteConfigManager::XmasEventEnabled(), c.expected);
  }
}

// The end date is a wall-clock time of the device's zone, so the same text
// ends at different instants east and west of UTC.
TEST_F(RemoteConfigManagerTest, XmasEndDateIsReadInTheDevicesZone) {
  struct Case {
    const char* zone;
    engine::DateTime tamperNowUtc;
    bool expected;
  };
  // In this notation the sign is the offset to add to reach UTC, so EST5 lies five hours behind it
  // and IST-5:30 five and a half ahead. Noon on 1 February is therefore 17:00 UTC in the first
  // zone and 06:30 UTC in the second, and each pair of rows lies half an hour before and after it.
  const Case cases[] = {
      {"EST5", engine::DateTime(2030, 2, 1, 16, 30, 0, engine::DateTimeKind::Utc), true},   // 11:30 there
      {"EST5", engine::DateTime(2030, 2, 1, 17, 30, 0, engine::DateTimeKind::Utc), false},  // 12:30 there
      {"IST-5:30", engine::DateTime(2030, 2, 1, 6, 0, 0, engine::DateTimeKind::Utc), true},   // 11:30 there
      {"IST-5:30", engine::DateTime(2030, 2, 1, 7, 0, 0, engine::DateTimeKind::Utc), false},  // 12:30 there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " at " + c.tamperNowUtc.ToString() + " UTC");
    SetUp();
    // Lives for one pass of the loop, so the zone is in force while the date is read and is gone
    // before the next row.
    engine::ScopedTimeZone zone(c.zone);
    engine::Clocks::SetTamperResistant(std::make_shared<engine::FakeClock>(c.tamperNowUtc));
    fakes.remoteSettings->SetAnswer(
        {{"xmas_event_enabled", true}, {"xmas_event_end_date", std::string("2030-02-01 12:00:00")}});
    RemoteConfigManager::InitRemoteConfig();
    PumpAll();
    EXPECT_EQ(RemoteConfigManager::XmasEventEnabled(), c.expected);
  }
}

TEST_F(RemoteConfigManagerTest, UnusableRemoteValuesFallBackToTheDefaultWithOneErrorLine) {
  struct Case {
    const char* key;
    sdk::Value remote;
    std::string expectedText;
    bool fallsBack;
  };
  // The type alone does not decide: the text "200" is a usable number, while "lots", 0 and -20 are
  // not. A date must have the form of the default; "31/12/2030" is refused although a person could
  // read it.
  const Case cases[] = {
      {"level_duration", int64_t{0}, "360", true},
      {"level_duration", int64_t{-20}, "360", true},
      {"level_duration", std::string("lots"), "360", true},
      {"level_duration", std::string("200"), "200", false},
      {"free_gift_timer_duration_hours", int64_t{0}, "6", true},
      {"free_gift_timer_duration_hours", int64_t{-1}, "6", true},
      {"free_gift_timer_duration_hours", int64_t{12}, "12", false},
      {"xmas_event_end_date", std::string("31/12/2030"), "2021-01-11 23:55:05", true},
      {"xmas_event_end_date", std::string("2030-12-31 10:00:00"), "2030-12-31 10:00:00", false},
      {"shoot_price", std::string("cheap"), "30", true},
      {"enable_suggest_connect_fb", std::string("perhaps"), "false", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + sdk::ValueToString(c.remote));
    SetUp();
    fakes.remoteSettings->SetAnswer({{c.key, c.remote}});
    RemoteConfigManager::InitRemoteConfig();
    PumpAll();
    EXPECT_EQ(RemoteConfigManager::GetConfig(c.key).StringValue(), c.expectedText);
    // The second, identical read is deliberate: it would raise the error count to 2 if the
    // complaint were repeated.
    EXPECT_EQ(RemoteConfigManager::GetConfig(c.key).StringValue(), c.expectedText);
    if (std::string(c.key) == "level_duration") {
      EXPECT_EQ(GameData::totalTime, std::stof(c.expectedText));
    }
    // Reported once however often it is read (the fetch itself may read it).
    EXPECT_EQ(engine::Log::ErrorCount(), c.fallsBack ? 1 : 0);
    if (c.fallsBack) {
      // The error line has to name the key, or nobody could tell which setting to correct.
      EXPECT_NE(engine::Log::LastError().find(c.key), std::string::npos);
    }
  }
}

TEST_F(RemoteConfigManagerTest, RemoteNumbersOutsideWhatTheirReadersHoldFallBack) {
  // Every whole-number key with the first and last value it takes; one past
  // either end reads as the default, with one error line.
  struct Range {
    const char* key;
    int64_t lowest;
    int64_t highest;
  };
  // INT_LIMIT / 3600 is 596523. That many hours make 2147482800 seconds, which still fits an int;
  // one hour more makes 2147486400, which does not.
  constexpr int64_t INT_LIMIT = 2147483647;
  const Range ranges[] = {
      // The level clock is a float that counts down by whole seconds.
      {"level_duration", 1, int64_t{1} << 24},
      {"free_gift_timer_duration_hours", 1, INT_LIMIT / 3600},
      {"first_interstitial_level", 0, INT_LIMIT},
      {"interstitial_frequency_seconds", 0, INT_LIMIT},
      {"shoot_price", 0, INT_LIMIT},
      {"popup_rate_first_level", 0, INT_LIMIT},
      {"popup_rate_frequency", -1, INT_LIMIT},
      {"event_xmas_end_timestamp", 0, 253402300799},
      {"free_lucky_spin_interval_seconds", 0, INT_LIMIT},
      {"duration_suggest_connect_fb_hours", 0, INT_LIMIT / 3600},
      {"xmas_event_video_price", 0, INT_LIMIT},
      {"add_coins_after_spin", 0, INT_LIMIT},
      {"total_ads_buy_all_bullets", 0, INT_LIMIT},
  };
  size_t numericKeys = 0;
  // Adds 1 for each default that holds a whole number, so a new numeric key fails the count until
  // it has a row in the table.
  for (const auto& [key, def] : RemoteConfigManager::Defaults()) numericKeys += std::holds_alternative<int64_t>(def);
  EXPECT_EQ(std::size(ranges), numericKeys) << "a whole-number key without a range here";

  for (const Range& r : ranges) {
    // The default is taken from the code and not repeated in the table. std::get throws if the
    // key's default is not a whole number.
    const int64_t def = std::get<int64_t>(*RemoteConfigManager::FindDefault(r.key));
    // Both ends must be accepted and their neighbours refused. The last value is a double of twice
    // the upper limit, so the range must also hold for numbers that arrive in another type.
    const std::pair<sdk::Value, bool> values[] = {
        {r.lowest, true},          {r.highest, true},
        {r.lowest - 1, false},     {r.highest + 1, false},
        {double(r.highest) * 2, false},
    };
    for (const auto& [remote, usable] : values) {
      SCOPED_TRACE(std::string(r.key) + " = " + sdk::ValueToString(remote));
      SetUp();
      fakes.remoteSettings->SetAnswer({{r.key, remote}});
      RemoteConfigManager::InitRemoteConfig();
      PumpAll();
      // The conversion is dereferenced for usable values only; the others expect the default.
      const int64_t expected = usable ? *sdk::ValueToLong(remote) : def;
      EXPECT_EQ(RemoteConfigManager::GetConfig(r.key).LongValue(), expected);
      EXPECT_EQ(engine::Log::ErrorCount(), usable ? 0 : 1);
      if (std::string(r.key) == "level_duration") {
        // Holds exactly up to the top of the range, because a float can represent every whole
        // number up to 2 to the power of 24.
        EXPECT_EQ(GameData::totalTime, float(expected));
      }
    }
  }
}

TEST_F(RemoteConfigManagerTest, LiveReadsAnswerOnlyAfterASuccessfulFetch) {
  struct Case {
    const char* name;
    FetchStatus status;
    bool success;
  };
  const Case cases[] = {
      {"success", FetchStatus::Success, true},
      {"failure", FetchStatus::Failure, false},
      {"pending", FetchStatus::Pending, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fakes.remoteSettings->SetAnswer({{"shoot_price", int64_t{55}}}, c.status);
    RemoteConfigManager::InitRemoteConfig();
    PumpAll();
    // Stays at -1 if the value callback never runs, so a default of 30 handed out after a failed
    // fetch would be noticed.
    int64_t seen = -1;
    int errors = 0;
    RemoteConfigManager::GetConfigLive(
        "shoot_price", [&](const ConfigValue& v) { seen = v.LongValue(); }, [&] { ++errors; });
    // Nothing is pumped after the call, so one of the two callbacks has to run inside
    // GetConfigLive itself.
    EXPECT_EQ(seen, c.success ? 55 : -1);
    EXPECT_EQ(errors, c.success ? 0 : 1);
    // Missing callbacks are fine either way.
    RemoteConfigManager::GetConfigLive("shoot_price", {}, {});
  }
}

TEST_F(RemoteConfigManagerTest, ChristmasPackPriceIsNarrowedFromTheRemoteValue) {
  // Read before any fetch, so this is the built-in default.
  EXPECT_EQ(RemoteConfigManager::XmasPackVideoPrice(), 8);
  // Sent as text on purpose: the value has to be turned into a number before it is narrowed.
  fakes.remoteSettings->SetAnswer({{"xmas_event_video_price", std::string("12")}});
  RemoteConfigManager::InitRemoteConfig();
  PumpAll();
  EXPECT_EQ(RemoteConfigManager::XmasPackVideoPrice(), 12);
}

}  // namespace
