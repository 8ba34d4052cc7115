// The tester's switches of the local services, read from services.json in the
// data folder: what each one sets, and a malformed file reported and ignored.
#include <optional>
#include <ostream>
#include <sstream>

#include "sdk/LocalRemoteSettings.h"
#include "sdk/ServiceSwitches.h"
#include "services/ServicesSetup.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

// One row of the table: the file's content and the options expected after reading it.
struct SwitchCase {
    const char* name;
    const char* file;  // null: no file
    bool remoteFail;
    int remoteDelayFrames;
    DependencyStatus dependency;
    bool fakeUser;
    const char* reported;  // part of the message on the error stream; null: none
};
// Failure messages name the case.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class ServiceSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ServiceSwitches, SetTheLocalOptions) {
    const SwitchCase& c = GetParam();
    testing::TempDir dir;
    // With a null file nothing is written, so the folder stays empty and the reader must accept
    // that silently.
    if (c.file) dir.Write(SERVICE_SWITCHES_FILE, c.file);
    std::ostringstream err;
    LocalOptions base;
    // Set to true in the base and named in none of the files, so it shows that the result starts
    // from the given options.
    base.echoToStdout = true;
    const LocalOptions o = ReadServiceSwitches(dir.Path(), base, err);
    EXPECT_EQ(o.remoteFail, c.remoteFail);
    EXPECT_EQ(o.remoteDelayFrames, c.remoteDelayFrames);
    EXPECT_EQ(o.dependencyStatus, c.dependency);
    EXPECT_EQ(o.socialFakeUser, c.fakeUser);
    EXPECT_TRUE(o.echoToStdout) << "options the file does not name stay";
    if (c.reported) {
        // Only part of the message is compared, so its wording can change as long as it still
        // names the problem and the file.
        EXPECT_NE(err.str().find(c.reported), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(SERVICE_SWITCHES_FILE), std::string::npos) << "the message names the file";
    } else {
        EXPECT_EQ(err.str(), "");
    }
}

constexpr auto OK = DependencyStatus::Available;

// Delays are given in seconds and stored in frames at 60 per second: 3 becomes 180 and 0.5 becomes
// 30. A bad entry discards the whole file and not just itself: in misspelt_key the valid "fail":
// true is dropped too, and remoteFail stays false. Every rejected row therefore expects the plain
// defaults plus a message.
INSTANTIATE_TEST_SUITE_P(
    Table, ServiceSwitches,
    ::testing::Values(
        SwitchCase{"no_file", nullptr, false, 0, OK, false, nullptr},
        SwitchCase{"empty_object", "{}", false, 0, OK, false, nullptr},
        SwitchCase{"remote_fails_late",
                   R"({"remote_settings": {"fail": true, "delay_seconds": 3}})", true, 180, OK, false, nullptr},
        SwitchCase{"remote_half_second", R"({"remote_settings": {"delay_seconds": 0.5}})", false, 30, OK, false,
                   nullptr},
        SwitchCase{"dependency_fails", R"({"dependency_check": {"fail": true}})", false, 0,
                   DependencyStatus::UnavailableOther, false, nullptr},
        SwitchCase{"dependency_status", R"({"dependency_check": {"status": "UnavailableMissing"}})", false, 0,
                   DependencyStatus::UnavailableMissing, false, nullptr},
        SwitchCase{"social_user", R"({"social": {"fake_user": true}})", false, 0, OK, true, nullptr},
        SwitchCase{"not_json", R"({"remote_settings": {"fail": true)", false, 0, OK, false, "not valid JSON"},
        SwitchCase{"not_an_object", "[1, 2]", false, 0, OK, false, "one JSON object"},
        SwitchCase{"misspelt_key", R"({"remote_settings": {"fail": true, "delay_second": 3}})", false, 0, OK,
                   false, "remote_settings.delay_second"},
        SwitchCase{"unknown_section", R"({"remote": {"fail": true}})", false, 0, OK, false, "\"remote\""},
        SwitchCase{"wrong_kind", R"({"remote_settings": {"fail": "yes"}})", false, 0, OK, false,
                   "remote_settings.fail"},
        SwitchCase{"negative_delay", R"({"remote_settings": {"delay_seconds": -1}})", false, 0, OK, false,
                   "delay_seconds"},
        SwitchCase{"unknown_status", R"({"dependency_check": {"status": "Broken"}})", false, 0, OK, false,
                   "dependency_check.status"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// Through the game's own set-up: a failing switch makes the start-up fetch fail,
// whatever remote_settings.json says.
TEST(ServiceSwitchesInPlay, AFailingRemoteSwitchFailsTheFetch) {
    testing::TempDir dir;
    // A readable file with a valid value, so without the switch this fetch would succeed.
    dir.Write(LocalRemoteSettings::FILE_NAME, R"({"level_duration": 50})");
    dir.Write(SERVICE_SWITCHES_FILE, R"({"remote_settings": {"fail": true}})");
    InstallServices(dir.Path().string(), false);
    std::optional<FetchStatus> got;
    // A lifetime of zero asks for a fresh read rather than a cached answer.
    Services::RemoteSettings().FetchAsync(std::chrono::seconds(0), [&](FetchStatus s) { got = s; });
    // The limit of three pumps ends the loop even if no answer comes; the check after it then
    // reports the missing answer.
    for (int i = 0; i < 3 && !got; ++i) MainThread::Pump();
    // Comes before the assertions because a failed ASSERT leaves the test at once, and the
    // installed services would stay behind for later tests.
    RemoveServices();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, FetchStatus::Failure);
}

} // namespace
} // namespace sdk
