/*
 * Checks the registered art by drawing it and reading pixels back, so no reference pictures are
 * needed. Each test registers the art it needs or calls a function that must work by itself, and
 * the sprites are then fetched by name from the one shared library. The lists of themes and
 * backgrounds come from the art code, so a new entry is tested without a change here. Thresholds
 * on alpha and colour stand in for what a player would notice: an empty sprite, a visible seam, a
 * bright pit.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "art/GameArt.h"
#include "art/GameContent.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"

using engine::Color32;
using engine::PixelImage;
using engine::Sprite;
using engine::SpriteLibrary;

namespace {

TEST(GameArtTest, EverySpriteGeneratesAtItsSizeWithVisiblePixels) {
  RegisterGameContent({});  // with pixels, whatever an earlier test asked for
  auto names = SpriteLibrary::Names();
  // Capture starts after registration, so only what is printed while the sprites are fetched and
  // examined counts against the test.
  testing::internal::CaptureStderr();
  for (const std::string& name : names) {
    if (name.rfind("test_", 0) == 0) continue;  // other tests' sprites
    const Sprite* s = SpriteLibrary::Get(name);
    ASSERT_EQ(s->name, name);
    ASSERT_FALSE(s->image.Empty()) << name;
    // Pixel size is world size times density: 1.5 units at 32 pixels per unit must give 48.
    // Rounding absorbs a float product that lands just under the whole number.
    EXPECT_EQ(s->image.Width(), static_cast<int>(std::lround(s->width * s->pixelsPerUnit))) << name;
    EXPECT_EQ(s->image.Height(), static_cast<int>(std::lround(s->height * s->pixelsPerUnit))) << name;
    int visible = 0, magenta = 0;
    for (const Color32& c : s->image.Pixels()) {
      visible += c.a > 40;
      magenta += c == Color32::Hex(0xFF00FF);
    }
    // More than a fiftieth of the pixels must be visible and less than a quarter pure magenta: for
    // a 32 by 32 sprite, at least 21 visible and at most 255 magenta.
    EXPECT_GT(visible, static_cast<int>(s->image.Pixels().size() / 50)) << name << " is nearly empty";
    EXPECT_LT(magenta, static_cast<int>(s->image.Pixels().size() / 4)) << name << " looks like the placeholder";
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "drawing reported a problem";
}

TEST(GameArtTest, NamesTheGameAsksForAreRegistered) {
  RegisterGameArt();
  size_t count = SpriteLibrary::Names().size();
  RegisterGameArt();
  EXPECT_EQ(SpriteLibrary::Names().size(), count) << "registering twice adds nothing";

  std::vector<std::string> required = {"coin", "star", "mushroom", "fire_flower", "shield_bubble", "magnet",
                                       "fireball", "flag_pole", "flag", "castle", "walker_walk1", "walker_walk2",
                                       "walker_flat", "turtle_walk1", "turtle_walk2", "turtle_shell", "ui_button",
                                       "ui_panel", "ui_slider_background", "ui_slider_fill", "ui_slider_handle",
                                       "ui_logo_mainMenu", "ui_loading_background", "backdrop_boss",
                                       "backdrop_underwater", "backdrop_hidden", "backdrop_sky"};
  // Nine poses in three forms make 27 required names. Each pose must also be in the art code's own
  // list, though that list may hold more.
  for (const char* pose : {"idle", "run1", "run2", "run3", "jump", "sit", "swim1", "swim2", "die"}) {
    for (const char* form : {"small", "big", "fire"}) required.push_back(std::string("tamso_") + form + "_" + pose);
    EXPECT_NE(std::find(HeroPoses().begin(), HeroPoses().end(), pose), HeroPoses().end()) << pose;
  }
  struct HeroCase { bool big, fire; const char* name; } heroes[] = {
      {false, false, "tamso_small_jump"}, {true, false, "tamso_big_jump"},
      {true, true, "tamso_fire_jump"},    {false, true, "tamso_fire_jump"},  // fire power is always big
  };
  for (const HeroCase& h : heroes) EXPECT_EQ(HeroSpriteName(h.big, h.fire, "jump"), h.name);
  for (const char* c : {"left", "right", "down", "jump", "shoot", "pause"}) {
    required.push_back(std::string("ui_control_") + c);
    required.push_back(std::string("ui_control_") + c + "_pressed");
  }
  // These names are a prefix joined to a theme or background key, so a key added to either list
  // needs its full set of sprites.
  for (const std::string& s : TileThemeSuffixes()) {
    for (const std::string& tile : GameTileNames(s)) required.push_back(tile);
    required.push_back("platform_" + s);
  }
  for (const std::string& k : BackgroundKeys()) {
    for (const char* layer : {"bg_sky_", "bg_far_", "bg_near_", "bg_clouds_"}) required.push_back(layer + k);
  }
  // A missing name does not stop the loop, so one run reports all of them.
  for (const std::string& name : required) EXPECT_TRUE(SpriteLibrary::Has(name)) << name;
}

TEST(GameArtTest, BackgroundLayersJoinWithoutASeam) {
  RegisterGameArt();
  for (const std::string& k : BackgroundKeys()) {
    // The sky layer is left out; the three layers here are the ones held to a matching edge.
    for (const char* layer : {"bg_far_", "bg_near_", "bg_clouds_"}) {
      const Sprite* s = SpriteLibrary::Get(layer + k);
      const PixelImage& img = s->image;
      EXPECT_NEAR(s->width, BACKGROUND_WIDTH, 1e-4f);
      // The last column must run on into the first one of the next copy.
      int mismatched = 0;
      for (int y = 0; y < img.Height(); ++y) {
        Color32 a = img.Get(img.Width() - 1, y), b = img.Get(0, y);
        // Only alpha and green are compared, and a row counts as broken when either jumps by more
        // than 100 of 255. Up to three such rows are tolerated, so a fine detail crossing the edge
        // does not fail the test.
        if (std::abs(a.a - b.a) > 100 || std::abs(a.g - b.g) > 100) ++mismatched;
      }
      EXPECT_LE(mismatched, 3) << layer << k;
    }
  }
}

// Below the ground line (y = -3, the near layer centred on y = 0) the near
// layer is one dark shade from edge to edge: a pit in the ground shows a hole,
// with no hill colour and no tree standing in it.
TEST(GameArtTest, PitsShowADarkHoleBehindThem) {
  RegisterGameArt();
  for (const std::string& k : BackgroundKeys()) {
    const Sprite* s = SpriteLibrary::Get("bg_near_" + k);
    const PixelImage& img = s->image;
    // Rows count down from the top edge, which lies half the height above y = 0. A layer 12 units
    // high at 32 pixels per unit has its ground line at (6 + 3) * 32 = 288, and the extra row
    // starts the check at 289, clear of the edge itself.
    const int groundRow = static_cast<int>(std::ceil((s->height / 2 + 3) * s->pixelsPerUnit)) + 1;
    int bright = 0, uneven = 0;
    for (int y = groundRow; y < img.Height(); ++y) {
      const Color32 first = img.Get(0, y);
      for (int x = 0; x < img.Width(); ++x) {
        const Color32 c = img.Get(x, y);
        bright += c.a < 250 || std::max({c.r, c.g, c.b}) > 110;
        // Each pixel is measured against the first of its own row, with the three channel
        // differences summed. The shade may therefore change from row to row, but not along one.
        uneven += std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 6;
      }
    }
    EXPECT_EQ(bright, 0) << k << ": light or see-through pixels below the ground line";
    EXPECT_EQ(uneven, 0) << k << ": shapes below the ground line";
  }
}

TEST(GameArtTest, ThemeNumbersChooseTilesAndBackgrounds) {
  // Tiles and background are chosen separately: 7, 11 and 12 share the castle tiles but differ in
  // background. The numbers 0 and 42 show the fallback, spring for both.
  struct Case { int theme; const char* tiles; const char* background; } cases[] = {
      {5, "winter", "winter"},   {6, "spring", "spring"},   {7, "castle", "spring"}, {9, "dungeon", "dungeon"},
      {10, "desert", "desert"}, {11, "castle", "ghost"},   {12, "castle", "wedding"}, {13, "noel", "noel"},
      {0, "spring", "spring"},  {42, "spring", "spring"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TileThemeSuffix(c.theme), c.tiles) << c.theme;
    EXPECT_EQ(BackgroundKey(c.theme), c.background) << c.theme;
  }
}

TEST(GameArtTest, TilesetsAreWrittenForEveryThemeInTileOrder) {
  // Neither this folder nor its parent is created here, so the writer has to make the whole path.
  // The process id keeps parallel runs apart.
  auto dir = std::filesystem::temp_directory_path() / ("tamso_tilesets_" + std::to_string(::getpid())) / "nested";
  std::string error;
  ASSERT_TRUE(WriteGameTilesets(dir, &error)) << error;
  for (const std::string& s : TileThemeSuffixes()) {
    auto file = dir / ("tiles_" + s + ".png");
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    ASSERT_NE(surface, nullptr) << file << ": " << IMG_GetError();
    PixelImage sheet = PixelImage::FromSurface(surface);
    SDL_FreeSurface(surface);
    EXPECT_EQ(sheet.Width(), 8 * 32);
    // Eight cells to a row, with the row count rounded up: 17 tiles would need (17 + 7) / 8 = 3
    // rows, 96 pixels.
    EXPECT_EQ(sheet.Height(), (TILE_COUNT + 7) / 8 * 32);
    // The brick cell holds the brick sprite drawn at tile size.
    PixelImage brick = SpriteLibrary::Render("brick_" + s, 32, 32);
    // The index runs left to right, then down: a tile numbered 10 would sit in column 2 of row 1,
    // at pixel 64, 32. Sampling two points inside the cell catches a sheet written in another
    // order.
    int ox = (TILE_BRICK % 8) * 32, oy = (TILE_BRICK / 8) * 32;
    EXPECT_EQ(sheet.Get(ox + 10, oy + 8), brick.Get(10, 8)) << s;
    EXPECT_EQ(sheet.Get(ox + 20, oy + 24), brick.Get(20, 24)) << s;
  }
  // Folders cannot be created under /proc, whatever rights the test runs with, so this path forces
  // the failure branch.
  EXPECT_FALSE(WriteGameTilesets("/proc/no_such_place/tiles", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
