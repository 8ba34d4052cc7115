// The tileset images the level files show in Tiled are the game's own tiles:
// the committed pictures match what the drawing code makes now.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "art/GameArt.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/content/tiled_test_files.h"

namespace {
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(LevelTilesets, CommittedTilesetsMatchTheDrawingCode) {
  tiledtest::TempDir dir;
  bool pixels = engine::SpriteLibrary::PixelsEnabled();
  engine::SpriteLibrary::SetPixelsEnabled(true);
  std::string error;
  ASSERT_TRUE(WriteGameTilesets(dir.Path(), &error)) << error;
  engine::SpriteLibrary::SetPixelsEnabled(pixels);
  for (const std::string& suffix : TileThemeSuffixes()) {
    std::string name = "tiles_" + suffix + ".png";
    std::string committed = Bytes(engine::Resources::AssetPath("LevelObject/" + name));
    EXPECT_FALSE(committed.empty()) << name << " is missing";
    EXPECT_TRUE(committed == Bytes(dir.Path() / name))
        << name << " is out of date: rewrite it with tools/write_tilesets (see the file's header)";
  }
}
