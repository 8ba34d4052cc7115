#pragma once

#include <set>

#include "sdk/IPush.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Push messaging for tests: the test delivers tokens and messages and scripts
// which subscribe and unsubscribe calls fail; every call is recorded.
class FakePush : public IPush {
public:
    struct Call {
        enum class Kind { Subscribe, Unsubscribe };
        Kind kind;
        std::string topic;
        bool operator==(const Call&) const = default;
    };

    void SetTokenReceived(std::function<void(std::string token)> handler) override;
    void SetMessageReceived(std::function<void(const PushMessage&)> handler) override;
    void SubscribeAsync(std::string_view topic, std::function<void(bool ok)> done = {}) override;
    void UnsubscribeAsync(std::string_view topic, std::function<void(bool ok)> done = {}) override;
    void Start() override { ++startCalls; }
    std::vector<std::string> SubscribedTopics() const override;

    // Hands a token or a message to the current handler at the next pump.
    void DeliverToken(std::string token);
    void DeliverMessage(PushMessage message);

    // Scripted outcomes: everything fails while `failAll` is set; topics in
    // `failingTopics` always fail. A failed call changes no subscription.
    bool failAll = false;
    std::set<std::string, std::less<>> failingTopics;

    std::vector<Call> calls;
    int startCalls = 0;
    int tokenHandlerSets = 0;
    int messageHandlerSets = 0;
    bool HasTokenHandler() const { return static_cast<bool>(tokenHandler_); }

private:
    bool Succeeds(std::string_view topic) const;

    std::function<void(std::string)> tokenHandler_;
    std::function<void(const PushMessage&)> messageHandler_;
    std::set<std::string> topics_;
    Lifetime lifetime_;
};

} // namespace sdk
