// Bricks and question blocks: what each bump gives by hero size and bonus
// kind, and the bounce that lands exactly where it started.
#include <gtest/gtest.h>

#include "tests/player/event_lines.h"

#include <string>

#include "core/GameData.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AchievementController.h"
#include "player/EventLog.h"
#include "player/ItemMoveUp.h"
#include "player/Mush.h"
#include "tests/player/hero_test_world.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/InitObject.h"
#include "world/templates.h"

namespace {

using namespace engine;

constexpr Vec3 BLOCK_AT{3, 1, 0};  // out of the hero's reach: only the calls bump it

// The hero's world with the spawner of what blocks release.
struct BlockWorld : herotest::HeroWorld {
  explicit BlockWorld(bool big) : HeroWorld(big) {
    // The spawner is given the hero because what a block releases depends on the hero's size. The
    // reports are cleared as their counts outlive a world.
    GameObject::Create("InitObject")->AddComponent<InitObject>()->tamsoController = hero;
    AchievementController::ClearReports();
  }
  // What has come out of blocks so far: "mushroom" or the rising item's name.
  std::vector<std::string> Released() const {
    // Mushrooms are found by component and get a fixed word; the other items go by object name, so
    // the names in the case tables must match those objects.
    std::vector<std::string> out;
    for (Mush* m : FindObjectsOfType<Mush>()) (void)m, out.push_back("mushroom");
    for (ItemMoveUp* i : FindObjectsOfType<ItemMoveUp>()) out.push_back(i->gameObject()->name);
    return out;
  }
};

// Reads the sprite on the object itself, not on a child. The object must have a SpriteRenderer,
// since the result is used unchecked.
std::string Look(GameObject* g) { return g->GetComponent<SpriteRenderer>()->sprite(); }

struct BrickCase {
  const char* label;
  bool big;
  const char* bonus;
  int totalHit;
  // After one bump:
  int coinsGained, totalHitAfter;
  const char* released;  // "" none
  bool spent, broken, bounced;
};

// The test framework picks this up by name and prints the label when a case fails, where it would
// otherwise dump the struct's bytes.
void PrintTo(const BrickCase& c, std::ostream* os) { *os << c.label; }

class BrickBump : public ::testing::TestWithParam<BrickCase> {};

TEST_P(BrickBump, OneBumpByHeroSizeAndBonus) {
  const BrickCase& c = GetParam();
  BlockWorld w(c.big);
  GameObject* brick = GameObject::Create("brick");
  brick->transform()->SetPosition(BLOCK_AT);
  BuildBrick(*brick, "spring");
  auto* block = brick->GetComponentInChildren<DestroyableBlock>();
  // The kind and the hit count are set after BuildBrick, so they replace whatever the builder
  // chose.
  block->_bonusType = DestroyableBlock::KindOf(c.bonus);
  block->totalHit = c.totalHit;
  w.StepFrame();
  // Coins are compared as a difference, because the total is global and need not start at 0.
  const int coins = GameData::GetCoin();

  block->Bump();
  // Two frames are enough for a released item to appear, yet short enough that a bounce is still
  // under way when isMoveBlock is read below.
  w.StepFrames(2);

  EXPECT_EQ(GameData::GetCoin() - coins, c.coinsGained);
  EXPECT_EQ(block->totalHit, c.totalHitAfter);
  std::vector<std::string> want;
  if (*c.released) want.push_back(c.released);
  EXPECT_EQ(w.Released(), want);
  // Comparing with the expected flag checks both directions: a brick that should not be spent
  // fails if it shows the used sprite.
  EXPECT_EQ(Look(brick) == "used_block_spring", c.spent);
  // A broken brick is switched off and not destroyed, so its pointers can still be read here.
  EXPECT_EQ(!brick->activeSelf(), c.broken);
  EXPECT_EQ(block->bounce.isMoveBlock, c.bounced);
}

// For coin bricks totalHit is the number of coins left: 3 pays one and leaves 2, 1 pays the last
// and spends the brick, and 0 pays nothing, falls to -1 and does not bounce. For the mushroom and
// star a small hero's bump sets the count to -1, while a big hero's leaves it at 3.
const BrickCase BRICKS[] = {
    {"SmallHeroBouncesAPlainBrick", false, "", 0, 0, 0, "", false, false, true},
    {"BigHeroBreaksAPlainBrick", true, "", 0, 0, 0, "", false, true, false},
    {"SmallHeroTakesACoin", false, "coin", 3, 1, 2, "", false, false, true},
    {"BigHeroTakesACoinToo", true, "coin", 3, 1, 2, "", false, false, true},
    {"TheLastCoinSpendsTheBrick", false, "coin", 1, 1, 0, "", true, false, true},
    {"AnEmptyCoinBrickGivesNothing", false, "coin", 0, 0, -1, "", false, false, false},
    {"SmallHeroGetsTheMushroom", false, "mush", 3, 0, -1, "mushroom", true, false, false},
    {"BigHeroGetsTheFlower", true, "mush", 3, 0, 3, "BombAnimation", true, false, false},
    {"SmallHeroGetsTheShieldStar", false, "star", 3, 0, -1, "ShieldStar", true, false, false},
    {"BigHeroGetsTheShieldStarAndABounce", true, "star", 3, 0, 3, "ShieldStar", true, false, true},
    {"DiamondBrickBouncesForASmallHero", false, "diamond", 3, 0, 3, "diamond", true, false, true},
    {"DiamondBrickStaysStillForABigHero", true, "diamond", 3, 0, 3, "diamond", true, false, false},
};

// The labels become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Outcomes, BrickBump, ::testing::ValuesIn(BRICKS),
                         [](const ::testing::TestParamInfo<BrickCase>& i) { return std::string(i.param.label); });

