// Extreme numbers in the saved store (a damaged or edited save): prices,
// counters, coin adds and date differences saturate instead of wrapping.
#include <climits>
#include <functional>
#include <string>

#include "core/DateTimeUtils.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/ItemInfo.h"
#include "core/StringConstant.h"
#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "tests/core/saved_test_fixture.h"

using engine::DateTime;
using engine::Prefs;
using K = StringConstant::KEY;

namespace {

class SavedExtremes : public SavedTest {
 protected:
  // Call it from the test body, once SetUp has installed the empty store. The game object owns the
  // controller, so the caller must not delete it.
  GameDataController* Make() {
    auto* go = engine::GameObject::Create("GameDataController");
    auto* info = go->AddComponent<ItemInfo>();
    // The middle number of each triple is the price expected when no level is unlocked: 200, 300
    // and 300 in the price test below.
    info->itemMush = {0, 200, 50};
    info->itemFlower = {1, 300, 20};
    info->revive = {3, 300, 100};
    auto* c = go->AddComponent<GameDataController>();
    c->item = info;
    return c;
  }
};

TEST_F(SavedExtremes, AddsToSavedCountersStopAtTheEndsOfInt) {
  GameDataController* c = Make();
  // The number follows the key name directly, matching what the accessors build for 7. The string
  // must outlive the table, which keeps its `c_str()` pointer.
  const std::string hidden7 = std::string(K::CAN_SHOW_HIDDEN) + "7";
  // `add` takes an amount to add to the stored value, even where the accessor behind it is called
  // Set.
  struct Counter {
    const char* name;
    const char* key;
    std::function<void(int)> add;
    std::function<int()> read;
  };
  const Counter counters[] = {
      {"coins", K::COINS, GameData::AddCoin, GameData::GetCoin},
      {"stars", K::STAR_TOTAL, GameData::AddStars, GameData::GetTotalStars},
      {"level unlock", K::GAME_LEVEL, GameData::SetLevelUnlock, GameData::GetLevelUnlock},
      {"ad coins", K::ADD_COINS_ADS, GameData::SetCoinAddReward, GameData::GetCoinAddReward},
      {"destroyable blocks", GameData::keyDestroyableBlock.c_str(), GameData::SetDestroyableBlock,
       GameData::GetDestroyableBlock},
      {"spins", K::COUNT_SPIN, [c](int n) { c->SetCountSpin(n); }, [c] { return c->GetCountSpin(); }},
      {"deaths before the secret", hidden7.c_str(), [c](int n) { c->AddCountDieShowHidden(7, n); },
       [c] { return c->GetCountDieShowHidden(7); }},
  };
  // `expected` is the true sum of the other two, clamped to the range of int.
  struct Extreme {
    int stored, added, expected;
  };
  // The last two rows check that clamping leaves ordinary sums alone: INT_MAX + INT_MIN is exactly
  // -1, and INT_MAX - 5 + 3 is INT_MAX - 2.
  const Extreme extremes[] = {
      {INT_MAX, 1, INT_MAX},       {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, -1, INT_MIN},
      {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MIN, -1},      {INT_MAX - 5, 3, INT_MAX - 2},
  };
  for (const Counter& k : counters) {
    for (const Extreme& e : extremes) {
      SCOPED_TRACE(std::string(k.name) + ": " + std::to_string(e.stored) + " + " + std::to_string(e.added));
      // Writing past the accessor plants the extreme as if it had been saved earlier, and replaces
      // what the previous pair left.
      Prefs::SetInt(k.key, e.stored);
      k.add(e.added);
      EXPECT_EQ(k.read(), e.expected);
    }
  }
  // Items never go below none.
  Prefs::SetInt(K::ITEM_BOMB, INT_MIN);
  // `true` selects the ITEM_BOMB count. Wrapping would turn INT_MIN - 1 into INT_MAX, a huge
  // stock, instead of the 0 expected here.
  GameData::SetPowerItem(-1, true);
  EXPECT_EQ(GameData::GetTotalItem(true), 0);
  Prefs::SetInt(K::ITEM_BOMB, INT_MAX);
  GameData::SetPowerItem(1, true);
  EXPECT_EQ(GameData::GetTotalItem(true), INT_MAX);
}

TEST_F(SavedExtremes, PricesOfAnExtremeLevelCountStayInRange) {
  GameDataController* c = Make();
  struct Case {
    int unlocked, mush, bomb, revive;
  } cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, 200, 300, 300},
      {0, 200, 300, 300},
      {-50, 200, 300, 300},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.unlocked);
    Prefs::SetInt(K::GAME_LEVEL, k.unlocked);
    // The prices are statics that change when this runs, so it has to follow each change of the
    // level count. Zero and negative counts give the base prices.
    c->SetPriceNew();
    EXPECT_EQ(GameData::coinBuyMush, k.mush);
    EXPECT_EQ(GameData::coinBuyBomb, k.bomb);
    EXPECT_EQ(GameData::coinBuyRevive, k.revive);
  }
}

TEST_F(SavedExtremes, DateDifferencesOfHugeSavedDatesSaturate) {
  // Packed dates at the ends of what the store can hold.
  const char* packed[] = {"9223372036854775807", "-9223372036854775808", "4611686018427387903", "-4611686018427387904",
                          "0"};
  for (const char* text : packed) {
    SCOPED_TRACE(text);
    Prefs::SetString(K::FIRST_OPEN_TIME, text);
    Prefs::SetString(K::TIME, text);
    const int days = GameData::GetTimeByDay();
    EXPECT_GE(days, -3652059);  // never more days than the calendar holds
    EXPECT_LE(days, 3652059);
    const DateTime date = GameData::GetFirstOpenTime();
    const int minutes = GameData::GetTime(date);
    // The difference is taken as a double, which can hold more minutes than an int; the next line
    // clamps it and `int()` drops the fraction.
    const double expected = (device->Now() - date).TotalMinutes();
    EXPECT_EQ(minutes, expected >= INT_MAX ? INT_MAX : expected <= INT_MIN ? INT_MIN : int(expected));
    // The result is ignored: the call just has to cope with such a date.
    TimeManager::IsPassTheDay(GameData::GetDailyRewardTime(), device->Now());
    EXPECT_GE(TimeManager::CaculateTime(date, device->Now()), 0);
  }
  // The far ends of the calendar are more minutes apart than an int holds.
  device->Set(DateTime(1, 1, 1, 0, 0, 0));
  // The span is 3652059 days of 1440 minutes, about 5.26 billion, while an int ends near 2.15
  // billion.
  EXPECT_EQ(DateTimeUtils::GetDurationMinute("9999@12@31@23@59@59"), INT_MAX);
  // Hours count the other way, now minus the given date, hence the minus sign. The span is one
  // second short of 87649416 hours, and the fraction is cut off towards zero.
  EXPECT_EQ(DateTimeUtils::GetDurationHours("9999@12@31@23@59@59"), -87649415);
  device->Set(DateTime(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTimeUtils::GetDurationMinute("0001@01@01@00@00@00"), INT_MIN);
  EXPECT_EQ(GameData::GetTime(DateTime::MinValue()), INT_MAX);
}

}  // namespace
