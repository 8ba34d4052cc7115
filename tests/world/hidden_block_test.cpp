// The hidden block: found by the line cast under it when the hero jumps into
// it from below, never when he walks through it; on the first levels it shows
// itself from the start after five deaths.
#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/player/hero_test_world.h"
#include "world/BonusBlock.h"
#include "world/HiddenBlock.h"
#include "world/InitObject.h"
#include "world/templates.h"

namespace {

using namespace engine;

// The pointers stay null until Place, or a test doing the same work, fills them, so Alpha and
// Solid may be called only after that.
struct HiddenWorld : herotest::HeroWorld {
  GameObject* root = nullptr;
  HiddenBlock* hidden = nullptr;

  void Place(Vec3 at) {
    // The flag is global, so a reveal left over from another test is cleared before the block runs
    // its first frame.
    GameData::buyShowHidden = false;
    GameObject::Create("InitObject")->AddComponent<InitObject>()->tamsoController = hero;
    root = GameObject::Create("hidden");
    root->transform()->SetPosition(at);
    BuildQuestionBlock(*root, "spring", true);
    hidden = root->GetComponent<HiddenBlock>();
    // One frame lets the block take up its starting state before a test reads it.
    StepFrame();
  }
  float Alpha() const { return root->GetComponent<SpriteRenderer>()->color.a; }
  // A hidden block is a trigger that the hero can pass through. Once found it becomes an ordinary
  // collider.
  bool Solid() const { return !root->GetComponent<BoxCollider>()->isTrigger; }
};

TEST(HiddenBlock, AJumpFromBelowFindsItAndReleasesItsItem) {
  HiddenWorld w;
  w.Place({0, herotest::REST_Y + 2.2f, 0});
  EXPECT_EQ(w.Alpha(), 0);
  EXPECT_FALSE(w.Solid());
  // The button is held for 40 frames so that the jump can reach the block 2.2 above his resting
  // height. The 20 frames after the release let the hit play out.
  w.Hold(TamsoControls::Button::Jump);
  w.StepFrames(40);
  w.LetGo(TamsoControls::Button::Jump);
  w.StepFrames(20);
  EXPECT_TRUE(w.hidden->showedHidden);
  EXPECT_EQ(w.Alpha(), 1);
  EXPECT_TRUE(w.Solid());
  EXPECT_TRUE(w.root->GetComponentInChildren<BonusBlock>()->init);
}

TEST(HiddenBlock, WalkingThroughItLeavesItHidden) {
  HiddenWorld w;
  w.Place({3, herotest::REST_Y, 0});
  w.Hold(TamsoControls::Button::Right);
  w.StepSeconds(3);
  // Without this the test could pass with the hero stopped short of the block at 3, never having
  // touched it.
  ASSERT_GT(w.pos().x, 4);  // he went right through it
  EXPECT_FALSE(w.hidden->showedHidden);
  EXPECT_EQ(w.Alpha(), 0);
  EXPECT_FALSE(w.Solid());
}

struct RevealCase {
  const char* label;
  int level, deaths;
  bool canShow;
  BonusBlock::bonusType before;
  bool shows;
  BonusBlock::bonusType after;
};

void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.label; }

class AutoReveal : public ::testing::TestWithParam<RevealCase> {};

// It does not use Place, because Place steps a frame. The death count, canShow and the item type
// must all be set before the block first runs.
TEST_P(AutoReveal, AtTheFifthDeathOnTheFirstFiveLevels) {
  const RevealCase& c = GetParam();
  HiddenWorld w;
  auto* gdc = GameObject::Create("GameDataController")->AddComponent<GameDataController>();
  GameData::level = c.level;
  gdc->AddCountDieShowHidden(c.level, c.deaths);
  GameData::buyShowHidden = false;
  GameObject::Create("InitObject")->AddComponent<InitObject>()->tamsoController = w.hero;
  w.root = GameObject::Create("hidden");
  w.root->transform()->SetPosition({5, 2, 0});
  BuildQuestionBlock(*w.root, "spring", true);
  w.hidden = w.root->GetComponent<HiddenBlock>();
  w.hidden->canShow = c.canShow;
  auto* block = w.root->GetComponentInChildren<BonusBlock>();
  block->type = c.before;
  w.StepFrames(2);

  EXPECT_EQ(GameData::buyShowHidden, c.shows);
  // Shown means opaque and solid together.
  EXPECT_EQ(w.Alpha() == 1 && w.Solid(), c.shows);
  EXPECT_EQ(block->type, c.after);
  // The flag outlives this world, so it is put back for the next case.
  GameData::buyShowHidden = false;
}

// The first row sits on both limits at once, level 5 and the fifth death. Each row that stays
// hidden fails just one condition: 4 deaths, level 6, or canShow off. A coin turns into a mushroom
// only when the block is shown, and a star is kept.
const RevealCase REVEALS[] = {
    {"FifthDeathOnLevel5ShowsAMushroom", 5, 5, true, BonusBlock::coin, true, BonusBlock::mush},
    {"AStarStaysAStar", 1, 7, true, BonusBlock::star, true, BonusBlock::star},
    {"FourDeathsAreNotEnough", 1, 4, true, BonusBlock::coin, false, BonusBlock::coin},
    {"NotOnLevel6", 6, 9, true, BonusBlock::coin, false, BonusBlock::coin},
    {"NotWithoutCanShow", 2, 9, false, BonusBlock::coin, false, BonusBlock::coin},
};

INSTANTIATE_TEST_SUITE_P(Deaths, AutoReveal, ::testing::ValuesIn(REVEALS),
                         [](const ::testing::TestParamInfo<RevealCase>& i) { return std::string(i.param.label); });

}  // namespace