TEST(BrickBumpReports, OnlyABigHeroBreakingReportsTheBlockAndASpentBonusOnlySounds) {
  BlockWorld w(true);
  GameObject* brick = GameObject::Create("brick");
  BuildBrick(*brick, "spring");
  auto* block = brick->GetComponentInChildren<DestroyableBlock>();
  block->_bonusType = DestroyableBlock::star;
  w.StepFrame();
  // Two bumps with no frame between them. Together they may yield only one released item and one
  // destroy_block report.
  block->Bump();
  block->Bump();
  w.StepFrames(2);
  EXPECT_EQ(w.Released().size(), 1u);
  EXPECT_EQ(AchievementController::Count(TypeQuest::destroy_block), 1);
}

struct QuestionCase {
  const char* label;
  bool big;
  BonusBlock::bonusType type;
  int coinsGained;
  const char* released;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.label; }

class QuestionBump : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionBump, ReleasesOnceInTheFrameAfterTheBump) {
  const QuestionCase& c = GetParam();
  BlockWorld w(c.big);
  GameObject* root = GameObject::Create("bonus");
  root->transform()->SetPosition(BLOCK_AT);
  BuildQuestionBlock(*root, "spring", false);
  auto* block = root->GetComponentInChildren<BonusBlock>();
  block->type = c.type;
  w.StepFrame();
  const int coins = GameData::GetCoin();

  block->Bump();
  // The bump only requests the release; init turns true when the next frame carries it out.
  EXPECT_FALSE(block->init);
  w.StepFrame();
  EXPECT_TRUE(block->init);
  // This bump hits a spent block. The totals below are those of a single bump, so it must add no
  // coin, item or report.
  block->Bump();
  w.StepFrames(3);

  EXPECT_EQ(GameData::GetCoin() - coins, c.coinsGained);
  std::vector<std::string> want;
  if (*c.released) want.push_back(c.released);
  EXPECT_EQ(w.Released(), want);
  EXPECT_EQ(Look(root), "used_block_spring");
  EXPECT_EQ(block->type, BonusBlock::none);
  EXPECT_EQ(AchievementController::Count(TypeQuest::block_bonus), 1);
}

