/*
 * Covers the file-backed remote settings, the value conversions and the scriptable fake. A fetch
 * reads an answer and reports its status through the main-thread queue, but reads keep giving the
 * old values until ActivateFetched is called. The tests therefore follow one order: write the
 * file, fetch, pump, activate, read. Cache age is measured on a hand-moved clock, so no test has
 * to wait for real time to pass.
 */
#include <optional>

#include "sdk/FakeRemoteSettings.h"
#include "sdk/LocalRemoteSettings.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;

// Differ from the values the tests put in files or answers, so a read shows whether it came from a
// default or from a fetch. For example, level_duration is 360 here and 200 in most files.
const std::vector<std::pair<std::string, Value>> DEFAULTS = {
    {"level_duration", int64_t{360}},
    {"selected_character", std::string("tamso")},
    {"enable_suggest_connect_fb", false},
    {"x2_bullet_enabled", true},
};

class LocalRemoteSettingsTest : public testing::SdkTest {
protected:
    // Gives a service with defaults registered but nothing fetched. The clock function points at
    // the fixture's clock, so moving that clock also moves time for services made earlier.
    std::shared_ptr<LocalRemoteSettings> Make(LocalRemoteSettings::Options options = {}) {
        auto settings = std::make_shared<LocalRemoteSettings>(dir.Path(), options);
        settings->SetClock(clock.Function());
        settings->SetDefaults(DEFAULTS);
        return settings;
    }

    // Fetches, pumps until the answer arrives and returns its status.
    FetchStatus Fetch(LocalRemoteSettings& settings, std::chrono::seconds cache = 1800s, int maxPumps = 10) {
        std::optional<FetchStatus> got;
        settings.FetchAsync(cache, [&](FetchStatus s) { got = s; });
        // Callers rely on the callback never running inside FetchAsync itself, so an early answer
        // counts as a failure here.
        EXPECT_FALSE(got) << "fetch completed inside the call";
        // Stops at the first answer. The limit on pumps turns a fetch that never answers into a
        // failed check instead of an endless loop.
        for (int i = 0; i < maxPumps && !got; ++i) MainThread::Pump();
        EXPECT_TRUE(got) << "fetch never completed";
        // Pending stands for no answer, which lets the caller's own status check fail too.
        return got.value_or(FetchStatus::Pending);
    }

    testing::TempDir dir;
    testing::ManualClock clock;
};

TEST_F(LocalRemoteSettingsTest, MissingFileIsASuccessfulEmptyAnswer) {
    auto settings = Make();
    EXPECT_EQ(Fetch(*settings), FetchStatus::Success);
    EXPECT_EQ(settings->LastFetchStatus(), FetchStatus::Success);
    // An empty answer still counts as a new one to activate, yet it hides no defaults: the reads
    // below still see them.
    EXPECT_TRUE(settings->ActivateFetched());
    EXPECT_EQ(settings->GetLong("level_duration"), 360);
    EXPECT_EQ(settings->GetString("selected_character"), "tamso");
    EXPECT_TRUE(settings->GetBool("x2_bullet_enabled"));
    EXPECT_EQ(settings->GetSource("level_duration"), ValueSource::Default);
}

TEST_F(LocalRemoteSettingsTest, MalformedFileFailsWithOneLineAndKeepsActivatedValues) {
    // A cut-off object, an array, a bare string, an empty file and an object with one brace too
    // many. The array and the string are valid JSON but not objects, so they must fail as well.
    const char* BAD_FILES[] = {"{\"level_duration\": ", "[1, 2]", "\"level_duration\"", "", "{\"a\":1}}"};
    for (const char* content : BAD_FILES) {
        SCOPED_TRACE(content);
        // Each round first activates 200 from a good file, so the last check can tell kept values
        // from the default 360.
        dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 200})");
        auto settings = Make();
        ASSERT_EQ(Fetch(*settings), FetchStatus::Success);
        settings->ActivateFetched();

        dir.Write(LocalRemoteSettings::FILE_NAME, content);
        // One hour is more than the 1800 s lifetime, so the next fetch has to read the bad file
        // instead of answering from the cache.
        clock.now += 1h;  // past the cache lifetime
        ::testing::internal::CaptureStderr();
        const FetchStatus status = Fetch(*settings);
        const auto errLines = testing::SplitLines(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(status, FetchStatus::Failure);
        EXPECT_EQ(settings->LastFetchStatus(), FetchStatus::Failure);
        // Stops the test here if there are no lines, because errLines[0] is read next.
        ASSERT_EQ(errLines.size(), 1u);
        EXPECT_NE(errLines[0].find("remote_settings.json"), std::string::npos);
        EXPECT_FALSE(settings->ActivateFetched()) << "a failed fetch left something to activate";
        EXPECT_EQ(settings->GetLong("level_duration"), 200);
    }
}

