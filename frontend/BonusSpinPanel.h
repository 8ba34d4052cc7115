#pragma once
// The level scene's bonus-spin panel (three coin tiles, the multiplier
// window with its pointer, the video and no-thanks buttons) and the fail
// reward row on the game-over panel.
#include "engine/core/GameObject.h"

namespace bonusspin {

// The tiles' shares of the level's win reward, left to right.
inline constexpr float TILE_PERCENT[3] = {0.5f, 0.75f, 1.0f};
// One multiplier label's width along the strip (item and gap).
inline constexpr float ITEM_STRIDE = 94;

// The bonus-spin panel "PanelSpinReward", hidden, under the dialogs canvas.
engine::GameObject* BuildSpinRewardPanel(engine::GameObject& canvas);
// The fail reward "RewardDie" on the game-over panel.
engine::GameObject* AddFailReward(engine::GameObject& gameOverPanel);

}  // namespace bonusspin
