/*
 * Fills an ItemInfo with the shipped scores and prices, replacing the whole item list, so a second
 * call leaves no duplicates.
 */
#include "core/ItemInfo.h"

void ItemInfo::ApplyShippedValues(ItemInfo& info) {
  info.lstItem = {
      {0, "coin", 200, 1},
      {1, "mushroom", 1000, 0},
      {2, "flower", 1000, 0},
      {3, "star", 1000, 0},
      {4, "shield", 1000, 0},
      {5, "magnet", 1000, 0},
      {6, "diamond", 2000, 0},
      {7, "balloon", 1000, 0},
  };
  info.itemMush = {0, 200, 50};
  info.itemFlower = {1, 300, 50};
  info.itemShowHidden = {2, 500, 1.0f};
  info.revive = {3, 300, 100};
}