TEST_F(LocalRemoteSettingsTest, FileValuesAreTypedAndConverted) {
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({
        "level_duration": 200,
        "shoot_price": "45",
        "x2_bullet_enabled": "false",
        "enable_suggest_connect_fb": "1",
        "ratio": 2.5,
        "selected_character": "sulvo",
        "whole_float": 12.0,
        "ignored_list": [1, 2]
    })");
    // Numbers and booleans may come as strings and are converted on reading. A list has no
    // matching value type, so that key is reported and left out while the rest of the file still
    // counts.
    auto settings = Make();
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(Fetch(*settings), FetchStatus::Success);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ignored_list"), std::string::npos);
    // Nothing changes before activation.
    EXPECT_EQ(settings->GetLong("level_duration"), 360);
    ASSERT_TRUE(settings->ActivateFetched());

    EXPECT_EQ(settings->GetLong("level_duration"), 200);
    EXPECT_EQ(settings->GetSource("level_duration"), ValueSource::Remote);
    EXPECT_EQ(settings->GetLong("shoot_price"), 45);
    EXPECT_FALSE(settings->GetBool("x2_bullet_enabled"));
    EXPECT_TRUE(settings->GetBool("enable_suggest_connect_fb"));
    EXPECT_DOUBLE_EQ(settings->GetDouble("ratio"), 2.5);
    EXPECT_EQ(settings->GetString("ratio"), "2.5");
    EXPECT_EQ(settings->GetString("selected_character"), "sulvo");
    // 12.0 has no fraction and so reads as a whole number, while 2.5 below does not.
    EXPECT_EQ(settings->GetLong("whole_float"), 12);
    EXPECT_FALSE(settings->HasValue("ignored_list"));

    // The key exists but its text is no number. The read gives 0, the same as for an unknown key,
    // and only the flag tells the two apart.
    EXPECT_EQ(settings->GetLong("selected_character"), 0);
    EXPECT_TRUE(settings->LastConversionFailed());
    EXPECT_EQ(settings->GetLong("ratio"), 0);
    EXPECT_TRUE(settings->LastConversionFailed()) << "2.5 is not a whole number";
    EXPECT_EQ(settings->GetLong("level_duration"), 200);
    EXPECT_FALSE(settings->LastConversionFailed()) << "the flag must clear on the next good read";
}

TEST_F(LocalRemoteSettingsTest, FetchWithinTheCacheLifetimeAnswersFromTheLastSuccess) {
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 200})");
    auto settings = Make();
    ASSERT_EQ(Fetch(*settings, 1800s), FetchStatus::Success);
    ASSERT_TRUE(settings->ActivateFetched());
    const auto firstTime = settings->LastFetchTime();

    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 100})");
    // The cached answer is now 1740 s old: still fresh for a lifetime of 1800 s, but stale for the
    // 60 s used further down.
    clock.now += 29min;
    EXPECT_EQ(Fetch(*settings, 1800s), FetchStatus::Success);
    EXPECT_FALSE(settings->ActivateFetched()) << "a cached answer is nothing new";
    EXPECT_EQ(settings->GetLong("level_duration"), 200);
    // A cached answer must not move the fetch time, or repeated fetches would keep an old answer
    // fresh forever.
    EXPECT_EQ(settings->LastFetchTime(), firstTime);

    // A shorter lifetime makes the same answer stale.
    EXPECT_EQ(Fetch(*settings, 60s), FetchStatus::Success);
    EXPECT_TRUE(settings->ActivateFetched());
    EXPECT_EQ(settings->GetLong("level_duration"), 100);
    EXPECT_EQ(settings->LastFetchTime(), clock.now);
}

