#pragma once
// Sits on the parent of a group of block markers and sets each block up when
// it starts: visible bonus blocks, hidden ones (a trigger until revealed), or
// destroyable ones with their look and their bonus.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

class LoadBonusBlocks : public engine::Behaviour {
 public:
  enum OBJECT_TYPE { BONUS = 0, HIDDEN = 1, DESTROYABLE = 2 };

  OBJECT_TYPE objType = BONUS;

  void Start() override;
  // Sets up one block marker of this group. A marker that lacks what its kind
  // needs is reported and left as it is; false then.
  bool SetUpBlock(engine::GameObject& marker) const;
};
