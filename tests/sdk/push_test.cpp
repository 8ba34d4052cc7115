/*
 * Exercises the fake and the local push service through the interface they share. Subscription
 * results, tokens and messages arrive through the main-thread queue, so each test acts, checks
 * that nothing has arrived yet where that matters, then pumps. Topics are compared as a sorted
 * list.
 */
#include <optional>

#include "sdk/FakePush.h"
#include "sdk/LocalPush.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

using PushTest = testing::SdkTest;
using Kind = FakePush::Call::Kind;

TEST_F(PushTest, FakeScriptedSubscribeFailureLeavesNoSubscription) {
    FakePush push;
    push.failingTopics.insert("timezone_utc7");
    std::vector<std::pair<std::string, bool>> results;
    // Builds a result callback that holds its own copy of the topic, so results can be told apart
    // after the pump.
    auto record = [&](std::string topic) { return [&results, topic](bool ok) { results.emplace_back(topic, ok); }; };

    push.SubscribeAsync("timezone_utc7", record("timezone_utc7"));
    push.SubscribeAsync("timezone_utc-5", record("timezone_utc-5"));
    EXPECT_TRUE(results.empty()) << "results must wait for the pump";
    MainThread::Pump();
    // Both results arrive in call order, and the scripted failure does not affect the topic after
    // it.
    EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"timezone_utc7", false}, {"timezone_utc-5", true}}));
    EXPECT_EQ(push.SubscribedTopics(), (std::vector<std::string>{"timezone_utc-5"}));

    // A failed unsubscribe must leave the topic subscribed, just as a failed subscribe must not
    // add one.
    push.failAll = true;
    push.UnsubscribeAsync("timezone_utc-5", record("unsubscribe"));
    MainThread::Pump();
    EXPECT_EQ(results.back(), (std::pair<std::string, bool>{"unsubscribe", false}));
    EXPECT_EQ(push.SubscribedTopics(), (std::vector<std::string>{"timezone_utc-5"}));

    // Calls are recorded whether they succeed or fail, so the two failures appear here as well.
    EXPECT_EQ(push.calls, (std::vector<FakePush::Call>{{Kind::Subscribe, "timezone_utc7"},
                                                       {Kind::Subscribe, "timezone_utc-5"},
                                                       {Kind::Unsubscribe, "timezone_utc-5"}}));
}

TEST_F(PushTest, FakeDeliversTokensAndMessagesToTheCurrentHandlers) {
    FakePush push;
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    push.SetTokenReceived([&](std::string t) { tokens.push_back(std::move(t)); });
    push.SetMessageReceived([&](const PushMessage& m) { senders.push_back(m.from); });
    push.DeliverToken("abc");
    push.DeliverMessage({"sender", {{"k", "v"}}, "title", "body"});
    // Delivery only queues the token; the handler runs in the pump.
    EXPECT_TRUE(tokens.empty());
    MainThread::Pump();
    EXPECT_EQ(tokens, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(senders, (std::vector<std::string>{"sender"}));
    EXPECT_EQ(push.tokenHandlerSets, 1);
}

TEST_F(PushTest, LocalTokenFollowsStartAndReachesALateHandler) {
    LocalPush push("token-1");
    std::vector<std::string> first;
    std::vector<std::string> late;
    push.SetTokenReceived([&](std::string t) { first.push_back(std::move(t)); });
    MainThread::Pump();
    EXPECT_TRUE(first.empty()) << "no token before Start()";

    push.Start();
    // A second Start must not send the token again, so the first handler still sees it once.
    push.Start();
    EXPECT_TRUE(first.empty());
    MainThread::Pump();
    EXPECT_EQ(first, (std::vector<std::string>{"token-1"}));

    // Replacing the handler after the token was delivered gives the token to the new handler only;
    // the old one stays at one call.
    push.SetTokenReceived([&](std::string t) { late.push_back(std::move(t)); });
    MainThread::Pump();
    EXPECT_EQ(late, (std::vector<std::string>{"token-1"}));
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(PushTest, LocalSubscriptionsAcceptOnlyWellFormedTopics) {
    struct Case {
        std::string topic;
        bool ok;
    };
    // The last topic is made of an accepted letter, so its length of 901 is the only thing that
    // can get it refused. The empty topic and the one with a space fail as well.
    const Case CASES[] = {
        {"timezone_utc7", true}, {"timezone_utc-3", true}, {"a.b~c%d", true},
        {"", false},             {"timezone utc", false},  {std::string(901, 't'), false},
    };
    LocalPush push;
    std::vector<bool> results;
    for (const Case& c : CASES) push.SubscribeAsync(c.topic, [&results](bool ok) { results.push_back(ok); });
    MainThread::Pump();
    ASSERT_EQ(results.size(), std::size(CASES));
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], CASES[i].ok) << CASES[i].topic;
    // Sorted by character code rather than by call order: '-' comes before '7', so timezone_utc-3
    // is ahead of timezone_utc7.
    EXPECT_EQ(push.SubscribedTopics(), (std::vector<std::string>{"a.b~c%d", "timezone_utc-3", "timezone_utc7"}));

    // Works without a result callback, and the list is already shorter before any pump.
    push.UnsubscribeAsync("timezone_utc7");
    EXPECT_EQ(push.SubscribedTopics(), (std::vector<std::string>{"a.b~c%d", "timezone_utc-3"}));
}

} // namespace
} // namespace sdk
