#pragma once

#include <optional>
#include <set>

#include "sdk/IPush.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Push messaging for play: Start() produces a fixed token; subscriptions to
// well-formed topics succeed and are kept in memory. No messages arrive.
class LocalPush : public IPush {
public:
    static constexpr const char* DEFAULT_TOKEN = "local-push-token";

    explicit LocalPush(std::string token = DEFAULT_TOKEN);

    void SetTokenReceived(std::function<void(std::string token)> handler) override;
    void SetMessageReceived(std::function<void(const PushMessage&)> handler) override;
    void SubscribeAsync(std::string_view topic, std::function<void(bool ok)> done = {}) override;
    void UnsubscribeAsync(std::string_view topic, std::function<void(bool ok)> done = {}) override;
    void Start() override;
    std::vector<std::string> SubscribedTopics() const override;

private:
    void DeliverToken();

    std::string token_;
    bool started_ = false;
    std::optional<std::string> knownToken_;
    std::function<void(std::string)> tokenHandler_;
    std::function<void(const PushMessage&)> messageHandler_;
    std::set<std::string> topics_;
    Lifetime lifetime_;
};

} // namespace sdk
