/*
 * Keeps a process-wide table of sprite definitions and draws their images on demand. Register
 * stores a definition with an empty image, and Get has Generate fill it on first use, or hands out
 * the shared checker for an unknown name. Table access takes the one mutex in Library. Render
 * copies the definition out and draws a separate image without touching the cache.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace engine {

namespace {

// generated tells whether sprite.image matches def; Register clears it and Generate sets it.
struct Entry {
  SpriteDef def;
  Sprite sprite;
  bool generated = false;
};

// The mutex is recursive because Generate runs a sprite's drawing function under the lock, and
// that function may itself call the library on the same thread. Entries sit behind unique_ptr, so
// their addresses hold while the map grows.
struct Library {
  std::recursive_mutex mutex;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries;
  std::set<std::string, std::less<>> reported;
  bool pixelsEnabled = true;
  std::unique_ptr<Entry> placeholder;
};

// Built on first use, so registrations made during static initialisation work in whatever order
// they run.
Library& Lib() {
  static Library library;
  return library;
}

void DrawChecker(Painter& painter, int wPx, int hPx) {
  const Color32 magenta = Color32::Hex(0xFF00FF), black = Color32::Hex(0x000000);
  // A quarter of the shorter side, at least 1 pixel: 32 x 32 gives 8-pixel cells, four to a row.
  int cell = std::max(1, std::min(wPx, hPx) / 4);
  for (int y = 0; y < hPx; y += cell) {
    for (int x = 0; x < wPx; x += cell) {
      bool odd = ((x / cell) + (y / cell)) % 2 == 1;
      painter.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(cell),
                       static_cast<float>(cell), odd ? black : magenta);
    }
  }
}

PixelImage Draw(const SpriteDef& def, const std::string& name, int wPx, int hPx) {
  PixelImage image(wPx, hPx);
  if (!def.draw) return image;
  Painter painter(image);
  try {
    def.draw(painter, wPx, hPx);
  } catch (const std::exception& e) {
    std::cerr << "sprite '" << name << "': drawing failed: " << e.what() << "\n";
    // Wipes what was drawn before the exception, and a fresh Painter keeps the failed one's state
    // out of the checker.
    image.Fill(Color32{0, 0, 0, 0});
    Painter fallback(image);
    DrawChecker(fallback, wPx, hPx);
  }
  return image;
}

// Brings an entry's image up to date with the pixel switch. Called under the lock.
void Generate(Library& lib, Entry& entry) {
  // With pixels off the entry stays ungenerated, so the first Get after switching them on draws
  // it. Switching off does not drop images already drawn.
  if (entry.generated || !lib.pixelsEnabled) return;
  entry.sprite.image = Draw(entry.def, entry.sprite.name, SpriteLibrary::PixelWidth(entry.def),
                            SpriteLibrary::PixelHeight(entry.def));
  entry.generated = true;
}

void FillSprite(Sprite& sprite, const std::string& name, const SpriteDef& def) {
  sprite.name = name;
  sprite.width = def.width;
  sprite.height = def.height;
  sprite.pivotX = def.pivotX;
  sprite.pivotY = def.pivotY;
  sprite.pixelsPerUnit = def.pixelsPerUnit;
  sprite.image = PixelImage();
}

// Lives outside entries, so Has and Names do not show it. Call it under the lock, since it may
// create the entry.
Entry& PlaceholderEntry(Library& lib) {
  if (!lib.placeholder) {
    lib.placeholder = std::make_unique<Entry>();
    lib.placeholder->def = SpriteDef{1.0f, 1.0f, 0.5f, 0.5f, DrawChecker, 32};
    FillSprite(lib.placeholder->sprite, "missing", lib.placeholder->def);
  }
  return *lib.placeholder;
}

}  // namespace

int SpriteLibrary::PixelWidth(const SpriteDef& def) {
  // 1.5 units at 64 pixels per unit give 96. A zero or negative width still gives 1, so the image
  // is not empty.
  return std::max(1, static_cast<int>(std::lround(std::max(0.0f, def.width) * std::max(1, def.pixelsPerUnit))));
}

int SpriteLibrary::PixelHeight(const SpriteDef& def) {
  return std::max(1, static_cast<int>(std::lround(std::max(0.0f, def.height) * std::max(1, def.pixelsPerUnit))));
}

void SpriteLibrary::Register(std::string name, SpriteDef def) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto it = lib.entries.find(name);
  // An existing Entry is reused, not replaced, because earlier Get calls have handed out pointers
  // into it.
  if (it == lib.entries.end()) it = lib.entries.emplace(name, std::make_unique<Entry>()).first;
  Entry& entry = *it->second;
  entry.def = std::move(def);
  entry.generated = false;
  FillSprite(entry.sprite, name, entry.def);
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto it = lib.entries.find(name);
  if (it == lib.entries.end()) {
    // insert reports true only for a name not yet in the set, which limits the message to once per
    // name.
    if (lib.reported.insert(std::string(name)).second) {
      std::cerr << "sprite '" << name << "' is not registered; drawing a placeholder\n";
    }
    Entry& placeholder = PlaceholderEntry(lib);
    Generate(lib, placeholder);
    return &placeholder.sprite;
  }
  Generate(lib, *it->second);
  return &it->second->sprite;
}

const Sprite* SpriteLibrary::Placeholder() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  Entry& placeholder = PlaceholderEntry(lib);
  Generate(lib, placeholder);
  return &placeholder.sprite;
}

bool SpriteLibrary::Has(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  return lib.entries.find(name) != lib.entries.end();
}

std::vector<std::string> SpriteLibrary::Names() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  std::vector<std::string> names;
  names.reserve(lib.entries.size());
  for (const auto& [name, entry] : lib.entries) names.push_back(name);
  return names;
}

void SpriteLibrary::SetPixelsEnabled(bool enabled) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.pixelsEnabled = enabled;
}

bool SpriteLibrary::PixelsEnabled() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  return lib.pixelsEnabled;
}

PixelImage SpriteLibrary::Render(std::string_view name, int wPx, int hPx) {
  SpriteDef def;
  std::string key(name);
  {
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    auto it = lib.entries.find(name);
    // The definition is copied so that drawing can run after the lock is released, even if the
    // name is registered again meanwhile. This path ignores the pixel switch and does not report
    // unknown names.
    def = it != lib.entries.end() ? it->second->def : PlaceholderEntry(lib).def;
  }
  return Draw(def, key, std::max(1, wPx), std::max(1, hPx));
}

}  // namespace engine
