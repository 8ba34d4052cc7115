#pragma once
// Small worlds for the platform tests: a bare world with a stand-in hero (an
// object tagged as the hero) and a main camera, or the hero's own test level
// with a camera, where a platform floats in the air past the ground's ledge.
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/player/hero_test_world.h"
#include "world/platforms.h"

namespace platformtest {

using namespace engine;

// Past the hero world's ledge, so nothing but the platform holds him up.
constexpr Vec3 AIR{20, 0, 0};

inline GameObject* MainCamera(Vec3 at) {
  GameObject* g = GameObject::Create("Main Camera");
  g->tag = Tags::MAIN_CAMERA;
  g->transform()->SetPosition({at.x, at.y, -10});
  g->AddComponent<Camera>()->orthographicSize = 4.8f;
  return g;
}

inline GameObject* Place(void (*build)(GameObject&), Vec3 at, const char* name = "platform") {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(at);
  build(*g);
  return g;
}

// A bare world at a frame rate, with a stand-in hero and the camera.
struct BareWorld : engine::testing::TestWorld {
  GameObject* hero;
  GameObject* camera;
  explicit BareWorld(float frameTime = 1.0f / 60.0f, Vec3 heroAt = {0, 0, 0}) : TestWorld(frameTime) {
    herotest::ResetRunState();
    hero = GameObject::Create("hero");
    hero->tag = Tags::PLAYER;
    hero->transform()->SetPosition(heroAt);
    camera = MainCamera(heroAt);
  }
};

// The hero's level, with the camera on the platforms.
struct RideWorld : herotest::HeroWorld {
  GameObject* camera;
  RideWorld() { camera = MainCamera(AIR); }
  // Puts the hero just above a point and lets him fall onto what is there.
  void DropHeroAt(Vec3 at) {
    heroObj->transform()->SetPosition(at);
    body()->SetVelocity({0, 0});
  }
  // Steps frames until the condition holds (at most n); true when it did.
  template <class F>
  bool StepUntil(F done, int n = 300) {
    for (int i = 0; i < n; ++i) {
      if (done()) return true;
      StepFrame();
    }
    return done();
  }
};

}  // namespace platformtest
