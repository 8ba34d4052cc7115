// Skeletons, particles and lines draw in the sprites' drawing order: by
// sorting layer, then order in the layer.
#include <gtest/gtest.h>

#include <string>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/render/test_sprites.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// The world is the first member, so it exists before the constructor creates objects in it and is
// destroyed last.
struct Scene {
  TestWorld world;
  SDL_Surface* surf;
  SDL_Renderer* sdl;
  Camera* cam;
  Scene() {
    // The test sprites must be installed before a test asks for one by name.
    testsprites::Install();
    Screen::width = Screen::height = 64;
    surf = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surf);
    auto* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform()->SetPosition({0, 0, -10});
    cam = g->AddComponent<Camera>();
    cam->orthographicSize = 2;
    cam->backgroundColor = Color::Black();
  }
  // The renderer draws into the surface, so it goes first.
  ~Scene() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surf);
  }
  // The origin falls on pixel (32,32), where the box and the shape both lie, so this one colour
  // tells which was drawn last.
  Color32 Centre() {
    Renderer r(sdl);
    r.DrawWorld(cam);
    SDL_RenderPresent(sdl);
    return PixelImage::FromSurface(surf).Get(32, 32);
  }
};

struct OrderCase {
  const char* name;
  const char* shapeLayer;
  int shapeOrder;
  bool shapeOnTop;
};

class ShapeDrawOrder : public ::testing::TestWithParam<OrderCase> {};

// Each row runs once with a line and once with particles, in a fresh scene each time so that
// nothing from the first pass is left in the second.
TEST_P(ShapeDrawOrder, SortsWithTheSprites) {
  const OrderCase& c = GetParam();
  for (bool particles : {false, true}) {
    Scene s;
    GameObject::Create("Box")->AddComponent<SpriteRenderer>("box");  // red, Default layer, order 0
    // Lines and particle systems share this base, which lets the sorting be set in one place
    // below.
    ShapeRenderer* shape;
    if (particles) {
      // The system wakes when this block ends, with its burst and colours already set.
      World::AwakeBatch batch;
      auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
      ps->emission.rateOverTime = 0;
      ps->emission.bursts = {{0, 1}};
      ps->startSpeed = 0;
      ps->startSize = 1;
      // Fading would lower the green of an ageing particle and blur the comparison with 200.
      ps->fadeOut = false;
      ps->startColor = Color::Green();
      shape = ps;
    } else {
      auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
      line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
      line->SetWidth(0.5f);
      line->startColor = line->endColor = Color::Green();
      shape = line;
    }
    shape->SetSortingLayerName(c.shapeLayer);
    shape->sortingOrder = c.shapeOrder;
    // The burst is emitted by this step; without it the particle pass would have nothing to draw.
    s.world.StepFrame();
    Color32 px = s.Centre();
    // The box is red and the shape green, so whichever channel is high belongs to the one on top.
    if (c.shapeOnTop) EXPECT_GT(px.g, 200) << (particles ? "particles" : "line");
    else EXPECT_GT(px.r, 200) << (particles ? "particles" : "line");
  }
}

// The layer outranks the order: -100 in a later layer still covers the box, and 100 in an earlier
// one stays behind it. On a full tie the shape is drawn after the sprite.
const OrderCase kOrderCases[] = {
    {"HigherOrderOnTop", "Default", 1, true},
    {"LowerOrderBehind", "Default", -1, false},
    {"EqualOrderAfterTheSprite", "Default", 0, true},
    {"LaterLayerOnTop", "Map", -100, true},
    {"EarlierLayerBehind", "Background", 100, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShapeDrawOrder, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
