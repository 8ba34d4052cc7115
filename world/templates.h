#pragma once
// The bump blocks, built into a level's block markers, and the debris of a
// broken brick.
#include <string>

namespace engine {
class GameObject;
}

inline constexpr const char* BROKEN_BLOCK_TEMPLATE = "Prefabs/Level/brokenBlock";

// A question block: the marker is its root (sprite, solid box), child 0 the
// BonusBlock with the box the hero bumps. A hidden one is invisible and
// passable until found.
void BuildQuestionBlock(engine::GameObject& marker, const std::string& themeSuffix, bool hidden);
// A brick: the marker carries the look and the solid box, child 0 the bump sensor.
void BuildBrick(engine::GameObject& marker, const std::string& themeSuffix);