// A fresh block of type none pays a coin, yet a spent block also ends as none and pays nothing.
// The type alone therefore cannot tell whether a block has been used.
const QuestionCase QUESTIONS[] = {
    {"CoinForAnyHero", false, BonusBlock::coin, 1, ""},
    {"MushroomForASmallHero", false, BonusBlock::mush, 0, "mushroom"},
    {"FlowerForABigHero", true, BonusBlock::mush, 0, "BombAnimation"},
    {"ShieldStar", false, BonusBlock::star, 0, "ShieldStar"},
    {"Diamond", false, BonusBlock::diamond, 0, "diamond"},
    {"NoneBecomesACoin", false, BonusBlock::none, 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, QuestionBump, ::testing::ValuesIn(QUESTIONS),
                         [](const ::testing::TestParamInfo<QuestionCase>& i) { return std::string(i.param.label); });

// The bounce lands exactly at its start whatever the frame time.
class BrickBounce : public ::testing::TestWithParam<float> {};

TEST_P(BrickBounce, RisesAndLandsExactlyAtItsStart) {
  engine::testing::TestWorld w(GetParam());
  // Makes the hero count as small, so a plain brick bounces; for a big hero it would break.
  GameData::playerHasMush = false;
  GameObject* brick = GameObject::Create("brick");
  brick->transform()->SetPosition(BLOCK_AT);
  BuildBrick(*brick, "spring");
  auto* block = brick->GetComponentInChildren<DestroyableBlock>();
  w.StepFrame();
  // The second bump would show any drift left by the first, since both are measured against the
  // same start.
  for (int bump = 0; bump < 2; ++bump) {
    block->Bump();
    float top = BLOCK_AT.y;
    // The limit turns a bounce that never ends into a failed check below instead of an endless
    // loop.
    for (int i = 0; i < 100 && block->bounce.isMoveBlock; ++i) {
      w.StepFrame();
      top = std::max(top, brick->transform()->position().y);
    }
    EXPECT_FALSE(block->bounce.isMoveBlock);
    // Compared exactly, with no tolerance: the landing has to put the start position back, not
    // come close to it.
    EXPECT_EQ(brick->transform()->position(), BLOCK_AT);
    // The peak must be seen at 1.3 even with frames of 0.1 seconds, so a long step may neither
    // overshoot the top nor skip it.
    EXPECT_FLOAT_EQ(top, BLOCK_AT.y + 0.3f);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, BrickBounce, ::testing::Values(1.0f / 60, 1.0f / 30, 0.1f),
                         [](const ::testing::TestParamInfo<float>& i) {
                           // Adding 0.5 before the cut rounds to whole milliseconds, as a decimal
                           // point is not allowed in a test name. The three cases become
                           // Frame17ms, Frame33ms and Frame100ms.
                           return "Frame" + std::to_string(int(i.param * 1000 + 0.5f)) + "ms";
                         });

}  // namespace

namespace {

// A real jump under a plain brick: one bump per jump, however many of the
// hero's colliders reach the sensor.
TEST(BrickBumpByJump, OneJumpIsOneBump) {
  // A small hero, so the plain brick survives the hit and its position can be checked at the end.
  BlockWorld w(false);
  GameObject* brick = GameObject::Create("brick");
  brick->transform()->SetPosition({0, herotest::REST_Y + 2.2f, 0});
  BuildBrick(*brick, "spring");
  int bumps = 0;
  EnableEventLog(true);
  // rfind with position 0 tests whether the line begins with "event block" once the frame prefix
  // is removed; the result adds 1 or 0.
  EventLog::SetSink([&](const std::string& line) { bumps += WithoutFrame(line).rfind("event block", 0) == 0; });
  w.StepFrame();
  w.Hold(TamsoControls::Button::Jump);
  w.StepFrames(30);
  w.LetGo(TamsoControls::Button::Jump);
  // Leaves time for the hero to come down and the bounce to finish, so that a late second bump
  // would be counted too.
  w.StepSeconds(1);
  // The sink refers to the local bumps, so it is taken out before the test returns.
  EventLog::SetSink({});
  EnableEventLog(false);
  EXPECT_EQ(bumps, 1);
  EXPECT_EQ(brick->transform()->position(), (Vec3{0, herotest::REST_Y + 2.2f, 0}));
}

}  // namespace
