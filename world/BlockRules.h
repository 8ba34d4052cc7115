#pragma once
// Small rules the bump blocks share.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace BlockRules {
// True when the block at x lies right of the flag pole, where the secret
// areas are built (not worked out on boss maps).
bool RightOfFinish(float x);
// True when the hero is more than distance units right of the block and in
// the same part of the level.
bool LeftBehind(const engine::Transform* block, float distance, bool envBlock);
// True when the hero touches from below: his centre is under the block's bottom.
bool FromBelow(const engine::Transform* block, const engine::Transform* hero);
}  // namespace BlockRules
