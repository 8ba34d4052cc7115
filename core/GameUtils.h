#pragma once
#include <vector>

// The theme lists by level number.
class GameUtils {
 public:
  static const std::vector<int> lstSpring, lstWinter, lstDesert, lstDungeon, lstGhostCastle, lstWeddingCastle,
      lstBoss, lstHidden, lstUnderWater, lstUnderHidden, lstSky;
  // Sets GameData.typeMap and typeUnderMap from the lists; a later match wins.
  static void CheckMap(int level);
  static bool CheckContentArray(const std::vector<int>& array, int n);
};
