// The tilemap renderer: a whole tile layer as one renderer that draws the
// same pixels as a sprite renderer per tile would, culled to the view.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Tiles whose every pixel differs, so a flip or a shifted edge shows; one of
// them taller than its cell and standing on its foot.
void InstallTiles() {
  static std::vector<uint32_t> ramp = [] {
    std::vector<uint32_t> px(8 * 8);
    for (int i = 0; i < 64; ++i) px[size_t(i)] = (uint32_t(i * 4) << 24) | (uint32_t(255 - i * 3) << 16) | 0x4000FFu;
    return px;
  }();
  static std::vector<uint32_t> tall(8 * 16, 0x2020C0FFu);
  static const std::map<std::string, SpriteData, std::less<>> sprites = {
      {"ramp", {"ramp", 1, 1, 0.5f, 0.5f, 8, 8, ramp.data()}},
      {"tree", {"tree", 1, 2, 0.5f, 0.25f, 8, 16, tall.data()}},
  };
  SetSpriteProvider([](std::string_view name) -> const SpriteData* {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
  });
}

// A 40 x 6 layer: a floor with pits, flipped tiles, and trees.
struct Cell {
  int col, row;
  const char* sprite;
  bool flipX, flipY;
};
std::vector<Cell> Layout() {
  std::vector<Cell> cells;
  for (int c = 0; c < 40; ++c) {
    if (c % 9 == 7) continue;
    cells.push_back({c, 5, "ramp", c % 3 == 1, false});
    cells.push_back({c, 4, "ramp", false, c % 4 == 2});
    if (c % 6 == 0) cells.push_back({c, 3, "tree", c % 12 == 0, false});
  }
  return cells;
}
constexpr Vec2 ORIGIN{-3.25f, 2.5f};  // a layer offset that is not whole

GameObject* LayerParent() {
  auto* level = GameObject::Create("level");
  level->transform()->SetPosition({0.37f, -1.1f, 0});
  return GameObject::Create("ground", level->transform());
}

void BuildAsSprites() {
  GameObject* layer = LayerParent();
  for (const Cell& c : Layout()) {
    auto* t = GameObject::Create(c.sprite, layer->transform());
    t->transform()->SetLocalPosition(Vec3(ORIGIN.x + c.col + 0.5f, ORIGIN.y - c.row - 0.5f, 0));
    auto* sr = t->AddComponent<SpriteRenderer>(c.sprite);
    sr->SetSortingLayerName("Map");
    sr->flipX = c.flipX;
    sr->flipY = c.flipY;
  }
}

TilemapRenderer* BuildAsTilemap() {
  GameObject* layer = LayerParent();
  auto* tiles = layer->AddComponent<TilemapRenderer>();
  tiles->SetGrid(40, 6, ORIGIN);
  tiles->SetSortingLayerName("Map");
  for (const Cell& c : Layout()) tiles->SetTile(c.col, c.row, c.sprite, c.flipX, c.flipY);
  return tiles;
}

// What the camera sees at x, as raw pixels.
class Shots {
 public:
  Shots() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~Shots() {
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  std::vector<uint8_t> At(float x) {
    Camera* cam = Camera::main();
    cam->transform()->SetPosition({x, -2.6f, -10});
    {
      Renderer r(sdl_);
      r.DrawWorld(cam);
    }
    const auto* px = static_cast<const uint8_t*>(surface_->pixels);
    return std::vector<uint8_t>(px, px + size_t(surface_->pitch) * size_t(surface_->h));
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

void MakeCamera() {
  auto* g = GameObject::Create("Main Camera");
  g->tag = "MainCamera";
  g->AddComponent<Camera>()->orthographicSize = 2.4f;
}

// Camera positions: the layer's left end, inside, fractional steps, its
// right end, and beyond it.
const float VIEWS[] = {-6.0f, -2.71f, 0.0f, 3.333f, 11.49f, 17.02f, 30.5f, 36.77f, 41.0f, 60.0f};

}  // namespace

// Every view of the layer, with the layer built by `build`.
std::vector<std::vector<uint8_t>> Views(void (*build)()) {
  engine::testing::TestWorld world;
  Screen::width = 320;
  Screen::height = 180;
  InstallTiles();
  MakeCamera();
  build();
  Shots shots;
  std::vector<std::vector<uint8_t>> views;
  for (float x : VIEWS) views.push_back(shots.At(x));
  return views;
}

TEST(TilemapRenderer, DrawsTheSamePixelsAsASpritePerTile) {
  const auto expected = Views(BuildAsSprites);
  const auto got = Views([] { BuildAsTilemap(); });
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].size(), expected[i].size());
    size_t differing = 0;
    for (size_t b = 0; b < got[i].size(); ++b) differing += got[i][b] != expected[i][b];
    EXPECT_EQ(differing, 0u) << "camera at x " << VIEWS[i];
  }
  EXPECT_NE(expected[2], expected[0]) << "the views show different parts of the layer";
  EXPECT_NE(expected[2], expected[9]) << "the last view shows no tiles";
}

TEST(TilemapRenderer, TakesOnePlaceInTheDrawingOrder) {
  engine::testing::TestWorld world;
  InstallTiles();
  auto sprite = [](const char* name, const char* layer, int order) {
    auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>("ramp");
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
  };
  sprite("before", "Map", 0);
  TilemapRenderer* tiles = BuildAsTilemap();
  sprite("after", "Map", 0);
  sprite("behind", "Map", -1);
  sprite("sky", "Background", 0);
  std::vector<std::string> names;
  for (Drawable* d : Renderer::DrawList()) names.push_back(d->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"sky", "behind", "before", "ground", "after"}));

  tiles->SetEnabled(false);
  names.clear();
  for (Drawable* d : Renderer::DrawList()) names.push_back(d->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"sky", "behind", "before", "after"}));
}

TEST(TilemapRenderer, KeepsCountAndBoundsOfItsTiles) {
  engine::testing::TestWorld world;
  auto* tiles = GameObject::Create("layer")->AddComponent<TilemapRenderer>();
  tiles->SetGrid(5, 3, {0, 0});
  EXPECT_FALSE(tiles->HasContent());
  tiles->SetTile(1, 1, "ramp");
  tiles->SetTile(3, 2, "tree", true);
  tiles->SetTile(3, 2, "ramp");     // replaced, still one tile
  tiles->SetTile(5, 0, "ramp");     // outside the grid
  tiles->SetTile(-1, 1, "ramp");    // outside the grid
  tiles->SetTile(0, 0, "ramp");
  tiles->SetTile(0, 0, "");         // cleared
  EXPECT_EQ(tiles->tileCount(), 2);
  EXPECT_EQ(tiles->TileAt(3, 2), "ramp");
  EXPECT_FALSE(tiles->FlipXAt(3, 2));
  EXPECT_EQ(tiles->TileAt(9, 9), "");
  // Cells (1, 1) and (3, 2): x from 1 to 4, y from -3 to -1.
  Bounds b = tiles->bounds();
  EXPECT_FLOAT_EQ(b.min().x, 1);
  EXPECT_FLOAT_EQ(b.max().x, 4);
  EXPECT_FLOAT_EQ(b.min().y, -3);
  EXPECT_FLOAT_EQ(b.max().y, -1);
  tiles->SetGrid(2, 2, {0, 0});
  EXPECT_EQ(tiles->tileCount(), 0);
}
