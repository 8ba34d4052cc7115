/*
 * Serves pictures from local files and holds the installed download service. Load() takes a
 * picture from cache_ or has Read() decode it, using LocalPath() to turn the address into a path.
 * The file work happens inside the Load() call; only the answer is posted for later.
 */
#include "sdk/LocalImageDownload.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace sdk {

namespace {
std::shared_ptr<IImageDownload>& Slot() {
    static std::shared_ptr<IImageDownload> slot;
    return slot;
}
} // namespace

IImageDownload& ImageDownload() {
    if (!Slot()) Slot() = std::make_shared<LocalImageDownload>();
    return *Slot();
}

// A null service empties the slot, and the next ImageDownload() call builds a fresh local one.
// References obtained earlier do not keep the replaced service alive.
void InstallImageDownload(std::shared_ptr<IImageDownload> service) { Slot() = std::move(service); }

std::optional<std::string> LocalImageDownload::LocalPath(const std::string& url) {
    constexpr std::string_view FILE_SCHEME = "file://";
    if (url.empty()) return std::nullopt;
    if (url.rfind(FILE_SCHEME, 0) == 0) {
        std::string path = url.substr(FILE_SCHEME.size());
        if (path.empty()) return std::nullopt;
        return path;
    }
    // Any other scheme ("https://", "ftp://", ...) names something remote.
    if (url.find("://") != std::string::npos) return std::nullopt;
    return url;
}

std::optional<engine::PixelImage> LocalImageDownload::Read(const std::string& url) const {
    const std::optional<std::string> path = LocalPath(url);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    const std::uintmax_t bytes = std::filesystem::file_size(*path, ec);
    // The size limit is checked before decoding, so an oversized file is never handed to IMG_Load.
    if (ec || bytes == 0 || bytes > MAX_FILE_BYTES) return std::nullopt;
    SDL_Surface* surface = IMG_Load(path->c_str());
    if (!surface) return std::nullopt;
    const bool fits = surface->w > 0 && surface->h > 0 && surface->w <= MAX_SIDE && surface->h <= MAX_SIDE;
    engine::PixelImage image = fits ? engine::PixelImage::FromSurface(surface) : engine::PixelImage{};
    // Reached whether or not the picture fits, so the surface is released on both paths.
    SDL_FreeSurface(surface);
    if (image.Empty()) return std::nullopt;
    return image;
}

void LocalImageDownload::Load(const std::string& url, bool useCache,
                              std::function<void(std::optional<engine::PixelImage>)> done) {
    std::optional<engine::PixelImage> image;
    auto cached = cache_.find(url);
    if (useCache && cached != cache_.end()) {
        image = cached->second;
    } else {
        image = Read(url);
        // Failures are not cached, so a file that appears later can still load.
        if (image && useCache) cache_[url] = *image;
    }
    // The lambda is mutable so that the captured picture can be moved out to the callback.
    lifetime_.Post([image = std::move(image), done = std::move(done)]() mutable {
        if (done) done(std::move(image));
    });
}

} // namespace sdk
