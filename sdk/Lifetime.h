#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "sdk/MainThread.h"

namespace sdk {

// Lets a service post callbacks that touch itself without outliving it: the
// posted work is skipped when the service has been destroyed (for example
// replaced in the registry) before the next pump.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    void Post(std::function<void()> work) const {
        MainThread::Post([alive = std::weak_ptr<char>(token_), work = std::move(work)]() {
            if (alive.lock()) work();
        });
    }

private:
    std::shared_ptr<char> token_;
};

} // namespace sdk
