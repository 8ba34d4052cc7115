// The animator: clips and their frames, transitions on parameters, triggers,
// exit times, events at clip times, Play, and the frozen disabled animator.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// The controller shared by these tests. The state added first, idle, is the one an animator starts
// in.
std::shared_ptr<AnimatorController> Walker() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("speed", AnimatorParameterType::Float);
  c->AddParameter("dead", AnimatorParameterType::Bool);
  c->AddParameter("hit", AnimatorParameterType::Trigger);
  c->AddParameter("lives", AnimatorParameterType::Int, 3);
  c->AddState("idle", {{"idle"}, 1, true});
  // Four frames over 0.4 s, looping, with a Step event at 0.1 s and another at 0.3 s.
  c->AddState("walk", {{"w1", "w2", "w3", "w4"}, 0.4f, true, {{0.1f, "Step"}, {0.3f, "Step"}}});
  c->AddState("hurt", {{"h1", "h2"}, 0.2f, false, {{0.2f, "HurtDone"}}});
  c->AddState("die", {{"d"}, 1, false});
  c->AddAnyStateTransition("die", {{AnimatorConditionMode::If, "dead"}});
  c->AddTransition("idle", "walk", {{AnimatorConditionMode::Greater, "speed", 0.1f}});
  c->AddTransition("walk", "idle", {{AnimatorConditionMode::Less, "speed", 0.1f}});
  c->AddAnyStateTransition("hurt", {{AnimatorConditionMode::If, "hit"}});
  // Without conditions, the exit time alone holds this transition back until the hurt clip has
  // played.
  c->AddTransition("hurt", "idle", {}).hasExitTime = true;
  return c;
}

// Members are built in the order declared: the world must exist before the object, and the object
// before its components. The renderer comes before the animator, which shows its first frame on it
// without waiting for a step.
struct Rig {
  engine::testing::TestWorld world;
  GameObject* obj = GameObject::Create("Walker");
  SpriteRenderer* sr = obj->AddComponent<SpriteRenderer>();
  Animator* anim = obj->AddComponent<Animator>(Walker());
};

TEST(Animator, StartsInTheDefaultStateAndShowsItsFrame) {
  Rig r;
  EXPECT_EQ(r.anim->currentStateName(), "idle");
  EXPECT_EQ(r.sr->sprite(), "idle");
  EXPECT_EQ(r.anim->GetInteger("lives"), 3);
}

TEST(Animator, FramesSpreadOverTheLengthAndLoop) {
  Rig r;
  r.anim->SetFloat("speed", 1);
  r.world.StepFrame();
  ASSERT_EQ(r.anim->currentStateName(), "walk");
  // 0.4 s over four frames: each shows for 0.1 s, then the clip starts again.
  struct At { float t; const char* frame; };
  for (At at : {At{0.05f, "w1"}, At{0.15f, "w2"}, At{0.25f, "w3"}, At{0.35f, "w4"}, At{0.45f, "w1"}}) {
    // Play takes its start time as a share of the clip and sets the frame at once. For 0.45 s that
    // is 1.125, which wraps to 0.125 and shows w1 again.
    r.anim->Play("walk", at.t / 0.4f);
    EXPECT_EQ(r.sr->sprite(), at.frame) << at.t;
  }
}

TEST(Animator, TransitionsFollowTheParameters) {
  Rig r;
  r.anim->SetFloat("speed", 1);
  r.world.StepFrame();
  EXPECT_EQ(r.anim->currentStateName(), "walk");
  r.anim->SetFloat("speed", 0);
  r.world.StepFrame();
  EXPECT_EQ(r.anim->currentStateName(), "idle");
  r.anim->SetBool("dead", true);
  // The parameter stays true, so the condition holds on every frame spent in die. Time that has
  // moved above 0 shows the clip is running on.
  r.world.StepFrames(3);
  EXPECT_EQ(r.anim->currentStateName(), "die") << "an any-state transition does not restart itself";
  EXPECT_LT(r.anim->normalizedTime(), 1.0f);
  EXPECT_GT(r.anim->normalizedTime(), 0.0f);
}

