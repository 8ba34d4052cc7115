#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    std::string notificationTitle;
    std::string notificationBody;
};

// Push messaging: a device token, incoming messages and topic subscriptions.
// Handlers and completions run on the main thread at a later pump.
class IPush {
public:
    virtual ~IPush() = default;

    // A handler set after a token is known gets that token at the next pump.
    virtual void SetTokenReceived(std::function<void(std::string token)> handler) = 0;
    virtual void SetMessageReceived(std::function<void(const PushMessage&)> handler) = 0;

    virtual void SubscribeAsync(std::string_view topic, std::function<void(bool ok)> done = {}) = 0;
    virtual void UnsubscribeAsync(std::string_view topic, std::function<void(bool ok)> done = {}) = 0;

    // Starts the service; a token follows.
    virtual void Start() = 0;

    // Topics subscribed so far, sorted.
    virtual std::vector<std::string> SubscribedTopics() const = 0;
};

// Topic names the push service accepts: 1 to 900 of letters, digits and -_.~%
bool IsValidPushTopic(std::string_view topic);

} // namespace sdk
