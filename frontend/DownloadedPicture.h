#pragma once
// Pictures fetched through the image downloader, shown in UI images: each
// picture becomes a sprite of the whole picture with its pivot at the
// lower-left corner, named after its address.
#include <string>

#include "engine/render/PixelImage.h"

namespace engine {
class Image;
}

namespace picture {

// The sprite name a picture from this address is registered under.
std::string SpriteName(const std::string& url);
// Registers (or replaces) the sprite of a picture and shows it in `image`.
void Show(engine::Image& image, const std::string& url, const engine::PixelImage& picture);
// Loads the picture at `url` through the installed downloader and shows it in
// `image` when it arrives; a failed load leaves the image as it was, and so
// does an image destroyed before the answer.
void LoadInto(engine::Image* image, const std::string& url, bool useCache);

}  // namespace picture
