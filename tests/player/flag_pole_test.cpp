// The level finish: the bonus of the pole segment the hero touches, the slide
// whose length never goes below zero, the walk into the castle, and the stars
// saved only when more than before.
#include <gtest/gtest.h>

#include <string>

#include "core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Prefs.h"
#include "player/TamsoAction.h"
#include "tests/player/hero_test_world.h"

namespace {

using namespace engine;

constexpr float POLE_X = 3;
constexpr float CASTLE_X = 7;

// A pole with one segment (named by its bonus) at a height above its foot,
// and the castle door further right.
struct FinishWorld : herotest::HeroWorld {
  GameObject* pole = nullptr;

  FinishWorld(const std::string& segment, float height, bool big = false) : HeroWorld(big) {
    GameData::scores = 0;
    pole = GameObject::Create("finish");
    pole->tag = Tags::FINISH;
    pole->transform()->SetPosition({POLE_X, herotest::GROUND_Y, 0});
    GameObject* seg = GameObject::Create(segment, pole->transform());
    seg->tag = Tags::BONUS;
    seg->layer = Layers::BONUS;
    seg->transform()->SetLocalPosition({0, height, 0});
    seg->AddComponent<BoxCollider>(Vec2(0.3f, 1.5f));
    GameObject* foot = GameObject::Create("posGroundFinish", pole->transform());
    foot->tag = Tags::POS_GROUND_FINISH;
    GameObject* door = GameObject::Create("castle_finish");
    door->layer = Layers::TRIGGER;
    door->transform()->SetPosition({CASTLE_X, herotest::GROUND_Y + 1, 0});
    door->AddComponent<BoxCollider>(Vec2(1, 2))->isTrigger = true;
    StepFrame();
    TamsoAction::instance->Start();  // reads the foot now that the pole stands
  }

  // Sends the hero at the pole from its left at a height above its foot.
  void RunAt(float height) {
    heroObj->transform()->SetPosition({POLE_X - 0.8f, herotest::GROUND_Y + height, 0});
    body()->SetVelocity({4, 0});
    Hold(TamsoControls::Button::Right);
    for (int i = 0; i < 60 && !hero->isCanEarnBonus; ++i) StepFrame();
    LetGo(TamsoControls::Button::Right);
  }
};

struct PoleCase {
  const char* label;
  const char* segment;
  float segmentHeight, heroHeight;
  int bonus;
};

void PrintTo(const PoleCase& c, std::ostream* os) { *os << c.label; }

class PoleSegment : public ::testing::TestWithParam<PoleCase> {};

TEST_P(PoleSegment, PaysItsBonusOnceThenSlidesAndWalksIntoTheCastle) {
  const PoleCase& c = GetParam();
  FinishWorld w(c.segment, c.segmentHeight);
  w.RunAt(c.heroHeight);
  ASSERT_TRUE(w.hero->isCanEarnBonus) << w.pos().x << "," << w.pos().y;
  EXPECT_EQ(w.hero->scoreBonus, c.bonus);
  EXPECT_EQ(GameData::scores, float(c.bonus));
  EXPECT_EQ(w.gc->gameState, GameController::WIN);

  w.StepSeconds(8);
  TamsoAction* hub = TamsoAction::instance;
  EXPECT_TRUE(hub->moveCastle) << "hero at " << w.pos().x;
  EXPECT_GT(w.pos().x, CASTLE_X - 1);
  EXPECT_EQ(GameData::scores, float(c.bonus)) << "a second touch of the pole paid again";
}

const PoleCase POLES[] = {
    {"FootSegment", "100", 0.8f, 0.35f, 100},
    {"MiddleSegment", "800", 3.8f, 3.8f, 800},
    {"TopSegment", "5000", 6.8f, 6.8f, 5000},
    {"ANameThatIsNoNumberPaysTheDefault", "top", 3.8f, 3.8f, TamsoAction::DEFAULT_POLE_BONUS},
};

INSTANTIATE_TEST_SUITE_P(Segments, PoleSegment, ::testing::ValuesIn(POLES),
                         [](const ::testing::TestParamInfo<PoleCase>& i) { return std::string(i.param.label); });

TEST(PoleSlide, DurationIsHalfASecondPerUnitAndNeverBelowZero) {
  struct {
    float heroY, groundY;
    bool big;
    float seconds;
  } cases[] = {
      {4.45f, 0, false, 2.0f}, {4.7f, 0, true, 2.0f}, {0.45f, 0, false, 0},
      {0.3f, 0, false, 0},     {0.5f, 0, true, 0},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(TamsoAction::SlideDuration(c.heroY, c.groundY, c.big), c.seconds) << c.heroY << " " << c.big;
}

TEST(PoleSlide, AHeroBelowTheSlidesEndWalksOnAtOnce) {
  FinishWorld w("100", 0.8f);
  w.RunAt(0.35f);  // standing: below the small hero's end height of 0.45
  ASSERT_TRUE(w.hero->isCanEarnBonus);
  EXPECT_TRUE(TamsoAction::instance->moveFinish);
  const float x = w.pos().x;
  w.StepSeconds(0.5f);
  EXPECT_GT(w.pos().x, x + 0.5f);
}

TEST(FinishStars, SavedOnlyWhenMoreThanBeforeAndAtMostThree) {
  struct {
    int saved, taken, expected;
  } cases[] = {{2, 1, 2}, {2, 3, 3}, {-1, 2, 2}, {0, 5, 3}};
  for (const auto& c : cases) {
    herotest::HeroWorld w;
    GameData::level = GameData::levelComplete = 4;
    Prefs::DeleteKey("level_stars_4");
    if (c.saved >= 0) GameData::SetLevelStars(4, c.saved);
    GameController::curStar = c.taken;
    w.hero->isAutoMove = true;
    TamsoAction::instance->SetStarFinish();
    EXPECT_EQ(GameData::GetLevelStars(4), c.expected) << c.saved << " saved, " << c.taken << " taken";
  }
  GameController::curStar = 0;
}

}  // namespace
