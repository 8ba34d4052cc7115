/*
 * Sorts level numbers into map themes and sub-area types. The lists are constants filled at
 * program start, so static initializers in other files must not rely on them. CheckMap tests a
 * level against each list and leaves its answers in GameData::typeMap and GameData::typeUnderMap,
 * which callers read afterwards.
 */
#include "core/GameUtils.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"

namespace {
// Both ends are included, so {1, 9} gives nine levels and leaves 10 to lstBoss. A span whose start
// is above its end adds nothing.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::vector<int> v;
  for (auto [a, b] : spans)
    for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}
}  // namespace

const std::vector<int> GameUtils::lstSpring = Range({{1, 9}, {31, 39}});
const std::vector<int> GameUtils::lstWinter = Range({{21, 29}, {81, 89}});
const std::vector<int> GameUtils::lstDesert = Range({{11, 19}, {51, 59}});
const std::vector<int> GameUtils::lstDungeon = Range({{41, 49}, {61, 69}});
const std::vector<int> GameUtils::lstGhostCastle = [] {
  auto v = Range({{71, 79}, {101, 109}});
  v.push_back(109);  // listed twice, as shipped
  return v;
}();
const std::vector<int> GameUtils::lstWeddingCastle = Range({{91, 99}});
const std::vector<int> GameUtils::lstBoss = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
const std::vector<int> GameUtils::lstHidden = {1,  2,  3,  5,  8,  9,  11, 12, 14, 15, 21, 24, 25, 26, 29,
                                               31, 32, 36, 37, 38, 42, 43, 44, 46, 49, 52, 56, 57, 59, 61,
                                               62, 63, 71, 72, 76, 81, 82, 86, 91, 92, 93, 97, 102, 105, 106};
const std::vector<int> GameUtils::lstUnderWater = {7,  18, 19, 28, 33, 34, 47, 48, 54, 58,
                                                   64, 68, 73, 79, 83, 84, 94, 99, 103, 109};
// 37 and 38 are also in lstHidden; the order of the checks in CheckMap decides which type they
// get.
const std::vector<int> GameUtils::lstUnderHidden = {4,  16, 23, 37, 38, 45, 53, 55, 66,
                                                    69, 74, 78, 87, 88, 96, 98, 104, 108};
const std::vector<int> GameUtils::lstSky = {6, 13, 22, 27, 35, 39, 41, 51, 65, 67, 75, 77, 85, 89, 95, 101, 107};

bool GameUtils::CheckContentArray(const std::vector<int>& array, int n) {
  return std::find(array.begin(), array.end(), n) != array.end();
}

// Later checks overwrite earlier ones: level 37 is first set to HIDDEN_MAP and ends as
// UNDER_HIDDEN_MAP. A level in none of the lists, such as 111, leaves both values as they were.
void GameUtils::CheckMap(int level) {
  if (CheckContentArray(lstSpring, level)) GameData::typeMap = Constants::MAP_SPRING;
  if (CheckContentArray(lstWinter, level)) GameData::typeMap = Constants::MAP_WINTER;
  if (CheckContentArray(lstDungeon, level)) GameData::typeMap = Constants::MAP_DUNGOEN;
  if (CheckContentArray(lstDesert, level)) {
    GameData::typeMap = Constants::MAP_DESERT;
    // Level 17 is in none of the four sub-area lists, so the checks below do not replace this
    // value.
    if (level == 17) GameData::typeUnderMap = -2;
  }
  if (CheckContentArray(lstBoss, level)) GameData::typeMap = Constants::BOSS_MAP;
  if (CheckContentArray(lstHidden, level)) GameData::typeUnderMap = Constants::HIDDEN_MAP;
  if (CheckContentArray(lstUnderWater, level)) GameData::typeUnderMap = Constants::UNDER_WATER_MAP;
  if (CheckContentArray(lstUnderHidden, level)) GameData::typeUnderMap = Constants::UNDER_HIDDEN_MAP;
  if (CheckContentArray(lstSky, level)) GameData::typeUnderMap = Constants::SKY_MAP;
  if (CheckContentArray(lstGhostCastle, level)) GameData::typeMap = Constants::MAP_GHOST_CASTLE;
  if (CheckContentArray(lstWeddingCastle, level)) GameData::typeMap = Constants::MAP_WEDDING_CASTLE;
}
