// Writes the tileset images the level files use (assets/LevelObject/tiles_<theme>.png).
// Build against the game's objects and run from the repository root:
//   tools/write_tilesets [dir]
#include <cstdio>
#include <string>

#include "core/GameArt.h"
#include "engine/render/SpriteLibrary.h"

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : "assets/LevelObject";
  engine::SpriteLibrary::SetPixelsEnabled(true);
  std::string error;
  if (!WriteGameTilesets(dir, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("tilesets written to %s\n", dir.c_str());
  return 0;
}
