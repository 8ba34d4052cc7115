// The power state: growing (with its flicker), the grow run twice at a big
// hero's level start, shrinking during the grow, and the figure's look.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;

namespace {

// The second child carries the figure's size: its x scale is 1 when small and 1.5 when big.
Transform* Model(HeroWorld& w) { return w.heroObj->transform()->GetChild(1); }

TEST(Grow, FlickersBetweenTheSizesAndEndsBig) {
  HeroWorld w;
  FunctionItem* item = w.hero->item.get();
  // Copies of the small hero's collider values, taken before the grow, so the later checks measure
  // how far it moved them.
  const Vec2 head = item->box->offset, body = item->boxCollison->offset, size = item->boxCollison->size;
  GameData::playerHasMush = true;
  item->SetPlayerHasMush();
  std::vector<float> scales;
  for (int f = 0; f < 40; ++f) {
    w.StepFrame();
    float s = Model(w)->localScale().x;
    // Stores a scale when it differs from the last one, so 40 frames collapse into the sequence of
    // sizes, whatever number of frames each size lasts.
    if (scales.empty() || scales.back() != s) scales.push_back(s);
  }
  EXPECT_EQ(scales, (std::vector<float>{1, 1.5f, 1, 1.5f, 1, 1.5f}));
  EXPECT_FLOAT_EQ(w.hero->speed, FunctionItem::SPEED_BIG);
  EXPECT_FLOAT_EQ(item->box->offset.y, head.y + 0.5f);
  EXPECT_FLOAT_EQ(item->boxCollison->offset.y, body.y + 0.3f);
  EXPECT_FLOAT_EQ(item->boxCollison->size.y, size.y + 0.5f);

  // Already big: a second grow changes nothing.
  w.hero->speed = 1;
  // The speed of 1 set above is a marker: a grow that ran again would overwrite it with SPEED_BIG
  // and raise the head box by another 0.5.
  item->SetPlayerHasMush();
  w.StepSeconds(1);
  EXPECT_FLOAT_EQ(w.hero->speed, 1);
  EXPECT_FLOAT_EQ(item->box->offset.y, head.y + 0.5f);
}

// Built without HeroWorld, whose constructor steps 30 frames and would let the hero's own grow
// finish before the test could add the second. Here both fall before or within the first stepped
// second.
TEST(Grow, TwoGrowsAtOneLevelStartDoNotMoveTheCollidersTwice) {
  herotest::ResetRunState();
  engine::testing::TestWorld world;
  GameObject* ground = GameObject::Create("Ground");
  ground->layer = herotest::GROUND_LAYER;
  ground->AddComponent<EdgeCollider>(std::vector<Vec2>{{-10, herotest::GROUND_Y}, {10, herotest::GROUND_Y}});
  // Set before the hero is created, so that his start already finds the mushroom.
  GameData::playerHasMush = true;
  GameObject* hero = Instantiate(Resources::LoadTemplate(HERO_TEMPLATE), Vec3{0, herotest::REST_Y, 0});
  FunctionItem* item = hero->GetComponent<FunctionItem>();
  // Must be read before DoEatMush and before the first frame; later it could already include the
  // 0.5 of one grow.
  const Vec2 head = item->box->offset;
  item->DoEatMush();  // the level controller's grow, then the hero's own at his start
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(item->box->offset.y, head.y + 0.5f) << "the head box crept upward";
  EXPECT_FLOAT_EQ(hero->transform()->GetChild(1)->localScale().x, 1.5f);
  // GameData is static and outlives this world, so the flag is put back for whatever runs next.
  GameData::playerHasMush = false;
}

TEST(Grow, ShrinkingDuringTheGrowLeavesTheSmallSize) {
  HeroWorld w;
  FunctionItem* item = w.hero->item.get();
  const Vec2 head = item->box->offset;
  GameData::playerHasMush = true;
  item->SetPlayerHasMush();
  // Stops inside the flicker. The full second after the shrink gives a grow routine that was left
  // running time to bring back 1.5, which the checks would then catch.
  w.StepSeconds(0.15f);
  item->SetPlayerNormal();
  w.StepSeconds(1);
  EXPECT_FLOAT_EQ(Model(w)->localScale().x, 1);
  EXPECT_FLOAT_EQ(item->box->offset.y, head.y);
  EXPECT_FLOAT_EQ(w.hero->speed, FunctionItem::SPEED_SMALL);
}

TEST(Figure, DrawsThePoseOfTheHerosStateInHisPowerLook) {
  HeroWorld w;
  SpriteRenderer* sr = w.hero->meshBodyPlayer.get();
  EXPECT_EQ(sr->sprite(), "tamso_small_idle");
  w.Hold(TamsoControls::Button::Right);
  w.StepFrames(5);
  EXPECT_EQ(w.hero->anim->currentStateName(), "run");
  // A prefix test: rfind from position 0 returns 0 only if the name starts with this text, so the
  // check holds for whichever run frame is showing.
  EXPECT_EQ(sr->sprite().rfind("tamso_small_run", 0), 0u) << sr->sprite();
  w.Hold(TamsoControls::Button::Jump);
  w.StepFrames(5);
  EXPECT_EQ(sr->sprite(), "tamso_small_jump");
  // The flags are set with no call to the grow, so the new look must be picked up from GameData
  // while the jump pose goes on.
  GameData::playerHasMush = GameData::playerCanShoot = true;
  w.StepFrames(3);
  EXPECT_EQ(w.hero->anim->currentStateName(), "jump") << "the fire form jumps with \"hasjumpwball\"";
  EXPECT_EQ(sr->sprite(), "tamso_fire_jump");
  EXPECT_TRUE(w.hero->anim->GetBool("withball"));
}

}  // namespace
