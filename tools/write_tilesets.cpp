// Writes the tileset images the level files use (assets/LevelObject/tiles_<theme>.png).
// After the tile art changes, build the game (build/), then from the repository root:
//   g++ -std=c++20 -I. tools/write_tilesets.cpp $(find build/CMakeFiles/tamso_engine.dir \
//       build/CMakeFiles/tamso_sdk.dir build/CMakeFiles/tamso_game.dir -name '*.o') \
//       $(pkg-config --libs sdl2 SDL2_ttf SDL2_image SDL2_mixer) -lbox2d -lsqlite3 -lpthread \
//       -o build/write_tilesets && build/write_tilesets assets/LevelObject
#include <cstdio>
#include <string>

#include "art/GameArt.h"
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
