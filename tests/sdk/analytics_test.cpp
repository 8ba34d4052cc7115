/*
 * Checks the two analytics loggers: LocalAnalytics, which turns events and user properties into
 * JSON lines in a file, and FakeAnalytics, which keeps them in memory for other tests. The local
 * tests log through one object, then read the file back from a temporary folder and compare it
 * with the violation count and the text captured from standard error. A broken limit is expected
 * to be reported and counted, yet the line is still written. Captured output has to be fetched
 * before it can be checked, so each capture is closed ahead of its expectations.
 */
#include "sdk/FakeAnalytics.h"
#include "sdk/LocalAnalytics.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

class LocalAnalyticsTest : public ::testing::Test {
protected:
    // Reads the file again at each call, so a test can follow its growth while the logger is still
    // open.
    std::vector<std::string> Lines() const { return testing::ReadLines(dir.Path() / LocalAnalytics::FILE_NAME); }

    // gtest builds a new fixture for each test, so no test sees lines left by another.
    testing::TempDir dir;
};

TEST_F(LocalAnalyticsTest, WritesOneOrderedTypedLinePerEvent) {
    LocalAnalytics analytics(dir.Path());
    // The braces in int64_t{12} pick the integer kind of value. The whole number 2.0 has to come
    // out as 2.0, not 2, so that a reader can still tell a real number from an integer, and the
    // parameters must keep this order rather than be sorted.
    analytics.LogEvent("level_end", {{"level", int64_t{12}},
                                     {"pass", std::string("False")},
                                     {"duration_seconds", int64_t{-3}},
                                     {"ratio", 0.25},
                                     {"whole", 2.0},
                                     {"alpha", std::string("quote \" and \\ slash")}});
    // An event without parameters still writes an empty "params" list, so event lines share one
    // shape.
    analytics.LogEvent("pass_level10");
    analytics.SetUserProperty("level", "3");

    // Adjacent literals join into one string: the first three form the level_end line, which
    // leaves three expected lines.
    const std::vector<std::string> expected = {
        R"({"event":"level_end","params":[{"name":"level","value":12},{"name":"pass","value":"False"},)"
        R"({"name":"duration_seconds","value":-3},{"name":"ratio","value":0.25},{"name":"whole","value":2.0},)"
        R"({"name":"alpha","value":"quote \" and \\ slash"}]})",
        R"({"event":"pass_level10","params":[]})",
        R"({"user_property":"level","value":"3"})",
    };
    EXPECT_EQ(Lines(), expected) << "lines must be readable while the game still runs";
    EXPECT_EQ(analytics.ViolationCount(), 0);

    // A second logger on the same folder appends rather than replaces.
    LocalAnalytics again(dir.Path());
    // The first logger is still alive with its three lines written, so this one must become the
    // fourth, at index 3.
    again.LogEvent("level_start", {{"level", int64_t{1}}});
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[3], R"({"event":"level_start","params":[{"name":"level","value":1}]})");
}

// Each row breaks exactly one limit, with a folder and a logger of its own, so the expected counts
// are exactly one violation, one report line and one file line.
TEST_F(LocalAnalyticsTest, EachBrokenLimitIsReportedCountedAndTheEventStillWritten) {
    std::vector<Param> tooMany;
    // Builds p0 to p25, one parameter more than the 25 accepted by the test of the limits below.
    for (int i = 0; i < 26; ++i) tooMany.push_back({"p" + std::to_string(i), int64_t{i}});
    struct Case {
        const char* label;
        std::string name;
        std::vector<Param> params;
        // A piece of text the report must hold. For a bad parameter name it is that name, so the
        // report has to point at the parameter and not just at the event.
        std::string reportMentions;
    };
    const Case CASES[] = {
        {"41-character name", std::string(41, 'a'), {}, "longer than 40"},
        {"name starting with a digit", "1st_level", {}, "start with a letter"},
        {"name starting with an underscore", "_level", {}, "start with a letter"},
        {"name with a dash", "level-end", {}, "letters, digits and underscores"},
        {"26 parameters", "many_params", tooMany, "26 parameters"},
        {"41-character parameter name", "long_param", {{std::string(41, 'p'), int64_t{1}}}, std::string(41, 'p')},
        {"parameter name with a space", "spaced_param", {{"item name", int64_t{1}}}, "item name"},
        {"101-character text", "long_text", {{"source", std::string(101, 'x')}}, "longer than 100"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.label);
        // Used in place of the fixture's folder, whose file would gather the lines of earlier
        // rows.
        testing::TempDir caseDir;
        LocalAnalytics analytics(caseDir.Path());
        ::testing::internal::CaptureStderr();
        analytics.LogEvent(c.name, c.params);
        const auto report = testing::SplitLines(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(analytics.ViolationCount(), 1);
        // ASSERT, because report[0] is read next and an empty report would be indexed out of
        // range.
        ASSERT_EQ(report.size(), 1u);
        // The quotes make sure the whole event name is given: a name cut to 40 characters would
        // not match.
        EXPECT_NE(report[0].find("\"" + c.name + "\""), std::string::npos) << report[0];
        EXPECT_NE(report[0].find(c.reportMentions), std::string::npos) << report[0];
        const auto lines = testing::ReadLines(caseDir.Path() / LocalAnalytics::FILE_NAME);
        ASSERT_EQ(lines.size(), 1u);
        // The line must carry the full name too, so a name that is too long is neither dropped nor
        // shortened.
        EXPECT_NE(lines[0].find(c.name), std::string::npos);
    }
}

// The other side of the limits: values exactly at the edge raise nothing. "P" plus 39 underscores
// is a 40-character parameter name, and an empty text is accepted.
TEST_F(LocalAnalyticsTest, EventsAtTheLimitsAreNotFlagged) {
    std::vector<Param> twentyFive;
    for (int i = 0; i < 25; ++i) twentyFive.push_back({"p" + std::to_string(i), 1.5});
    std::string accented;
    // Shows that text length is counted in characters: counted in bytes, these 200 would exceed
    // the limit of 100.
    for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";  // 100 characters, 200 bytes
    struct Case {
        std::string name;
        std::vector<Param> params;
    };
    const Case CASES[] = {
        {std::string(40, 'e'), {}},
        {"event_xmasearn_virtual_currency", {{"value", int64_t{5}}, {"source", std::string("x")}}},
        {"twenty_five", twentyFive},
        {"long_param", {{"P" + std::string(39, '_'), int64_t{1}}}},
        {"text_100", {{"source", std::string(100, 'x')}}},
        {"text_100_accented", {{"source", accented}}},
        {"empty_text", {{"position", std::string()}}},
    };
    // One logger takes all the rows, so a single wrong report makes the total differ from 0, and
    // the file must end with one line per row.
    LocalAnalytics analytics(dir.Path());
    ::testing::internal::CaptureStderr();
    for (const Case& c : CASES) analytics.LogEvent(c.name, c.params);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(analytics.ViolationCount(), 0);
    EXPECT_EQ(Lines().size(), std::size(CASES));
}

// The bytes 0xFF and 0xFE cannot occur in valid UTF-8, and a strict JSON writer may throw on them.
// Only the survival of the event is fixed here, not what the bad bytes turn into.
TEST_F(LocalAnalyticsTest, InvalidUtf8TextIsWrittenNotThrown) {
    LocalAnalytics analytics(dir.Path());
    EXPECT_NO_THROW(analytics.LogEvent("tab_button", {{"name", std::string("bad \xFF\xFE byte")}}));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("tab_button"), std::string::npos);
}

