/*
 * Checks the orthographic camera in two parts: converting between world and screen, and choosing
 * the main camera. The conversion test runs once per screen shape, sets the global screen size
 * before it makes a camera, and compares the results with the camera's position and size. The
 * main-camera tests build several cameras in one world and ask again after each change, so they
 * also pin down that the answer follows enabling, activation, tags and destruction without waiting
 * for a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// `size` is half the visible height in world units: 4.8 shows 9.6 units from bottom to top, and on
// a 1280 by 720 screen about 17.07 across.
struct CameraCase {
  int screenW, screenH;
  Vec3 camPos;
  float size;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  TestWorld world;
};

Camera* MakeCamera(Vec3 pos, float size, const char* tag = "MainCamera") {
  auto* g = GameObject::Create("Main Camera");
  g->tag = tag;
  g->transform()->SetPosition(pos);
  auto* c = g->AddComponent<Camera>();
  c->orthographicSize = size;
  return c;
}

}  // namespace

TEST_P(CameraTest, ConversionsRoundTripAndShowTheSizedHeight) {
  const CameraCase& p = GetParam();
  Screen::width = p.screenW;
  Screen::height = p.screenH;
  Camera* cam = MakeCamera(p.camPos, p.size);

  for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3.5f, -2.25f, 0}, Vec3{-10, 7, 0}}) {
    // The screen point's z carries the depth from the camera, which is what lets the way back
    // recover the world z too.
    Vec3 s = cam->WorldToScreenPoint(w);
    Vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
    EXPECT_NEAR(back.z, w.z, 1e-4f);
  }
  // The screen's bottom and top edges are the camera's y -/+ the size; its
  // centre is the camera's position; the width follows the aspect.
  Vec3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 10});
  Vec3 topRight = cam->ScreenToWorldPoint({float(p.screenW), float(p.screenH), 10});
  EXPECT_NEAR(bottomLeft.y, p.camPos.y - p.size, 1e-4f);
  EXPECT_NEAR(topRight.y, p.camPos.y + p.size, 1e-4f);
  EXPECT_NEAR(topRight.x - bottomLeft.x, 2 * p.size * float(p.screenW) / float(p.screenH), 1e-3f);
  // A depth of 10 lands 10 units in front of the camera along z, so a camera at z = -10 gives
  // world z = 0.
  EXPECT_NEAR(bottomLeft.z, p.camPos.z + 10, 1e-4f);
  Vec3 centre = cam->WorldToScreenPoint(p.camPos);
  EXPECT_NEAR(centre.x, p.screenW / 2.0f, 1e-3f);
  EXPECT_NEAR(centre.y, p.screenH / 2.0f, 1e-3f);
  EXPECT_NEAR(cam->visibleHeight(), 2 * p.size, 1e-6f);
}

namespace {
// A case is named by its screen, e.g. "1280x720".
std::string ScreenName(const CameraCase& c) { return std::to_string(c.screenW) + "x" + std::to_string(c.screenH); }
// Makes GoogleTest show the screen size for a case rather than its bytes.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << ScreenName(c); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         ::testing::Values(CameraCase{1280, 720, {0, 0, -10}, 4.8f},
                                           CameraCase{1024, 768, {12.5f, -3, -10}, 5},
                                           CameraCase{720, 1280, {-4, 2, -10}, 3.2f}),
                         [](const auto& info) { return ScreenName(info.param); });

// Each of the first three cameras fails exactly one condition: tag, enabled state or active
// object.
TEST(CameraMain, IsTheEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  TestWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera({}, 5, "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* off = MakeCamera({}, 5);
  off->SetEnabled(false);
  Camera* hidden = MakeCamera({}, 5);
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* real = MakeCamera({}, 5);
  EXPECT_EQ(Camera::main(), real);
  // `real` is already the main camera here, so this shows that the order of creation decides, not
  // the order of enabling.
  off->SetEnabled(true);
  EXPECT_EQ(Camera::main(), off);  // the first made wins
}

TEST(CameraMain, FollowsCamerasAsTheyComeAndGo) {
  TestWorld world;
  Camera* first = MakeCamera({}, 5);
  Camera* second = MakeCamera({}, 5);
  EXPECT_EQ(Camera::main(), first);
  Destroy(first->gameObject());
  EXPECT_EQ(Camera::main(), second) << "a camera marked for removal is no longer the main one";
  world.StepFrame();
  EXPECT_EQ(Camera::main(), second);
  // Destroys only the component, while the first camera went with its whole object; both must drop
  // out at once.
  Destroy(second);
  EXPECT_EQ(Camera::main(), nullptr);
  world.StepFrame();
  Camera* retagged = MakeCamera({}, 5, "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  // The tag is a plain field written after main() has already answered null, so an earlier answer
  // must not be kept.
  retagged->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), retagged);
}
