/*
 * Turns a fetched picture into a sprite that samples its pixels when drawn, and points a UI image
 * at that sprite by name. LoadInto gives the downloader a callback that holds a Ref to the image,
 * and goes through Show only when both the image and a non-empty picture are there.
 */
#include "frontend/DownloadedPicture.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "sdk/IImageDownload.h"

using namespace engine;

namespace picture {

std::string SpriteName(const std::string& url) { return "picture:" + url; }

void Show(Image& image, const std::string& url, const PixelImage& pic) {
  constexpr int PPU = 64;
  SpriteDef def;
  // At least one pixel a side, so the sprite never has a zero size; 128 pixels make 2 units.
  def.width = float(std::max(1, pic.Width())) / PPU;
  def.height = float(std::max(1, pic.Height())) / PPU;
  def.pivotX = 0.0f;
  def.pivotY = 0.0f;
  def.pixelsPerUnit = PPU;
  // Nearest-neighbour copy of the whole picture into whatever size is asked.
  def.draw = [pic](Painter& p, int wPx, int hPx) {
    // The lambda owns a copy of the picture, so drawing works after the caller's has gone.
    if (pic.Empty()) return;
    PixelImage& target = p.Target();
    for (int y = 0; y < hPx; ++y) {
      const int sy = std::min(pic.Height() - 1, y * pic.Height() / std::max(1, hPx));
      for (int x = 0; x < wPx; ++x) {
        const int sx = std::min(pic.Width() - 1, x * pic.Width() / std::max(1, wPx));
        target.Set(x, y, pic.Get(sx, sy));
      }
    }
  };
  const std::string name = SpriteName(url);
  SpriteLibrary::Register(name, std::move(def));
  image.SetSprite(name);
}

void LoadInto(Image* image, const std::string& url, bool useCache) {
  Ref<Image> target(image);
  sdk::ImageDownload().Load(url, useCache, [target, url](std::optional<PixelImage> pic) {
    Image* img = target.get();
    if (!img || !pic || pic->Empty()) return;
    Show(*img, url, *pic);
  });
}

}  // namespace picture
