#pragma once
// The holder of a destroyable block: its look is one of the sprites in mySpr,
// chosen by index_ when the level is built.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class DestroyableBlockParent : public engine::Behaviour {
 public:
  int index_ = 0;
  std::vector<std::string> mySpr;  // sprite names
};
