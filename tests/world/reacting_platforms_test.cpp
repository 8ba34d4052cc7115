// The platforms that react to the hero: the hinged platform swings down under
// him (on a real hinge), the crumbling block cracks and goes after its delay,
// once, the trampoline launches him at its press, and the tilting platform
// tips toward his side and keeps its tilt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/platform_test_world.h"
#include "world/Collapsed.h"
#include "world/MotorNormal.h"
#include "world/StandDestroyBlock.h"
#include "world/Trampoline.h"

namespace {

using namespace engine;
using namespace platformtest;

float SignedZ(const GameObject* g) {
  float z = g->transform()->eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

TEST(HingedPlatform, SwingsDownAboutItsHingeUnderTheHero) {
  RideWorld w;
  GameObject* p = Place(Platforms::BuildHingedPlatform, AIR);
  auto* hinge = p->GetComponent<HingeJoint>();
  auto* rb = p->GetComponent<RigidBody>();
  w.StepFrame();
  EXPECT_EQ(rb->bodyType, BodyType::Kinematic);
  EXPECT_FALSE(hinge->IsConnected());
  w.DropHeroAt(AIR + Vec3{1, 0.7f, 0});  // on its free end
  ASSERT_TRUE(w.StepUntil([&] { return p->GetComponent<Collapsed>()->swung(); }, 60));
  w.StepSeconds(0.5f);
  EXPECT_EQ(rb->bodyType, BodyType::Dynamic);
  EXPECT_TRUE(hinge->IsConnected());
  EXPECT_LT(SignedZ(p), -30);
  // The hinged end stays put.
  Vec2 pin = hinge->worldAnchor();
  EXPECT_NEAR(pin.x, AIR.x - Platforms::HINGE_SIZE.x / 2, 0.05f);
  EXPECT_NEAR(pin.y, AIR.y, 0.05f);
  EXPECT_NE(rb->angularDrag, Collapsed::SETTLED_ANGULAR_DRAG);
  w.StepSeconds(0.6f);
  EXPECT_EQ(rb->angularDrag, Collapsed::SETTLED_ANGULAR_DRAG);
  // It settles hanging from the hinge and stays down.
  w.StepSeconds(3);
  EXPECT_NEAR(SignedZ(p), -90, 10);
  EXPECT_NEAR(p->transform()->position().y, AIR.y - Platforms::HINGE_SIZE.x / 2, 0.2f);
}

TEST(HingedPlatform, ATouchFromBelowDoesNotSwingIt) {
  RideWorld w;
  const Vec3 at{0, herotest::REST_Y + 1.1f, 0};
  GameObject* p = Place(Platforms::BuildHingedPlatform, at);
  w.StepFrame();
  w.Hold(TamsoControls::Button::Jump);
  w.StepFrames(20);
  w.LetGo(TamsoControls::Button::Jump);
  w.StepFrames(40);
  EXPECT_FALSE(p->GetComponent<Collapsed>()->swung());
  EXPECT_EQ(p->GetComponent<RigidBody>()->bodyType, BodyType::Kinematic);
  EXPECT_EQ(p->transform()->position(), at);
}

std::string Look(GameObject* g) { return g->GetComponent<SpriteRenderer>()->sprite(); }

TEST(CrumblingBlock, CracksThenGoesAfterItsDelayAndOnlyOnce) {
  RideWorld w;
  GameObject* b = Place(Platforms::BuildCrumblingBlock, AIR, "crumble");
  auto* c = b->GetComponent<StandDestroyBlock>();
  w.DropHeroAt(AIR + Vec3{0, Platforms::PROBE_TOP + 0.4f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return c->check; }, 60));
  EXPECT_TRUE(c->isCheckMid);
  // Sprite by standing time, sampled every frame until it goes.
  int frames = 0;
  while (b->activeSelf() && frames < 200) {
    const float t = c->timeChange;
    const std::string look = Look(b);
    if (t <= StandDestroyBlock::CRACK1) EXPECT_EQ(look, "crumble_block") << t;
    else if (t <= StandDestroyBlock::CRACK2) EXPECT_EQ(look, "crumble_block_1") << t;
    else EXPECT_EQ(look, "crumble_block_2") << t;
    w.StepFrame();
    ++frames;
  }
  ASSERT_FALSE(b->activeSelf());
  EXPECT_NEAR(frames / 60.0f, StandDestroyBlock::GONE, 0.05f);
  // Gone, the hero falls through where it was, and it stays gone.
  w.StepSeconds(1);
  EXPECT_LT(w.pos().y, AIR.y - 1);
  EXPECT_FALSE(b->activeSelf());
  // Enabled again it is whole, its count back at 0.
  b->SetActive(true);
  EXPECT_EQ(c->timeChange, 0);
  EXPECT_EQ(Look(b), "crumble_block");
}

TEST(CrumblingBlock, SteppingOffPausesTheCount) {
  RideWorld w;
  GameObject* b = Place(Platforms::BuildCrumblingBlock, AIR, "crumble");
  auto* c = b->GetComponent<StandDestroyBlock>();
  w.DropHeroAt(AIR + Vec3{0, Platforms::PROBE_TOP + 0.4f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return c->timeChange > 0.5f; }, 120));
  // Lifted off and held away.
  w.body()->bodyType = BodyType::Kinematic;
  w.heroObj->transform()->SetPosition(AIR + Vec3{0, 3, 0});
  w.StepFrames(5);
  const float t = c->timeChange;
  w.StepSeconds(2);
  EXPECT_FALSE(c->check);
  EXPECT_EQ(c->timeChange, t);
  EXPECT_TRUE(b->activeSelf());
}