TEST_F(LocalRemoteSettingsTest, FailedFetchDoesNotRenewTheCache) {
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 200})");
    auto settings = Make();
    ASSERT_EQ(Fetch(*settings), FetchStatus::Success);
    settings->ActivateFetched();
    clock.now += 1h;
    dir.Write(LocalRemoteSettings::FILE_NAME, "not json");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Fetch(*settings), FetchStatus::Failure);
    ::testing::internal::GetCapturedStderr();
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 150})");
    // The last success is now 61 minutes old but the failure only one. Were the failure counted as
    // a fetch, this answer would still be within the 1800 s and the new file would not be read.
    clock.now += 1min;
    EXPECT_EQ(Fetch(*settings), FetchStatus::Success);
    EXPECT_TRUE(settings->ActivateFetched()) << "the failure must not count as a fresh answer";
    EXPECT_EQ(settings->GetLong("level_duration"), 150);
}

TEST_F(LocalRemoteSettingsTest, FailOnPurposeAndSlowOnPurpose) {
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 200})");
    // The file is good, so the failure can only come from the option. Nothing was activated, and
    // the read falls back to the default 360.
    auto failing = Make({.fail = true, .delayFrames = 0});
    EXPECT_EQ(Fetch(*failing), FetchStatus::Failure);
    EXPECT_EQ(failing->GetLong("level_duration"), 360);

    auto slow = Make({.fail = false, .delayFrames = 3});
    std::optional<FetchStatus> got;
    slow->FetchAsync(1800s, [&](FetchStatus s) { got = s; });
    // A delay of 3 means three pumps pass with the fetch still pending, and the fourth delivers
    // the answer.
    for (int pump = 1; pump <= 3; ++pump) {
        MainThread::Pump();
        EXPECT_FALSE(got) << "completed at pump " << pump;
        EXPECT_EQ(slow->LastFetchStatus(), FetchStatus::Pending);
    }
    MainThread::Pump();
    EXPECT_EQ(got, FetchStatus::Success);
}

TEST_F(LocalRemoteSettingsTest, WithoutDataFolderEveryFetchFailsQuietly) {
    // Built without a folder, so there is no file to read. The fetch fails but prints nothing,
    // unlike a malformed file.
    auto settings = std::make_shared<LocalRemoteSettings>();
    std::optional<FetchStatus> got;
    ::testing::internal::CaptureStderr();
    settings->FetchAsync(0s, [&](FetchStatus s) { got = s; });
    MainThread::Pump();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(got, FetchStatus::Failure);
}

TEST_F(LocalRemoteSettingsTest, ReadsBeforeAnythingIsRegisteredGiveTheEmptyValues) {
    // Skips Make on purpose, because Make would register the defaults.
    auto settings = std::make_shared<LocalRemoteSettings>(dir.Path());
    EXPECT_FALSE(settings->HasValue("level_duration"));
    EXPECT_EQ(settings->GetSource("level_duration"), ValueSource::Static);
    EXPECT_FALSE(settings->GetBool("x2_bullet_enabled"));
    EXPECT_EQ(settings->GetLong("level_duration"), 0);
    EXPECT_EQ(settings->GetDouble("level_duration"), 0.0);
    EXPECT_EQ(settings->GetString("selected_character"), "");
    EXPECT_FALSE(settings->LastConversionFailed()) << "an unknown key is not a conversion failure";
    // Before any fetch the status is already Failure, and there is no fetch time, so the status
    // alone does not show that a fetch was tried.
    EXPECT_EQ(settings->LastFetchStatus(), FetchStatus::Failure);
    EXPECT_FALSE(settings->LastFetchTime());
}

