/*
 * Sets the pixel and sample switches, runs both registrations, then gives the renderer a lookup
 * from sprite name to pixel data. That lookup converts a sprite the first time its name is asked
 * for and answers from a locked cache afterwards.
 */
#include "art/GameContent.h"

#include <map>
#include <mutex>
#include <string>

#include "art/GameArt.h"
#include "art/GameSounds.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSource.h"

using namespace engine;

namespace {

// The renderer's view of a generated sprite, packed once on first use.
const SpriteData* Bridge(std::string_view name) {
  static std::mutex m;
  static std::map<std::string, SpriteData, std::less<>> cache;
  static std::map<std::string, std::vector<uint32_t>, std::less<>> pixels;
  std::lock_guard lock(m);
  if (auto it = cache.find(name); it != cache.end()) return &it->second;
  // A miss is not cached, so a name registered later can still be found.
  if (!SpriteLibrary::Has(name)) return nullptr;
  const Sprite* s = SpriteLibrary::Get(name);
  SpriteData d;
  d.name = std::string(name);
  d.worldWidth = s->width;
  d.worldHeight = s->height;
  d.pivotX = s->pivotX;
  d.pivotY = s->pivotY;
  if (!s->image.Empty()) {
    // The vector lives in a static map because rgba points into it; map nodes keep their address
    // as others are added.
    auto& px = pixels[d.name];
    px.reserve(s->image.Pixels().size());
    // Red goes in the top byte: (255, 128, 0, 255) becomes 0xFF8000FF.
    for (const Color32& c : s->image.Pixels())
      px.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | uint32_t(c.a));
    d.pxWidth = s->image.Width();
    d.pxHeight = s->image.Height();
    d.rgba = px.data();
  }
  return &cache.emplace(d.name, std::move(d)).first->second;
}

}  // namespace

void RegisterGameContent(const GameContentOptions& options) {
  SpriteLibrary::SetPixelsEnabled(options.pixels);
  ClipLibrary::SetSamplesEnabled(options.samples);
  RegisterGameArt();
  RegisterGameSounds();
  SetSpriteProvider(Bridge);
}
