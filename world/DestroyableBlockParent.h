#pragma once
// The visible brick: its kind (index) picks its intact and spent looks and is
// its block number for the destroy-block quests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class DestroyableBlockParent : public engine::Behaviour {
 public:
  int index = 0;
  int& index_ = index;  // the older name level building uses
  std::vector<std::string> mySpr;  // intact sprite names, by kind
  std::vector<std::string> spr;    // spent sprite names, by kind

  void Start() override;
  void ShowSpent();
};
