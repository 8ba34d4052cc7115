#pragma once
// The hero's power-up changes (stand-in until the hero lands).
#include "engine/core/Behaviour.h"

class FunctionItem : public engine::Behaviour {
 public:
  // Small form: no size, no fire power.
  void SetPlayerNormal();
  // Big form.
  void SetPlayerHasMush();
  // Starts the grow routine.
  void DoEatMush();
};