TEST(Animator, ATriggerFiresOnceAndTheExitTimeWaitsForTheClip) {
  Rig r;
  r.anim->SetTrigger("hit");
  r.world.StepFrame();
  EXPECT_EQ(r.anim->currentStateName(), "hurt");
  // The transition that uses a trigger also resets it; GetBool reads triggers too.
  EXPECT_FALSE(r.anim->GetBool("hit")) << "the trigger was not used up";
  r.world.StepFrames(6);  // 0.1 s of a 0.2 s clip
  EXPECT_EQ(r.anim->currentStateName(), "hurt");
  EXPECT_EQ(r.sr->sprite(), "h2");
  // Together with the six frames before, about 0.3 s have passed, well beyond the 0.2 s clip.
  r.world.StepFrames(12);
  EXPECT_EQ(r.anim->currentStateName(), "idle");
}

TEST(Animator, EventsCallTheirNamedCallbacksAtClipTimes) {
  Rig r;
  int steps = 0, done = 0;
  r.anim->RegisterEvent("Step", [&] { ++steps; });
  r.anim->RegisterEvent("HurtDone", [&] { ++done; });
  r.anim->SetFloat("speed", 1);
  r.world.StepFrame();
  // Events fall at 0.1, 0.3, 0.5 and 0.7 s and the next would be at 0.9, so a frame more or less
  // does not change the count.
  r.world.StepSeconds(0.8f);  // two loops, two events each
  EXPECT_EQ(steps, 4);
  r.anim->SetFloat("speed", 0);
  r.anim->SetTrigger("hit");
  // Runs past the 0.2 s clip, whose event sits exactly on its end, where it could easily be
  // skipped or repeated.
  r.world.StepSeconds(0.5f);
  EXPECT_EQ(done, 1) << "the end-of-clip event of a held clip fires once";
}

TEST(Animator, ACallbackOfADestroyedOwnerIsDropped) {
  Rig r;
  GameObject* other = GameObject::Create("Listener");
  auto* owner = other->AddComponent<SpriteRenderer>();
  int calls = 0;
  // The third argument ties the callback to a component; the registrations in the test above have
  // no such owner.
  r.anim->RegisterEvent("Step", [&] { ++calls; }, owner);
  Destroy(other);
  r.world.StepFrame();
  r.anim->Play("walk");
  r.world.StepSeconds(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST(Animator, DisabledIsFrozenAndPlayStillJumps) {
  Rig r;
  r.anim->Play("walk");
  r.world.StepFrames(3);
  float t = r.anim->normalizedTime();
  r.anim->SetEnabled(false);
  r.world.StepFrames(10);
  EXPECT_EQ(r.anim->normalizedTime(), t);
  // No step follows, so Play itself has to change both the state and the sprite.
  r.anim->Play("die");
  EXPECT_EQ(r.anim->currentStateName(), "die");
  EXPECT_EQ(r.sr->sprite(), "d");
}

TEST(Animator, UnknownNamesAreReportedAndChangeNothing) {
  Rig r;
  // Starts the count from zero, so errors logged by earlier tests do not help this one pass.
  Log::ResetCounters();
  r.anim->Play("fly");
  r.anim->SetBool("nope", true);
  EXPECT_EQ(r.anim->currentStateName(), "idle");
  EXPECT_FALSE(r.anim->GetBool("nope"));
  EXPECT_GE(Log::ErrorCount(), 2);
}

TEST(Animator, APrefixSelectsTheLook) {
  Rig r;
  // Set before Play, because the sprite name is put together when the frame is shown: "big_" and
  // "w1" give "big_w1".
  r.anim->spritePrefix = "big_";
  r.anim->Play("walk");
  EXPECT_EQ(r.sr->sprite(), "big_w1");
}

}  // namespace