TEST_F(LocalAnalyticsTest, EchoPrintsTheSameLineOnStandardOutput) {
    // The second argument switches the echo on.
    LocalAnalytics analytics(dir.Path(), true);
    ::testing::internal::CaptureStdout();
    analytics.LogEvent("revive", {{"revive_by", std::string("video")}, {"position", std::string("12")}});
    const auto out = testing::SplitLines(::testing::internal::GetCapturedStdout());
    EXPECT_EQ(out, Lines());
    // Comparing with the file alone would also pass if both were empty, so the count is checked as
    // well.
    ASSERT_EQ(out.size(), 1u);
}

// The first call is within the limits, the second has a 25-character name and the third a
// 37-character value. That gives two violations but three lines, since properties over a limit are
// written like events.
TEST_F(LocalAnalyticsTest, UserPropertyLimitsAreChecked) {
    LocalAnalytics analytics(dir.Path());
    ::testing::internal::CaptureStderr();
    analytics.SetUserProperty("level", "5");
    analytics.SetUserProperty(std::string(25, 'u'), "5");
    analytics.SetUserProperty("level", std::string(37, '9'));
    const auto report = testing::SplitLines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(analytics.ViolationCount(), 2);
    EXPECT_EQ(report.size(), 2u);
    EXPECT_EQ(Lines().size(), 3u);
}

// Without a folder the limits are still checked and counted, and Path() stays empty. The capture
// only keeps the report for "1bad" out of the test output, so its text is dropped.
TEST(LocalAnalyticsWithoutFolder, ChecksButWritesNothing) {
    LocalAnalytics analytics;
    ::testing::internal::CaptureStderr();
    analytics.LogEvent("1bad");
    analytics.LogEvent("good");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(analytics.ViolationCount(), 1);
    EXPECT_TRUE(analytics.Path().empty());
}

TEST(FakeAnalyticsTest, RecordsEventsAndPropertiesInOrderWithTheirTypes) {
    FakeAnalytics fake;
    fake.LogEvent("level_start", {{"level", int64_t{4}}});
    fake.LogEvent("revive", {{"position", std::string("12")}, {"level", int64_t{4}}});
    fake.LogEvent("level_start", {{"level", int64_t{5}}});
    fake.SetUserProperty("level", "4");
    fake.SetUserProperty("level", "5");

    ASSERT_EQ(fake.events.size(), 3u);
    EXPECT_EQ(fake.events[1], (FakeAnalytics::Event{"revive", {{"position", std::string("12")}, {"level", int64_t{4}}}}));
    // Same name and same digits, but another kind of value: equality must tell the text "12" from
    // the number 12, or tests using the fake could miss a wrongly typed parameter.
    EXPECT_NE(fake.events[1].params[0], (Param{"position", int64_t{12}})) << "a text is not a number";
    const auto starts = fake.EventsNamed("level_start");
    ASSERT_EQ(starts.size(), 2u);
    // std::get throws unless the value is held as int64_t, so this checks the kind along with the
    // number. The 5 shows that EventsNamed keeps the logging order.
    EXPECT_EQ(std::get<int64_t>(starts[1].params[0].value), 5);
    // The later value replaces the earlier one, and a property that was never set gives an empty
    // result.
    EXPECT_EQ(fake.UserPropertyValue("level"), "5");
    EXPECT_FALSE(fake.UserPropertyValue("coins"));
}

} // namespace
} // namespace sdk
