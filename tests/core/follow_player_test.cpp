#include <gtest/gtest.h>

#include "core/FollowPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

// The follower keeps its starting x offset to the target, never its height or
// depth, and holds while the target is inactive; a target given later is
// measured on the first frame it is seen.
TEST(FollowPlayerTest, KeepsTheXOffsetOnly) {
  engine::testing::TestWorld w;
  GameObject* target = GameObject::Create("target");
  target->transform()->SetPosition({2, 1, 0});
  GameObject* obj = GameObject::Create("follower");
  obj->transform()->SetPosition({5, 7, 3});
  obj->AddComponent<FollowPlayer>()->player = target;
  w.StepFrame();

  struct Step {
    Vec3 target;
    bool active;
    float x;
  } steps[] = {
      {{10, -4, 9}, true, 13},
      {{-3, 0, 0}, true, 0},
      {{50, 0, 0}, false, 0},
      {{60, 0, 0}, true, 63},
  };
  for (const Step& s : steps) {
    target->transform()->SetPosition(s.target);
    target->SetActive(s.active);
    w.StepFrame();
    EXPECT_FLOAT_EQ(obj->transform()->position().x, s.x) << s.target.x;
    EXPECT_FLOAT_EQ(obj->transform()->position().y, 7);
    EXPECT_FLOAT_EQ(obj->transform()->position().z, 3);
  }

  GameObject* late = GameObject::Create("late follower");
  late->transform()->SetPosition({1, 0, 0});
  auto* f = late->AddComponent<FollowPlayer>();
  w.StepFrame();
  f->player = target;  // target at 60: the offset is -59
  w.StepFrame();
  target->transform()->SetPosition({70, 0, 0});
  w.StepFrame();
  EXPECT_FLOAT_EQ(late->transform()->position().x, 11);
}
