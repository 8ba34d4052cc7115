/*
 * Writes tilesets to temporary PNG files and reads them back to check where each sprite landed.
 * Solid-coloured sprites are registered in the sprite library first, so one pixel is enough to
 * tell which sprite fills a cell. Requests that cannot give a sheet must return false and leave a
 * reason in the error string.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tileset.h"

namespace engine {
namespace {

// The process id in the folder name keeps test runs going on at the same time from overwriting
// each other's files.
std::filesystem::path TempFile(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tamso_tileset_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

SpriteDef Solid(Color32 c, float w = 1.0f, float h = 1.0f) {
  SpriteDef def;
  def.width = w;
  def.height = h;
  def.draw = [c](Painter& p, int wPx, int hPx) { p.FillRect(0, 0, float(wPx), float(hPx), c); };
  return def;
}

PixelImage Load(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  PixelImage img = PixelImage::FromSurface(s);
  if (s) SDL_FreeSurface(s);
  return img;
}

TEST(TilesetTest, EachSpriteFillsItsCellInOrder) {
  SpriteLibrary::Register("test_tile_red", Solid(Color32::Hex(0xFF0000)));
  SpriteLibrary::Register("test_tile_blue", Solid(Color32::Hex(0x0000FF)));
  SpriteLibrary::Register("test_tile_wide", Solid(Color32::Hex(0x00FF00), 2.0f, 1.0f));
  auto file = TempFile("order.png");
  std::string error;
  testing::internal::CaptureStderr();
  // Cells of 32 pixels in 2 columns: four names fill two rows, hence 64 by 64. Tile i sits at
  // column i % 2, row i / 2. An unknown name keeps its cell and does not make the call fail.
  ASSERT_TRUE(WriteTileset(file, {"test_tile_red", "test_tile_blue", "test_tile_wide", "test_tile_missing"}, 32, 2,
                           &error))
      << error;
  std::string log = testing::internal::GetCapturedStderr();
  PixelImage sheet = Load(file);
  ASSERT_EQ(sheet.Width(), 64);
  ASSERT_EQ(sheet.Height(), 64);
  // The wide sprite shrinks to 32 by 16 to fit its cell. It covers rows 48 to 63 and leaves rows
  // 32 to 47 transparent, which the probes at y 40 and 60 tell apart.
  struct Case { int x, y; Color32 expected; } cases[] = {
      {0, 0, Color32::Hex(0xFF0000)},   {31, 31, Color32::Hex(0xFF0000)},  // tile 0
      {32, 0, Color32::Hex(0x0000FF)},  {63, 31, Color32::Hex(0x0000FF)},  // tile 1
      {16, 40, Color32{0, 0, 0, 0}},    {16, 60, Color32::Hex(0x00FF00)},  // tile 2: 2:1, at the cell's floor
      {32, 32, Color32::Hex(0xFF00FF)},                                   // tile 3: unknown, checker
  };
  for (const Case& c : cases) EXPECT_EQ(sheet.Get(c.x, c.y), c.expected) << c.x << "," << c.y;
  EXPECT_NE(log.find("test_tile_missing"), std::string::npos) << log;
}

TEST(TilesetTest, BadRequestsFailWithReason) {
  std::string error;
  EXPECT_FALSE(WriteTileset(TempFile("none.png"), {}, 32, 8, &error));
  EXPECT_FALSE(error.empty());
  // Cleared so that the next check cannot pass on the text left by the first failure.
  error.clear();
  SpriteLibrary::Register("test_tile_any", Solid(Color32::Hex(0xFFFFFF)));
  EXPECT_FALSE(WriteTileset(TempFile("zero.png"), {"test_tile_any"}, 0, 8, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
