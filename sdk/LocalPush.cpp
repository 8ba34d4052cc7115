/*
 * Simulates a push service in memory with a fixed token and a set of topic names. Token and
 * completion callbacks go through Lifetime posts, so they do not run inside the call that causes
 * them. The token becomes known at the pump after Start, and a handler set later than that still
 * receives it.
 */
#include "sdk/LocalPush.h"

namespace sdk {

bool IsValidPushTopic(std::string_view topic) {
    // The length is in bytes: 900 passes and 901 does not.
    if (topic.empty() || topic.size() > 900) return false;
    for (char c : topic) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
        if (!ok) return false;
    }
    return true;
}

LocalPush::LocalPush(std::string token) : token_(std::move(token)) {}

void LocalPush::SetTokenReceived(std::function<void(std::string)> handler) {
    tokenHandler_ = std::move(handler);
    // Before the token is known nothing is posted, because the work queued by Start uses whichever
    // handler is set when it runs.
    if (knownToken_) DeliverToken();
}

void LocalPush::SetMessageReceived(std::function<void(const PushMessage&)> handler) {
    messageHandler_ = std::move(handler);
}

void LocalPush::Start() {
    if (started_) return;
    started_ = true;
    lifetime_.Post([this]() {
        knownToken_ = token_;
        if (tokenHandler_) tokenHandler_(*knownToken_);
    });
}

void LocalPush::DeliverToken() {
    lifetime_.Post([this]() {
        if (tokenHandler_ && knownToken_) tokenHandler_(*knownToken_);
    });
}

void LocalPush::SubscribeAsync(std::string_view topic, std::function<void(bool)> done) {
    const bool ok = IsValidPushTopic(topic);
    if (ok) topics_.insert(std::string(topic));
    // The topic set has already changed by now; only the callback waits for the pump.
    if (done) lifetime_.Post([done = std::move(done), ok]() { done(ok); });
}

void LocalPush::UnsubscribeAsync(std::string_view topic, std::function<void(bool)> done) {
    const bool ok = IsValidPushTopic(topic);
    // Erasing a valid topic that was not subscribed does nothing and still reports true.
    if (ok) topics_.erase(std::string(topic));
    if (done) lifetime_.Post([done = std::move(done), ok]() { done(ok); });
}

std::vector<std::string> LocalPush::SubscribedTopics() const {
    return std::vector<std::string>(topics_.begin(), topics_.end());
}

} // namespace sdk
