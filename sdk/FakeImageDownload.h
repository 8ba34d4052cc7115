#pragma once

#include <map>
#include <vector>

#include "sdk/IImageDownload.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Picture loading for tests: the pictures are scripted by address; any other
// address fails. Answers come at the next pump; every call is recorded.
class FakeImageDownload : public IImageDownload {
public:
    struct Call {
        std::string url;
        bool useCache = false;
    };

    std::map<std::string, engine::PixelImage> pictures;
    std::vector<Call> calls;

    void Load(const std::string& url, bool useCache,
              std::function<void(std::optional<engine::PixelImage>)> done) override {
        calls.push_back({url, useCache});
        std::optional<engine::PixelImage> image;
        if (auto it = pictures.find(url); it != pictures.end()) image = it->second;
        lifetime_.Post([image = std::move(image), done = std::move(done)]() mutable {
            if (done) done(std::move(image));
        });
    }

private:
    Lifetime lifetime_;
};

} // namespace sdk
