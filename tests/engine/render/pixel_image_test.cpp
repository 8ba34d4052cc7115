/*
 * Checks how an image blends colours, treats coordinates outside its area, and saves itself as
 * PNG. The saving tests write real files to a temporary directory and read them back through
 * SDL_image, so the encoder is judged by a separate decoder.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/PixelImage.h"

namespace engine {
namespace {

// The process id keeps test processes running at the same time out of each other's files. Repeated
// calls in one process give the same directory.
std::filesystem::path TempDir() {
  auto dir = std::filesystem::temp_directory_path() / ("tamso_pixel_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(PixelImageTest, BlendOverTransparentKeepsColourWithPartialAlpha) {
  PixelImage img(1, 1);
  // Mixing with the transparent pixel's black would darken the colour; red must stay 0x33 while
  // alpha alone takes the half strength.
  img.Blend(0, 0, Color32::Hex(0x3366FF), 0.5f);
  Color32 c = img.Get(0, 0);
  EXPECT_EQ(c.r, 0x33);
  EXPECT_EQ(c.b, 0xFF);
  EXPECT_NEAR(c.a, 128, 1);
  img.Blend(0, 0, Color32::Hex(0xFF0000), 1.0f);
  EXPECT_EQ(img.Get(0, 0), Color32::Hex(0xFF0000));
}

TEST(PixelImageTest, OutOfRangeAccessIsHarmless) {
  PixelImage img(2, 2, Color32::Hex(0x123456));
  img.Set(-1, 0, Color32::Hex(0xFFFFFF));
  img.Set(2, 2, Color32::Hex(0xFFFFFF));
  // Reading outside gives transparent black, not the image's fill colour.
  EXPECT_EQ(img.Get(5, 5), (Color32{0, 0, 0, 0}));
  for (const Color32& c : img.Pixels()) EXPECT_EQ(c, Color32::Hex(0x123456));
}

TEST(PixelImageTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  PixelImage img(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Alpha runs from 40 to 200, so each pixel is partly transparent, and colour values
      // multiplied by alpha on the way would not come back equal.
      img.Set(x, y, Color32{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 80), 7, static_cast<uint8_t>(40 + x * 40)});
    }
  }
  auto file = TempDir() / "roundtrip.png";
  std::string error;
  ASSERT_TRUE(img.SavePng(file, &error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  PixelImage back = PixelImage::FromSurface(loaded);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  EXPECT_EQ(back.Pixels(), img.Pixels());
}

TEST(PixelImageTest, SaveFailuresAreReportedWithTheFileName) {
  std::string error;
  PixelImage img(2, 2);
  auto missing = TempDir() / "no_such_dir" / "x.png";
  EXPECT_FALSE(img.SavePng(missing, &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
  // Cleared so that the text found next must come from the second failure.
  error.clear();
  EXPECT_FALSE(PixelImage().SavePng(TempDir() / "empty.png", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(PixelImage().ToSurface(), nullptr);
}

}  // namespace
}  // namespace engine