TEST(RemoteValueConversion, ReadsValuesTheWayTheServiceDoes) {
    // An empty optional means the value cannot be read as that type. Text has no such case, since
    // every value can be written as a string.
    struct Case {
        Value value;
        std::optional<bool> asBool;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::string asString;
    };
    // Only 0 and 1 convert to booleans among the numbers, and booleans never convert to numbers.
    // Spaces around a number are ignored, but trailing letters are not. The twenty nines exceed
    // the int64_t maximum of 9223372036854775807, so they have no whole-number reading but still
    // give 1e20 as a double.
    const Case CASES[] = {
        {true, true, std::nullopt, std::nullopt, "true"},
        {false, false, std::nullopt, std::nullopt, "false"},
        {int64_t{0}, false, 0, 0.0, "0"},
        {int64_t{1}, true, 1, 1.0, "1"},
        {int64_t{-5}, std::nullopt, -5, -5.0, "-5"},
        {2.5, std::nullopt, std::nullopt, 2.5, "2.5"},
        {200.0, std::nullopt, 200, 200.0, "200"},
        {std::string("TRUE"), true, std::nullopt, std::nullopt, "TRUE"},
        {std::string("yes"), true, std::nullopt, std::nullopt, "yes"},
        {std::string("off"), false, std::nullopt, std::nullopt, "off"},
        {std::string(" 42 "), std::nullopt, 42, 42.0, " 42 "},
        {std::string("1"), true, 1, 1.0, "1"},
        {std::string("1e3"), std::nullopt, 1000, 1000.0, "1e3"},
        {std::string("12abc"), std::nullopt, std::nullopt, std::nullopt, "12abc"},
        {std::string(""), std::nullopt, std::nullopt, std::nullopt, ""},
        {std::string("99999999999999999999"), std::nullopt, std::nullopt, 1e20, "99999999999999999999"},
        {std::string("nan"), std::nullopt, std::nullopt, std::nullopt, "nan"},
    };
    for (const Case& c : CASES) {
        // The type index is needed in the trace because the number 1 and the string "1" print
        // alike.
        SCOPED_TRACE(ValueToString(c.value) + " (type " + std::to_string(c.value.index()) + ")");
        EXPECT_EQ(ValueToBool(c.value), c.asBool);
        EXPECT_EQ(ValueToLong(c.value), c.asLong);
        EXPECT_EQ(ValueToDouble(c.value), c.asDouble);
        EXPECT_EQ(ValueToString(c.value), c.asString);
    }
}

using FakeRemoteSettingsTest = testing::SdkTest;

TEST_F(FakeRemoteSettingsTest, PendingFetchCompletesOnlyWhenTheTestSaysSo) {
    FakeRemoteSettings fake;
    fake.SetDefaults(DEFAULTS);
    // In this mode a fetch stays waiting through any number of pumps until the test calls
    // Complete.
    fake.completion = FakeRemoteSettings::Completion::OnComplete;
    fake.SetAnswer({{"level_duration", std::string("200")}});

    std::vector<FetchStatus> got;
    fake.FetchAsync(1800s, [&](FetchStatus s) { got.push_back(s); });
    ASSERT_EQ(fake.fetchCalls, (std::vector<std::chrono::seconds>{1800s}));
    MainThread::Pump();
    MainThread::Pump();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(fake.LastFetchStatus(), FetchStatus::Pending);
    EXPECT_EQ(fake.WaitingFetches(), 1u);

    // Complete only queues the callback, so the result still needs a pump, as with the local
    // service.
    ASSERT_TRUE(fake.Complete());
    EXPECT_TRUE(got.empty()) << "completion ran inside Complete()";
    MainThread::Pump();
    EXPECT_EQ(got, (std::vector<FetchStatus>{FetchStatus::Success}));
    EXPECT_TRUE(fake.ActivateFetched());
    EXPECT_EQ(fake.GetLong("level_duration"), 200);
    EXPECT_FALSE(fake.Complete()) << "nothing left to complete";
}

TEST_F(FakeRemoteSettingsTest, ScriptedFailureAndNeverCompletingFetch) {
    FakeRemoteSettings fake;
    fake.SetDefaults(DEFAULTS);
    // The answer carries 200 together with a failure status. The values must not become available,
    // so the read below stays at 360.
    fake.SetAnswer({{"level_duration", int64_t{200}}}, FetchStatus::Failure);
    std::optional<FetchStatus> got;
    fake.FetchAsync(1800s, [&](FetchStatus s) { got = s; });
    MainThread::Pump();
    EXPECT_EQ(got, FetchStatus::Failure);
    EXPECT_FALSE(fake.ActivateFetched());
    EXPECT_EQ(fake.GetLong("level_duration"), 360);

    // Cleared so that the earlier failure cannot be taken for an answer to the second fetch.
    got.reset();
    fake.completion = FakeRemoteSettings::Completion::Never;
    fake.FetchAsync(1800s, [&](FetchStatus s) { got = s; });
    MainThread::Pump();
    // A fetch made in Never mode does not wait for completion, so Complete finds nothing to finish
    // and the status stays Pending.
    EXPECT_FALSE(fake.Complete());
    EXPECT_FALSE(got);
    EXPECT_EQ(fake.LastFetchStatus(), FetchStatus::Pending);
}

} // namespace
} // namespace sdk
