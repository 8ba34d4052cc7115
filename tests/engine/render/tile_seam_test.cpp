#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/render/test_sprites.h"

using namespace engine;

// A row of one-unit tiles seen from fractional camera positions draws as one
// solid strip: neighbouring tiles share their edge pixel, with no seam between.
TEST(TileSeams, ARowOfTilesHasNoGaps) {
  engine::testing::TestWorld w;
  testsprites::Install();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0.137f, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4.8f;
  camera->backgroundColor = Color::Black();
  for (int i = -12; i <= 12; ++i) {
    GameObject* t = GameObject::Create("tile");
    t->AddComponent<SpriteRenderer>("box");  // red, one unit
    t->transform()->SetPosition({i + 0.31f, 0, 0});
  }
  int gaps = 0;
  for (int step = 0; step < 40; ++step) {
    cam->transform()->SetPosition({0.137f + step * 0.0253f, 0, -10});
    w.StepFrame();
    // One file per process: other runs of the suite may be drawing at the same time.
    auto path = std::filesystem::temp_directory_path() / ("tamso_tile_seams_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Application::SaveScreenshot(path.string(), 1280, 720));
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const int y = img->h / 2;
    for (int x = 0; x < img->w; ++x) {
      const uint8_t* px = static_cast<const uint8_t*>(img->pixels) + y * img->pitch + x * 4;
      if (px[0] < 128) ++gaps;
    }
    SDL_FreeSurface(img);
    std::filesystem::remove(path);
  }
  EXPECT_EQ(gaps, 0);
}
