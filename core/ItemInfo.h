#pragma once
// Scores per pickup and the coin prices of the items, set on the game-data
// controller's object.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class ItemInfo : public engine::Behaviour {
 public:
  struct Item {
    int id = 0;
    std::string name;
    int score = 0;
    int coin = 0;
  };
  struct ItemBuyMush {
    int id = 0;
    int coin = 0;
    int indexIncreased = 0;
  };
  struct ItemBuyFlower {
    int id = 0;
    int coin = 0;
    int indexIncreased = 0;
  };
  struct ItemBuyShowHidden {
    int id = 0;
    int coin = 0;
    float indexIncreased = 0;
  };
  struct ItemBuyRevive {
    int id = 0;
    int coin = 0;
    int indexIncreased = 0;
  };

  // Entry 0 is the coin from a block, entry 2 the fire-power item.
  std::vector<Item> lstItem;
  ItemBuyMush itemMush;
  ItemBuyFlower itemFlower;
  ItemBuyShowHidden itemShowHidden;
  ItemBuyRevive revive;

  // The values the game ships with (the controller's scene object sets them).
  static void ApplyShippedValues(ItemInfo& info);
};
