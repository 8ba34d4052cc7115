#pragma once

#include <cstdint>
#include <map>

#include "sdk/IImageDownload.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Picture loading for play: local files only, never the network. The address
// is a "file://" link or a plain path; other schemes fail. Files over the size
// limit, or pictures wider or taller than the side limit, fail too.
class LocalImageDownload : public IImageDownload {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 2 * 1024 * 1024;
    static constexpr int MAX_SIDE = 1024;

    void Load(const std::string& url, bool useCache,
              std::function<void(std::optional<engine::PixelImage>)> done) override;

    // The local path an address names, or nothing when it is not a local file.
    static std::optional<std::string> LocalPath(const std::string& url);

private:
    std::optional<engine::PixelImage> Read(const std::string& url) const;

    std::map<std::string, engine::PixelImage> cache_;
    Lifetime lifetime_;
};

} // namespace sdk
