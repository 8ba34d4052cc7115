/*
 * Simulates the push service in memory: calls are recorded and subscriptions change at once, while
 * completions, tokens and messages are posted through lifetime_ for a later pump.
 */
#include "sdk/FakePush.h"

namespace sdk {

void FakePush::SetTokenReceived(std::function<void(std::string)> handler) {
    ++tokenHandlerSets;
    tokenHandler_ = std::move(handler);
}

void FakePush::SetMessageReceived(std::function<void(const PushMessage&)> handler) {
    ++messageHandlerSets;
    messageHandler_ = std::move(handler);
}

// A topic succeeds only if failAll is off, it is not listed as failing and its name is valid.
bool FakePush::Succeeds(std::string_view topic) const {
    return !failAll && failingTopics.find(topic) == failingTopics.end() && IsValidPushTopic(topic);
}

void FakePush::SubscribeAsync(std::string_view topic, std::function<void(bool)> done) {
    calls.push_back({Call::Kind::Subscribe, std::string(topic)});
    // The outcome is fixed at the call, so changing failAll before the pump does not alter what
    // done receives.
    const bool ok = Succeeds(topic);
    if (ok) topics_.insert(std::string(topic));
    if (done) lifetime_.Post([done = std::move(done), ok]() { done(ok); });
}

void FakePush::UnsubscribeAsync(std::string_view topic, std::function<void(bool)> done) {
    calls.push_back({Call::Kind::Unsubscribe, std::string(topic)});
    const bool ok = Succeeds(topic);
    if (ok) topics_.erase(std::string(topic));
    if (done) lifetime_.Post([done = std::move(done), ok]() { done(ok); });
}

std::vector<std::string> FakePush::SubscribedTopics() const {
    return std::vector<std::string>(topics_.begin(), topics_.end());
}

void FakePush::DeliverToken(std::string token) {
    lifetime_.Post([this, token = std::move(token)]() {
        // The handler is looked up when the post runs, so one set after DeliverToken still gets
        // the token.
        if (tokenHandler_) tokenHandler_(token);
    });
}

void FakePush::DeliverMessage(PushMessage message) {
    lifetime_.Post([this, message = std::move(message)]() {
        if (messageHandler_) messageHandler_(message);
    });
}

} // namespace sdk
