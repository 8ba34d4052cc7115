// Line renderers: points in world or object space, the bounds used for
// culling, and the drawn quads' widths and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// One row gives an object's transform and the world positions expected for the same two points,
// (0,0) and (1,2). The comparison looks at x and y alone, so rows may leave z out of their points.
struct SpaceCase {
  const char* name;
  bool worldSpace;
  Vec3 objectPosition;
  Vec3 objectScale;
  float objectAngle;  // about the view axis
  std::vector<Vec3> expected;
};

class LineSpace : public ::testing::TestWithParam<SpaceCase> {};

// The points are set before the object is moved, scaled and turned. The local rows therefore pass
// only if WorldPositions applies the transform when it is called; a renderer that fixed world
// points inside SetPosition would fail them.
TEST_P(LineSpace, PointsFollowTheTransformOnlyWhenLocal) {
  const SpaceCase& c = GetParam();
  TestWorld world;
  auto* g = GameObject::Create("Thread");
  auto* line = g->AddComponent<LineRenderer>();
  line->useWorldSpace = c.worldSpace;
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {1, 2, 0});
  g->transform()->SetPosition(c.objectPosition);
  g->transform()->SetLocalScale(c.objectScale);
  g->transform()->SetLocalEulerAngles({0, 0, c.objectAngle});
  std::vector<Vec3> got = line->WorldPositions();
  // This has to stop the test on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-4) << i;
    EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-4) << i;
  }
}

// In the mirrored row (1,2) times (-2,1) gives (-2,2). In the turned row a quarter turn takes
// (1,2) to (-2,1), and the object's offset of (1,0) makes it (-1,1), so positive angles turn
// counter-clockwise.
const SpaceCase kSpaceCases[] = {
    {"WorldPointsIgnoreTheObject", true, {5, 5, 0}, {2, 2, 1}, 90, {{0, 0}, {1, 2}}},
    {"LocalPointsMoveWithIt", false, {5, 5, 0}, {1, 1, 1}, 0, {{5, 5}, {6, 7}}},
    {"LocalPointsScaleAndMirror", false, {0, 0, 0}, {-2, 1, 1}, 0, {{0, 0}, {-2, 2}}},
    {"LocalPointsTurn", false, {1, 0, 0}, {1, 1, 1}, 90, {{1, 0}, {-1, 1}}},
};

// The row's name becomes part of the test's name, so it must be unique and hold letters, digits
// and underscores alone.
INSTANTIATE_TEST_SUITE_P(Cases, LineSpace, ::testing::ValuesIn(kSpaceCases),
                         [](const ::testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

// The wider end decides the margin: 0.5 / 2 = 0.25 on each side. Local x runs 0..4 and y runs
// -2..1, which the object at (3,1) shifts to 3..7 and -1..2 before the margin is added.
TEST(LineRenderer, BoundsCoverThePointsAndHalfTheWidth) {
  TestWorld world;
  auto* g = GameObject::Create("Laser");
  g->transform()->SetPosition({3, 1, 0});
  auto* line = g->AddComponent<LineRenderer>();
  EXPECT_EQ(line->bounds().size, Vec3{}) << "no points: an empty box at the object";
  EXPECT_EQ(line->bounds().center, (Vec3{3, 1, 0}));
  line->useWorldSpace = false;
  line->startWidth = 0.5f;
  line->endWidth = 0.1f;
  line->SetPositions({{0, 0, 0}, {4, -2, 0}, {2, 1, 0}});
  Bounds b = line->bounds();
  EXPECT_NEAR(b.min().x, 3 - 0.25f, 1e-5);
  EXPECT_NEAR(b.max().x, 7 + 0.25f, 1e-5);
  EXPECT_NEAR(b.min().y, -1 - 0.25f, 1e-5);
  EXPECT_NEAR(b.max().y, 2 + 0.25f, 1e-5);
}

TEST(LineRenderer, OutOfRangePointsAreReportedAndIgnored) {
  TestWorld world;
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  int before = Log::ErrorCount();
  // With two points the valid indices are 0 and 1, so 2 is the first one past the end. Writing
  // there must not grow the line, and reading past the end gives a zero vector.
  line->SetPosition(2, {1, 1, 0});
  EXPECT_GT(Log::ErrorCount(), before);
  EXPECT_EQ(line->GetPosition(5), Vec3{});
  EXPECT_EQ(line->positionCount(), 2);
}

// A 64 x 64 view, 16 pixels a unit, centred on the origin, black behind.
struct View {
  // Members are initialised in the order they are declared, so the surface must stay above the
  // renderer that draws into it.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
  Camera* cam;
  // Needs a live TestWorld, since it creates a game object. The orthographic size is half the
  // view's height: 2 gives 4 units over 64 pixels, hence 16 pixels a unit.
  View() {
    Screen::width = Screen::height = 64;
    auto* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform()->SetPosition({0, 0, -10});
    cam = g->AddComponent<Camera>();
    cam->orthographicSize = 2;
    cam->backgroundColor = Color::Black();
  }
  ~View() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surf);
  }
  // Presenting finishes the drawing queued on the renderer, so it must come before the surface is
  // read.
  PixelImage Draw() {
    Renderer r(sdl);
    r.DrawWorld(cam);
    SDL_RenderPresent(sdl);
    return PixelImage::FromSurface(surf);
  }
};

// The beam spans the whole view. At column 4 it is still about 15 pixels wide, so a point six off
// the axis lies inside; at column 60 it is under 5 pixels wide and the same offset lies outside.
TEST(LineRenderer, DrawsAQuadThatNarrowsAndShadesAlongTheLine) {
  TestWorld world;
  View view;
  auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
  line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
  line->startWidth = 1;  // 16 pixels
  line->endWidth = 0.25f;  // 4 pixels
  line->startColor = Color::Red();
  line->endColor = Color::Blue();
  PixelImage img = view.Draw();
  // Near the start: wide and red; near the end: narrow and blue.
  EXPECT_GT(img.Get(4, 32 - 6).r, 150);
  EXPECT_LT(img.Get(4, 32 - 6).b, 100);
  EXPECT_EQ(img.Get(60, 32 - 6).b, 0) << "six pixels off the axis is outside the narrow end";
  EXPECT_GT(img.Get(60, 32).b, 150);

  // Both draws use the same surface, so black at the centre also needs the background to be
  // painted over the earlier beam.
  line->SetEnabled(false);
  img = view.Draw();
  EXPECT_EQ(img.Get(32, 32).r + img.Get(32, 32).b, 0) << "a disabled line is not drawn";
}

}  // namespace
