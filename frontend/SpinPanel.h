#pragma once
// The lucky wheel's screen as the main menu builds it: the wheel with its
// ten slot labels and pointer, the spin and video buttons, the free spins
// ready, the countdown, the odds panel, the reward popup and the close
// button "BtnClosePanelSpin"; and the badge on the menu button that opens it.
#include <vector>

#include "engine/core/GameObject.h"
#include "frontend/SpinLucky.h"

namespace spin {

// The slot contents by slot index: slot 0 under the pointer at rest, each
// next slot one step clockwise.
const std::vector<SpinLucky::ItemSpin>& WheelSlots();

// The wheel's panel, hidden, under `canvas`; `menuButton` gets the badge.
engine::GameObject* BuildSpinPanel(engine::GameObject& canvas, engine::GameObject* menuButton);

}  // namespace spin
