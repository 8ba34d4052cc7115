#include <optional>

#include "sdk/FakeSocial.h"
#include "sdk/LocalSocial.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

using SocialTest = testing::SdkTest;

TEST_F(SocialTest, LocalInitialisesLaterAndLogsAppEventsWithTheirTypes) {
    testing::TempDir dir;
    LocalSocial social(dir.Path());
    bool initialised = false;
    // The callback records what IsInitialized says at that moment, so the flag has to be set
    // before the callback runs, not after it.
    social.Init([&]() { initialised = social.IsInitialized(); });
    EXPECT_FALSE(social.IsInitialized());
    MainThread::Pump();
    EXPECT_TRUE(initialised);

    social.ActivateApp();
    social.LogAppEvent("level_end", std::nullopt,
                       std::vector<AppEventParam>{{"level", int64_t{3}}, {"pass", true}, {"star", int64_t{2}}});
    // A list of plain Param is accepted here as well as the AppEventParam list above.
    social.LogAppEvent("purchase", 1.5, std::vector<Param>{{"type", std::string("coins")}});
    social.LogAppEvent("pass_level10", std::nullopt);
    // One line per call, in call order. The sum is written only when one was given, while an event
    // without parameters still gets an empty params array.
    const std::vector<std::string> expected = {
        R"({"activate_app":true})",
        R"({"event":"level_end","params":[{"name":"level","value":3},{"name":"pass","value":true},{"name":"star","value":2}]})",
        R"({"event":"purchase","value_to_sum":1.5,"params":[{"name":"type","value":"coins"}]})",
        R"({"event":"pass_level10","params":[]})",
    };
    EXPECT_EQ(testing::ReadLines(dir.Path() / LocalSocial::FILE_NAME), expected);
}

TEST_F(SocialTest, LocalLoginAnswers) {
    struct Case {
        const char* label;
        bool init;
        bool fakeUser;
        bool cancelled;
        bool hasError;
        bool loggedIn;
    };
    const Case CASES[] = {
        {"before initialising", false, true, false, true, false},
        {"no stand-in user", true, false, true, false, false},
        {"stand-in user", true, true, false, false, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.label);
        LocalSocialOptions options;
        options.fakeUser = c.fakeUser;
        LocalSocial social({}, options);
        if (c.init) {
            social.Init({});
            MainThread::Pump();
        }
        std::optional<LoginResult> result;
        social.LogInWithReadPermissions({"public_profile"}, [&](LoginResult r) { result = r; });
        // The answer must not arrive inside the call itself.
        EXPECT_FALSE(result);
        MainThread::Pump();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->cancelled, c.cancelled);
        EXPECT_EQ(!result->error.empty(), c.hasError);
        EXPECT_EQ(social.IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(result->Succeeded(), c.loggedIn);
        // Runs in all three cases, so logging out with nobody logged in is covered too.
        social.LogOut();
        EXPECT_FALSE(social.IsLoggedIn());
    }
}

TEST_F(SocialTest, FakeHeldInitAndHideGameAreScripted) {
    FakeSocial fake;
    // With the answer held, pumping alone delivers nothing until CompleteInit releases it.
    fake.holdInit = true;
    fake.initSucceeds = false;
    int initCallbacks = 0;
    std::vector<bool> shown;
    fake.Init([&]() { ++initCallbacks; }, [&](bool gameShown) { shown.push_back(gameShown); });
    MainThread::Pump();
    EXPECT_EQ(initCallbacks, 0);
    ASSERT_TRUE(fake.CompleteInit());
    MainThread::Pump();
    EXPECT_EQ(initCallbacks, 1);
    // The callback ran although initialising failed, so a caller has to ask IsInitialized and not
    // take the callback as success.
    EXPECT_FALSE(fake.IsInitialized()) << "scripted to fail";

    fake.ShowOwnScreen(false);
    fake.ShowOwnScreen(true);
    MainThread::Pump();
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    fake.LogAppEvent("tab_button", std::nullopt, std::vector<Param>{{"screen", std::string("menu")}});
    ASSERT_EQ(fake.EventsNamed("tab_button").size(), 1u);
    EXPECT_EQ(fake.appEvents[0].params[0], (AppEventParam{"screen", std::string("menu")}));
}

} // namespace
} // namespace sdk
