#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"

namespace sdk {

// Loads a picture from an address. The answer comes at a later pump: the
// picture, or nothing when it could not be had. With `useCache`, an address
// loaded before answers from memory. Main thread only.
class IImageDownload {
public:
    virtual ~IImageDownload() = default;
    virtual void Load(const std::string& url, bool useCache,
                      std::function<void(std::optional<engine::PixelImage>)> done) = 0;
};

// The installed downloader; a local one until something is installed. A null
// pointer puts the local one back.
IImageDownload& ImageDownload();
void InstallImageDownload(std::shared_ptr<IImageDownload> service);

} // namespace sdk
