// The animate stage: which animators it moves on and in what order, while
// animators are disabled, re-enabled, deactivated and destroyed around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// One looping second with an event a little after its start.
std::shared_ptr<AnimatorController> Ticker() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("run", {{"a", "b"}, 1, true, {{0.01f, "Tick"}}});
  return c;
}

struct Stage {
  engine::testing::TestWorld world;
  std::vector<std::string> ticks;
  std::vector<Animator*> anims;

  Animator* Add(const std::string& name) {
    auto* g = GameObject::Create(name);
    g->AddComponent<SpriteRenderer>();
    auto* a = g->AddComponent<Animator>(Ticker());
    a->RegisterEvent("Tick", [this, name] { ticks.push_back(name); });
    anims.push_back(a);
    return a;
  }
  // Events of one frame (the clip starts again first, so every animator
  // that moves on ticks once).
  std::vector<std::string> Frame() {
    for (Animator* a : anims)
      if (a && a->isActiveAndEnabled()) a->Play("run");
    ticks.clear();
    world.StepFrame();
    return ticks;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(AnimatorStage, MovesOnOnlyEnabledAnimatorsOnActiveObjectsInWakeOrder) {
  Stage s;
  Animator* a = s.Add("a");
  Animator* b = s.Add("b");
  Animator* c = s.Add("c");
  Animator* d = s.Add("d");
  EXPECT_EQ(s.Frame(), (Names{"a", "b", "c", "d"}));

  b->SetEnabled(false);
  c->gameObject()->SetActive(false);
  EXPECT_EQ(s.Frame(), (Names{"a", "d"}));
  float frozen = b->normalizedTime();
  s.world.StepFrame();
  EXPECT_FLOAT_EQ(b->normalizedTime(), frozen) << "a disabled animator is frozen";

  // Back on, they keep their place: the order they first woke in.
  c->gameObject()->SetActive(true);
  b->SetEnabled(true);
  EXPECT_EQ(s.Frame(), (Names{"a", "b", "c", "d"}));

  Destroy(a->gameObject());
  s.anims[0] = nullptr;
  s.world.StepFrame();
  EXPECT_EQ(s.Frame(), (Names{"b", "c", "d"}));
  (void)d;
}

TEST(AnimatorStage, ChangesMadeByEventsTakeEffectAtOnce) {
  Stage s;
  Animator* a = s.Add("a");
  Animator* b = s.Add("b");
  Animator* c = s.Add("c");
  // a's event switches b off and destroys c: neither moves on after it.
  a->RegisterEvent("Tick", [&] {
    s.ticks.push_back("a");
    b->SetEnabled(false);
    Destroy(c->gameObject());
  });
  EXPECT_EQ(s.Frame(), (Names{"a"}));
  s.anims[2] = nullptr;

  // An animator made by an event joins from the next frame.
  a->RegisterEvent("Tick", [&] {
    s.ticks.push_back("a");
    if (s.anims.size() == 3) s.Add("late");
  });
  EXPECT_EQ(s.Frame(), (Names{"a"}));
  EXPECT_EQ(s.Frame(), (Names{"a", "late"}));
}