TEST(Trampoline, LaunchesTheHeroAtItsPressWithItsJumpSpeed) {
  RideWorld w;
  GameObject* t = Place(Platforms::BuildTrampoline, AIR, "trampoline");
  auto* anim = t->GetComponent<Animator>();
  w.DropHeroAt(AIR + Vec3{0, Platforms::PROBE_TOP + 0.4f, 0});
  ASSERT_TRUE(w.StepUntil([&] { return anim->IsInState("press"); }, 60));
  // Not on contact: the launch waits for the press animation's event.
  EXPECT_LT(w.velocity().y, 1);
  float best = 0;
  int frames = 0;
  for (; frames < 30 && best < 1; ++frames) {
    w.StepFrame();
    best = std::max(best, w.velocity().y);
  }
  EXPECT_GE(frames, 8);  // 0.2 s into the press
  EXPECT_NEAR(best, w.hero->jumpTrampoline_, 0.5f);
  w.StepFrames(20);
  EXPECT_GT(w.pos().y, AIR.y + 2);
  EXPECT_TRUE(anim->IsInState("idle"));
}

TEST(Trampoline, StaysStillFarFromTheCamera) {
  RideWorld w;
  w.camera->transform()->SetPosition({AIR.x - 8, 0, -10});
  GameObject* t = Place(Platforms::BuildTrampoline, AIR, "trampoline");
  w.DropHeroAt(AIR + Vec3{0, Platforms::PROBE_TOP + 0.4f, 0});
  w.StepSeconds(1.5f);
  EXPECT_TRUE(t->GetComponent<Animator>()->IsInState("idle"));
  EXPECT_NEAR(w.pos().y, AIR.y + Platforms::PROBE_TOP + 0.35f, 0.05f);
}

TEST(TiltingPlatform, TipsTowardTheHerosSideAndKeepsItsTilt) {
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side > 0 ? "right of centre" : "left of centre");
    RideWorld w;
    GameObject* p = Place(Platforms::BuildTiltPlatform, AIR, "tilt");
    auto* m = p->GetComponent<MotorNormal>();
    w.DropHeroAt(AIR + Vec3{0.5f * side, 0.6f, 0});
    ASSERT_TRUE(w.StepUntil([&] { return m->isStay; }, 60));
    EXPECT_EQ(w.hero->_boxCollision->material, w.hero->pmStayMotor);
    w.StepFrames(20);
    const float z = SignedZ(p);
    EXPECT_LT(z * side, -5);  // right of centre tips clockwise
    EXPECT_GE(z * side, -MotorNormal::TILT - 0.01f);
    // He is lifted away: the tilt stays, and his box gets its own material back.
    w.body()->bodyType = BodyType::Kinematic;
    w.heroObj->transform()->SetPosition(AIR + Vec3{0, 4, 0});
    w.StepFrames(5);
    EXPECT_FALSE(m->isStay);
    EXPECT_EQ(w.hero->_boxCollision->material, w.hero->pmCurmaterial);
    const float kept = SignedZ(p);
    w.StepSeconds(1);
    EXPECT_EQ(SignedZ(p), kept);
  }
}

}  // namespace
