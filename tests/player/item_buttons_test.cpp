// The item buttons: each shows its own stock, spends it only when it changes
// the hero, and without a ready video shows its message without pausing.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "player/UseItem.h"
#include "tests/player/hero_test_world.h"

namespace {

using namespace engine;

// Drives the mushroom and bomb buttons found by name in the hero's world, then reads back their
// badge and fill, the stock and the hero's powers. FindButton gives null when the object or its
// UseItem is absent. Stock and watched-video counts live in GameData and are not touched by the
// world's reset, so a test sets the stock it needs after building the world and before using a
// button.
UseItem* FindButton(const char* name) {
  GameObject* g = GameObject::Find(name);
  return g ? g->GetComponent<UseItem>() : nullptr;
}

struct Stock {
  int power, bombs;
};

// SetPowerItem is given a difference, not a total: with 3 in stock and 1 wanted it receives -2.
// The flag picks the stock, false for mushrooms and true for bombs.
void SetStock(Stock s) {
  GameData::SetPowerItem(s.power - GameData::GetTotalItem(false), false);
  GameData::SetPowerItem(s.bombs - GameData::GetTotalItem(true), true);
}

// A badge is the video button being active, and a fill runs from 0 to 1.
struct DisplayCase {
  const char* label;
  Stock stock;
  int watchedMush, watchedBomb;
  bool mushBadge;
  float mushFill;
  bool bombBadge;
  float bombFill;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.label; }

class ItemButtonDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ItemButtonDisplay, EachButtonTestsItsOwnCount) {
  const DisplayCase& c = GetParam();
  herotest::HeroWorld w;
  SetStock(c.stock);
  GameData::SetItemWatchAdsCount(UseItem::MUSH, c.watchedMush);
  GameData::SetItemWatchAdsCount(UseItem::BOMB, c.watchedBomb);
  UseItem* mush = FindButton("BtnUseMush");
  UseItem* bomb = FindButton("BtnUseBomb");
  ASSERT_TRUE(mush && bomb);
  // The buttons already exist when the counts above are set, so both are switched off and on to be
  // enabled anew with the new values.
  mush->gameObject()->SetActive(false);
  bomb->gameObject()->SetActive(false);
  mush->gameObject()->SetActive(true);
  bomb->gameObject()->SetActive(true);
  w.StepSeconds(1.5f);
  EXPECT_EQ(mush->btnAds->activeSelf(), c.mushBadge);
  EXPECT_FLOAT_EQ(mush->imgFill->fillAmount, c.mushFill);
  EXPECT_EQ(bomb->btnAds->activeSelf(), c.bombBadge);
  EXPECT_FLOAT_EQ(bomb->imgFill->fillAmount, c.bombFill);
  // The world's reset leaves these counts alone, so they are put back to 0 for the tests that
  // follow.
  GameData::SetItemWatchAdsCount(UseItem::MUSH, 0);
  GameData::SetItemWatchAdsCount(UseItem::BOMB, 0);
}

// The last two rows give the buttons opposite stocks, so a button reading the other's count would
// show the wrong badge. One watched video with no stock fills half: {3, 0} with one bomb video
// expects a full mushroom button and 0.5 on the bomb.
const DisplayCase DISPLAYS[] = {
    {"BothStocked", {2, 1}, 0, 0, false, 1, false, 1},
    {"BothEmpty", {0, 0}, 0, 0, true, 0, true, 0},
    {"HalfWatchedFlowerWithMushroomsInStock", {3, 0}, 0, 1, false, 1, true, 0.5f},
    {"HalfWatchedMushroomWithFlowersInStock", {0, 2}, 1, 0, true, 0.5f, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Stocks, ItemButtonDisplay, ::testing::ValuesIn(DISPLAYS),
                         [](const ::testing::TestParamInfo<DisplayCase>& i) { return std::string(i.param.label); });

TEST(ItemButtonUse, SpendsOnlyWhenItChangesTheHero) {
  herotest::HeroWorld w;
  SetStock({2, 2});
  UseItem* mush = FindButton("BtnUseMush");
  UseItem* bomb = FindButton("BtnUseBomb");
  // The world starts with a small hero, so the first use changes him and takes the stock from 2 to
  // 1, while the second finds him big and leaves it at 1.
  mush->UseMush();
  EXPECT_TRUE(GameData::playerHasMush);
  EXPECT_EQ(GameData::GetTotalItem(false), 1);
  mush->UseMush();  // already big
  EXPECT_EQ(GameData::GetTotalItem(false), 1);
  bomb->UseBomb();
  EXPECT_TRUE(GameData::playerCanShoot);
  EXPECT_EQ(GameData::GetTotalItem(true), 1);
  bomb->UseBomb();  // already has fire power
  EXPECT_EQ(GameData::GetTotalItem(true), 1);
}

TEST(ItemButtonUse, WithoutAReadyVideoTheMessageShowsForTwoSecondsAndNothingPauses) {
  herotest::HeroWorld w;
  SetStock({0, 0});
  UseItem* mush = FindButton("BtnUseMush");
  GameObject* msg = GameObject::Create("NoVideo");
  msg->SetActive(false);
  // The test supplies its own message object, so it can watch it being shown and hidden.
  mush->txtNotVideo = msg;
  mush->UseMush();
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(msg->activeSelf());
  w.StepSeconds(2.1f);
  EXPECT_FALSE(msg->activeSelf());
}

}  // namespace
